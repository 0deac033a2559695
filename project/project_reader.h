// Reading project files back into the global symbol table.
#pragma once
#include <cstdio>

// The project reader's state while a file is read.
struct ProjectReaderState {
  FILE* in = nullptr;                  // the project file being read
  const char* section_file = nullptr;  // top file name of the section being read
  const char* last_file = "";          // last list file name that was not the top file name
};
extern ProjectReaderState pr;

void read_project_file(FILE* stream);
