// Whole-program consistency checks of subprogram definitions and invocations.
#pragma once

void check_subprograms();
