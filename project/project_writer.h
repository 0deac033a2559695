// Writing the interface information of one source file to its project file.
#pragma once
#include <cstdio>

void write_project_file(FILE* stream);
