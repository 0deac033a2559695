// Shared helpers of the unit tests: what the checker prints, captured.
#pragma once
#include <cstdio>
#include <string>

#include "base/streams.h"

// Everything in stream from its start (after a flush).
inline std::string read_all(FILE* stream) {
  std::fflush(stream);
  std::rewind(stream);
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

// Captures everything written to output_stream while it lives.
struct Capture {
  FILE* saved;
  FILE* file;
  Capture() : saved(output_stream), file(std::tmpfile()) { output_stream = file; }
  std::string text() { return read_all(file); }
  ~Capture() {
    output_stream = saved;
    std::fclose(file);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
};

// Runs body with output_stream captured and returns what it printed.
template <typename Body>
std::string captured(Body body) {
  Capture capture;
  body();
  return capture.text();
}
