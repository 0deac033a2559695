// Shared machinery of the fuzz targets: a scratch folder to run in, the program's
// main under another name, a snapshot of its global state taken before the first
// run and restored before every run, and the interception of the fatal exit.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

int korvane_main(int argc, char** argv);  // driver/main.cpp, renamed for the fuzz build

// Creates the scratch folder, puts the small fixture files there and takes the
// snapshot. The working directory stays the fuzzer's own between runs; each run works
// in the scratch folder, with standard input reading one of the fixtures.
void harness_init();

// Writes bytes into a file of the scratch folder.
void harness_write_file(const char* name, const uint8_t* data, size_t size);

// Runs the program with the given words (the program name is added) from a pristine
// state. A fatal exit is an expected outcome: it returns 1 like the real program.
// Afterwards every stream the run left open is closed and every file it created in
// the scratch folder is removed.
int harness_run(const std::vector<std::string>& words);

// Switch words picked by the bits of one byte, so that the first byte of an input
// chooses the combination.
void harness_add_switches(std::vector<std::string>& words, uint8_t bits);
