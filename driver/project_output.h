// The project file of a source being checked, written so that NAME.prj is only ever
// complete: the text goes to a temporary file in the same folder, which becomes
// NAME.prj by a rename once it is whole.
#pragma once
#include <cstdio>

// Removes an earlier NAME.prj (it no longer stands for the source) and opens the
// temporary file on run.project_stream; one that cannot be opened (or an earlier
// NAME.prj that cannot be removed) is a fatal failure.
void begin_project_output(const char* project_name);
// Closes run.project_stream and puts the complete file in place of NAME.prj; a file that
// cannot be completed is a fatal failure and leaves no NAME.prj behind.
void commit_project_output();
