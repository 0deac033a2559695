// Whole-program consistency checks of common block declarations.
#pragma once

void check_common_blocks();
