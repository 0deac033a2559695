// The program's main under the name korvane_main, for the fuzz targets and their
// replay programs, which have a main of their own.
#define main korvane_main
#include "driver/main.cpp"
