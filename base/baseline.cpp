// Reading, matching and writing the baseline file.
#include "base/baseline.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/diagnostics.h"
#include "base/messages.h"

// Subtracts the findings of an earlier run from this one and saves this run's own for later.
// baseline_read turns the old file into counts per fingerprint in bl.known, which baseline_take
// uses up as findings are decided. Separately, baseline_record gathers lines in bl.lines until
// baseline_write puts them out at the end of a successful run. A finding matched in the old
// baseline is recorded too, so the new file does not lose it.
BaselineState bl;

void baseline_reset() { bl = BaselineState{}; }

static bool known_ident(const std::string& ident) {
  for (const MessageRow& row : message_rows)
    if (ident == row.ident) return true;
  return false;
}

// The fingerprint field: 16 lower-case hexadecimal digits.
static bool read_fingerprint(const std::string& field, uint64_t& value) {
  if (field.size() != 16) return false;
  value = 0;
  for (char c : field) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                                      : -1;
    if (digit < 0) return false;
    // Sixteen digits of four bits fill the 64 exactly, so no digit is shifted out: "1" then "f"
    // gives 1 << 4 | 15 = 31.
    value = value << 4 | static_cast<uint64_t>(digit);
  }
  return true;
}

// One line of the file: four fields separated by tabs, the text last.
static bool read_baseline_line(const std::string& line) {
  // A failed search passes npos on, since npos + 1 would wrap to 0 and search from the start
  // again. Tabs after the third stay in the text.
  size_t t1 = line.find('\t');
  size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
  size_t t3 = t2 == std::string::npos ? t2 : line.find('\t', t2 + 1);
  if (t3 == std::string::npos || t1 == 0) return false;
  uint64_t fingerprint;
  if (!known_ident(line.substr(t1 + 1, t2 - t1 - 1))) return false;
  if (!read_fingerprint(line.substr(t2 + 1, t3 - t2 - 1), fingerprint)) return false;
  bl.known[fingerprint] += 1;
  return true;
}

bool baseline_read(const char* name) {
  bl.read_name = name;
  bl.known.clear();
  FILE* stream = fopen(name, "r");
  if (stream == nullptr) {
    fprintf(stderr, "korvane: cannot read the baseline file %s: %s\n", name, strerror(errno));
    return false;
  }
  std::string line;
  unsigned number = 0;
  bool ok = true;
  for (int c; ok;) {
    line.clear();
    while ((c = fgetc(stream)) != EOF && c != '\n') line += static_cast<char>(c);
    // A last line without a newline still gets read; the next pass finds EOF with nothing gathered
    // and stops.
    if (c == EOF && line.empty()) break;
    number++;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!read_baseline_line(line)) {
      fprintf(stderr,
              "korvane: %s:%u: not a baseline line (FILE, identifier, fingerprint and text"
              " separated by tabs)\n",
              name, number);
      ok = false;
    }
  }
  // fgetc returns EOF for a read error as well as for the end of the file.
  if (ok && ferror(stream)) {
    fprintf(stderr, "korvane: cannot read the baseline file %s: %s\n", name, strerror(errno));
    ok = false;
  }
  fclose(stream);
  return ok;
}

bool baseline_holds(uint64_t fingerprint) {
  auto it = bl.known.find(fingerprint);
  return it != bl.known.end() && it->second > 0;
}

bool baseline_take(uint64_t fingerprint) {
  auto it = bl.known.find(fingerprint);
  // A used-up entry stays in the map at zero: a count of 2 satisfies two calls and refuses the
  // third.
  if (it == bl.known.end() || it->second == 0) return false;
  it->second -= 1;
  return true;
}

void baseline_record(const char* file, const char* ident, uint64_t fingerprint, const char* text) {
  if (bl.write_name == nullptr) return;
  // A tab in a file name would split the line differently; the name is only for people.
  std::string shown = file != nullptr ? file : "";
  std::replace(shown.begin(), shown.end(), '\t', ' ');
  char hex[17];
  // Zero padding matters because read_fingerprint accepts only 16 digits: 255 becomes
  // 00000000000000ff.
  snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint));
  bl.lines.push_back(shown + "\t" + ident + "\t" + hex + "\t" + text);
}

void baseline_write() {
  if (bl.write_name == nullptr) return;
  std::sort(bl.lines.begin(), bl.lines.end());
  // The old baseline stays whole until the rename, and a name beside it keeps the rename within
  // one directory.
  std::string temporary = std::string(bl.write_name) + ".tmp";
  FILE* stream = fopen(temporary.c_str(), "w");
  if (stream == nullptr) FATAL(MSG_FATAL_OUTPUT, FATAL_PARAGRAPH, temporary.c_str());
  fprintf(stream, "# korvane baseline: file, identifier, fingerprint, text\n");
  for (const std::string& line : bl.lines) fprintf(stream, "%s\n", line.c_str());
  // The error flag must be read before fclose, which can itself fail while flushing the last
  // buffer.
  bool failed = ferror(stream) != 0;
  if (fclose(stream) != 0 || failed) {
    remove(temporary.c_str());
    FATAL(MSG_FATAL_WRITE, FATAL_PARAGRAPH, temporary.c_str());
  }
  if (rename(temporary.c_str(), bl.write_name) != 0) {
    remove(temporary.c_str());
    FATAL(MSG_FATAL_WRITE, FATAL_PARAGRAPH, bl.write_name);
  }
}
