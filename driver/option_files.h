// Option files: a word "@FILE" stands for the words of FILE, one a line, in its place.
#pragma once
#include <vector>

constexpr int MAX_OPTION_FILE_DEPTH = 8;  // option files named inside option files

// The words of the command line after argv[0] with every "@FILE" replaced by the
// words it holds (blank lines and lines beginning with "#" skipped, blanks at either
// end of a line dropped). False, after a message on standard error, when an option
// file cannot be read or they nest too deep. The words live until the run ends.
bool expand_option_files(int argc, char** argv, std::vector<const char*>& words);
