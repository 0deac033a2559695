// Reading option files in place of their "@FILE" words.
#include "driver/option_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

// Words read from option files; a deque, so that earlier words never move.
static std::deque<std::string> file_words;

static std::string trimmed(const std::string& line) {
  const char* space = " \t\r\n\v\f";
  size_t first = line.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(space) - first + 1);
}

static bool expand_word(const char* word, int depth, std::vector<const char*>& words);

// Recurses through expand_word for nested files. Words from the command line come in at depth 1
// and each nesting adds 1, so depth 8 is still read and depth 9 refused, which also ends a file
// that names itself.
static bool read_option_file(const char* name, int depth, std::vector<const char*>& words) {
  if (depth > MAX_OPTION_FILE_DEPTH) {
    fprintf(stderr, "korvane: @%s: option files nested more than %d deep\n", name,
            MAX_OPTION_FILE_DEPTH);
    return false;
  }
  FILE* stream = *name != '\0' ? fopen(name, "r") : nullptr;
  if (stream == nullptr) {
    fprintf(stderr, "korvane: cannot read the option file %s: %s\n", name,
            *name != '\0' ? strerror(errno) : "no file name after @");
    return false;
  }
  // The whole file is read and closed before any line is expanded, so nesting never holds two
  // option files open.
  std::vector<std::string> lines;
  std::string line;
  for (int c; (c = fgetc(stream)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);  // a last line without its newline
  // fgetc returns EOF for a read error too, and the stream can only be asked before fclose.
  bool failed = ferror(stream) != 0;
  fclose(stream);
  if (failed) {
    fprintf(stderr, "korvane: cannot read the option file %s\n", name);
    return false;
  }
  for (const std::string& text : lines) {
    std::string w = trimmed(text);
    // Tested after trimming, so an indented "#" line is skipped too; blanks inside a line stay
    // part of its single word.
    if (w.empty() || w[0] == '#') continue;
    file_words.push_back(w);
    // The pointer must be to the deque's copy, since w dies with this iteration.
    if (!expand_word(file_words.back().c_str(), depth + 1, words)) return false;
  }
  return true;
}

static bool expand_word(const char* word, int depth, std::vector<const char*>& words) {
  if (word[0] != '@') {
    words.push_back(word);
    return true;
  }
  return read_option_file(word + 1, depth, words);
}

bool expand_option_files(int argc, char** argv, std::vector<const char*>& words) {
  // Invalidates the file words handed out by an earlier call.
  file_words.clear();
  for (int i = 1; i < argc; i++)
    if (!expand_word(argv[i], 1, words)) return false;
  return true;
}
