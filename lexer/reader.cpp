// Source line reader: fixed-form layout (label field, continuation column, column
// limit, comment lines, inline comments, tabs), the end-of-statement marker, INCLUDE
// files, the program listing and the echo of source lines for messages.
//
// The reader holds two line buffers. src.line_buf is the newest line read, the one
// rd.peek_char comes from; src.prev_buf is the line before it, kept so that a message about
// the statement just ended (whose end is known only once the next initial line has
// been read) can still echo its line. Without the listing a comment line is simply
// overwritten by the next read; with it every line passes through src.prev_buf so that
// the listing prints each line once, one line behind the reader.
#include "lexer/char_class.h"
#include "lexer/reader.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <sys/stat.h>

#include "base/diagnostics.h"
#include "base/findings.h"
#include "base/streams.h"
#include "base/options.h"
#include "base/suppressions.h"
#include "lexer/keywords.h"
#include "lexer/tokenizer.h"
#include "base/terminals.h"
#include "parser/units.h"
#include "base/capacity.h"
#include "symtab/symtab.h"

ReaderState reader;

// The state of an including file while an included one is read.
struct IncludeFrame {
  FILE* stream;
  const char* file_name;
  char text[LINEBUF_ROOM];  // its src.line_buf
  ReadPosition pos;
};
static IncludeFrame include_stack[MAX_INCLUDE_DEPTH];

// Column of the character after one in column col.
static unsigned column_after(int c, unsigned col) {
  if (c == '\t') return 8 * ((col - 1) / 8 + 1) + 1;
  return col + 1;
}

// A byte of the text as a character value. A DEL byte would read as the end of
// statement code, so it is delivered as a byte above 127: an illegal character.
static int16_t char_at(const char* text, int index) {
  int16_t c = static_cast<unsigned char>(text[index]);
  return c == EOS ? int16_t{0xFF} : c;
}

void yyerror(MessageId id) { emit(id, rd.curr_line, rd.curr_col); }

// ---- line helpers ----

constexpr char DOS_END_OF_FILE = 26;  // Ctrl-Z, which some editors leave at the end

// True when the text read from stream is a lone Ctrl-Z that ends the file.
static bool is_dos_end_of_file(const char* text, ssize_t length, FILE* stream) {
  if (text[0] != DOS_END_OF_FILE || length > 2 || (length == 2 && text[1] != '\r')) return false;
  int next = std::getc(stream);
  if (next == EOF) return true;
  std::ungetc(next, stream);
  return false;
}

// Reads the next physical line of stream as getline would, its line end included,
// keeping its first keep bytes in buffer; returns its whole length, or -1 at end of
// file, and whether it ended with a line end. The whole line is taken at once: the
// library finds its end far faster than a loop of single characters.
#if defined(__GLIBC__)
// The C library keeps the stream's buffer in the FILE (from _IO_read_ptr to
// _IO_read_end): the line end is looked for there and the line copied out of it
// once, without getline's copy into a space of its own.
static ssize_t read_physical_line(FILE* stream, char* buffer, size_t keep, bool& ended) {
  size_t total = 0;
  for (;;) {
    char* from = stream->_IO_read_ptr;
    char* end = stream->_IO_read_end;
    if (from >= end) {
      int c = getc_unlocked(stream);  // refills the buffer
      if (c == EOF) return total > 0 ? static_cast<ssize_t>(total) : -1;
      std::ungetc(c, stream);
      continue;
    }
    const void* line_end = std::memchr(from, '\n', static_cast<size_t>(end - from));
    size_t n = static_cast<size_t>((line_end != nullptr ? static_cast<const char*>(line_end) + 1 : end) - from);
    if (total < keep) std::memcpy(buffer + total, from, n < keep - total ? n : keep - total);
    total += n;
    stream->_IO_read_ptr = from + n;
    if (line_end != nullptr) {
      ended = true;
      return static_cast<ssize_t>(total);
    }
  }
}
#else
static ssize_t read_physical_line(FILE* stream, char* buffer, size_t keep, bool& ended) {
  // The space grows to the longest line and stays.
  static char* whole_line = nullptr;
  static size_t whole_line_size = 0;
  ssize_t length = getline(&whole_line, &whole_line_size, stream);
  if (length <= 0) return -1;
  std::memcpy(buffer, whole_line, static_cast<size_t>(length) < keep ? static_cast<size_t>(length) : keep);
  ended = whole_line[length - 1] == '\n';
  return length;
}
#endif

// read_source_line for a line that lies whole, line end and all, in the stream's
// buffer and fits, which most lines do: taken at once. False, nothing read, for
// anything else (a line across a refill, a long line, a Ctrl-Z, the end of the file,
// a C library whose buffer is not known).
[[gnu::always_inline]] static inline bool read_held_line(char* buffer, int capacity, FILE* stream) {
#if defined(__GLIBC__)
  const char* from = stream->_IO_read_ptr;
  size_t held = static_cast<size_t>(stream->_IO_read_end - from);
#if defined(__SSE2__)
  // A line of up to 63 characters is found and copied sixteen characters at a
  // time, read within the stream's buffer (past its held characters the bytes are
  // stale, and a line end there does not count) and written whole into buffer.
  constexpr int SHORT_LINE_SPAN = 64;
  if (capacity >= SHORT_LINE_SPAN && from >= stream->_IO_buf_base && from + SHORT_LINE_SPAN <= stream->_IO_buf_end &&
      from[0] != DOS_END_OF_FILE) {
    const __m128i line_feed = _mm_set1_epi8('\n');
    for (int at = 0; at < SHORT_LINE_SPAN && static_cast<size_t>(at) < held; at += 16) {
      __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer + at), block);
      uint32_t ends = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, line_feed)));
      if (held - static_cast<size_t>(at) < 16) ends &= (uint32_t{1} << (held - static_cast<size_t>(at))) - 1;
      if (ends != 0) {
        int length = at + std::countr_zero(ends);
        stream->_IO_read_ptr = const_cast<char*>(from + length + 1);
        if (length > 0 && buffer[length - 1] == '\r') length--;
        buffer[length] = '\0';
        return true;
      }
    }
  }
#endif
  size_t look = held < static_cast<size_t>(capacity) ? held : static_cast<size_t>(capacity);
  const char* line_end = look > 0 ? static_cast<const char*>(std::memchr(from, '\n', look)) : nullptr;
  if (line_end == nullptr || from[0] == DOS_END_OF_FILE) return false;
  int length = static_cast<int>(line_end - from);
  std::memcpy(buffer, from, static_cast<size_t>(length));
  stream->_IO_read_ptr = const_cast<char*>(line_end + 1);
  if (length > 0 && buffer[length - 1] == '\r') length--;
  buffer[length] = '\0';
  return true;
#else
  (void)buffer, (void)capacity, (void)stream;
  return false;
#endif
}

// read_source_line for every line read_held_line does not take.
[[gnu::noinline]] static bool read_line_in_general(char* buffer, int capacity, FILE* stream) {
  bool ended = false;
  ssize_t length = read_physical_line(stream, buffer, static_cast<size_t>(capacity - 1), ended);
  if (length <= 0) {
    buffer[0] = '\0';
    return false;
  }
  // The last line may lack its line end; it is a line all the same.
  if (ended) length -= 1;
  if (length > 0 && is_dos_end_of_file(buffer, length, stream)) {
    buffer[0] = '\0';
    return false;
  }
  bool cut = length > capacity - 1;
  int stored = cut ? capacity - 1 : static_cast<int>(length);
  // Text mode here keeps the CR of a CR LF line end; it must not reach the text.
  if (!cut && stored > 0 && buffer[stored - 1] == '\r') stored--;
  buffer[stored] = '\0';
  return true;
}

bool read_source_line(char* buffer, int capacity, FILE* stream) {
  return read_held_line(buffer, capacity, stream) || read_line_in_general(buffer, capacity, stream);
}

// The index of the first character of text that is not white space (its terminator
// at the latest); text lies in a line's space of LINEBUF_ROOM bytes.
static int first_non_white_index(const char* text) {
#if defined(__SSE2__)
  // White space is a blank or one of 9 to 13 (tab, LF, VT, FF, CR).
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i nine = _mm_set1_epi8(9);
  const __m128i four = _mm_set1_epi8(4);
  const __m128i zero = _mm_setzero_si128();
  for (int i = 0;; i += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    __m128i control = _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(v, nine), four), zero);
    __m128i white = _mm_or_si128(_mm_cmpeq_epi8(v, blank), control);
    unsigned mask = ~static_cast<unsigned>(_mm_movemask_epi8(white)) & 0xFFFFu;
    if (mask != 0) return i + std::countr_zero(mask);
  }
#else
  return static_cast<int>(std::strspn(text, " \t\r\n\v\f"));
#endif
}

bool advance_over_white_run() {
  int run = fast_run();
  if (run <= 0) return false;
  // The search ends at the line's terminator at the latest; the zone may end before.
  // The indentation of a statement ends where the reader found the line's text.
  int k = rd.peek_index <= reader.first_text ? reader.first_text - rd.peek_index
                                             : first_non_white_index(&src.line_buf[rd.peek_index]);
  if (k < run) {
    advance_fast(k + 1);
    return true;
  }
  advance_fast(run);
  return false;
}

// is_comment_line after the white space that begins text, up to index i: a blank
// line or an inline comment from its start.
[[gnu::noinline]] static bool is_blank_or_bang_line(const char* text, int i) {
  if (text[i] == '\0') return true;
  if (text[i] != '!') return false;
  if (f77) {
    unsigned col = 1;
    for (int k = 0; k < i; k++) col = column_after(text[k], col);
    emit(MSG_INLINE_COMMENT, rd.next_line, col);
  }
  return true;
}

// is_comment_line, inline in the reader's loop for the lines with text; first is the
// index of the first character that is no white space, when it was looked for (else -1).
[[gnu::always_inline]] static inline bool comment_line(const char* text, int& first) {
  first = -1;
  if (text[0] == 'C' || text[0] == 'c' || text[0] == '*') return true;
  int i = first_non_white_index(text);
  first = i;
  // Most lines have text there.
  if (text[i] != '\0' && text[i] != '!') return false;
  return is_blank_or_bang_line(text, i);
}

bool is_comment_line(const char* text) {
  int first = -1;
  return comment_line(text, first);
}

int continuation_index(const char* text) {
  unsigned col = 1;
  int i = 0;
  while (col < 6 && text[i] != '\0') {
    col = column_after(text[i], col);
    i++;
  }
  if (col != 6) return 0;
  int c = static_cast<unsigned char>(text[i]);
  if (c == '\0' || is_white(c) || c == '0') return 0;
  return i;
}

bool has_text_past_72(const char* text) {
  unsigned col = 1;
  for (int i = 0; text[i] != '\0'; i++) {
    if (col > 72 && !is_white(static_cast<unsigned char>(text[i]))) return true;
    col = column_after(text[i], col);
  }
  return false;
}

// ---- the character stream ----

// The index of the first tab, "!", DEL or terminator of text, which lies in a space of
// LINEBUF_ROOM bytes.
static int first_careful_index(const char* text) {
#if defined(__SSE2__)
  // Sixteen characters at a time: the terminator ends the search inside the space.
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i bang = _mm_set1_epi8('!');
  const __m128i del = _mm_set1_epi8(0x7f);
  const __m128i zero = _mm_setzero_si128();
  for (int i = 0;; i += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, bang)),
                               _mm_or_si128(_mm_cmpeq_epi8(v, del), _mm_cmpeq_epi8(v, zero)));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
    if (mask != 0) return i + std::countr_zero(mask);
  }
#else
  return static_cast<int>(std::strcspn(text, "\t!\x7f"));
#endif
}

// Finds the fast zone of the newest line (see reader.fast_end).
// Returns the index of the line's first tab, "!", DEL or terminator.
static int find_fast_end() {
  int limit = columns < MAXLINELEN ? columns : MAXLINELEN;
  int stop = first_careful_index(src.line_buf);
  int i = stop > 5 && src.line_buf[5] == '0' ? 5 : stop;
  reader.fast_end = i < limit ? i : limit;
  return stop;
}

// Whether rd.peek_char is text of a constant. The tokenizer says so for a Hollerith
// constant; of a string it says whether it is inside one, and a quote as rd.curr_char
// then closes the string unless it is the second of a doubled quote. Outside strings,
// a quote as rd.curr_char opens one.
static bool peek_is_text() {
  if (reader.hollerith_left >= 0) return reader.hollerith_left > 0;
  if (reader.in_string) return rd.curr_char != '\'' || reader.quote_doubled;
  return rd.curr_char == '\'';
}

// The line under rd.peek_char has ended: at its end, past the column limit, or at a
// "!" that starts an inline comment (one that is not text of a constant).
static bool inline_comment_here() { return rd.peek_char == '!' && !peek_is_text(); }

static bool line_is_over() {
  return rd.next_col > static_cast<unsigned>(columns) || rd.peek_char == 0 || inline_comment_here();
}

static void check_finished_line() {
  if (list) show_source_line(src.prev_line_no);
  if (f77) {
    if (!reader.prev_is_comment && has_text_past_72(src.prev_buf)) {
      emit(MSG_PAST_72, src.prev_line_no, 73);
    }
    if (!reader.line_is_comment && inline_comment_here()) {
      emit(MSG_INLINE_COMMENT, rd.next_line, rd.next_col);
    }
  }
  if (list || !reader.line_is_comment) {
    char* finished = src.line_buf;
    src.line_buf = src.prev_buf;
    src.prev_buf = finished;
    if (!reader.line_is_comment) src.stmt_line = rd.curr_line;
    src.prev_line_no = rd.next_line;
    src.prev_shown = rd.line_shown;
  }
}

// Positions rd.peek_char at the start of the text of a continuation line whose mark
// stands at index k.
static void start_continuation(int k) {
  if (linebreak) {
    rd.peek_char = LINE_FEED;
    rd.next_col = 6;
    rd.peek_index = k;
  } else {
    rd.peek_index = k + 1;
    rd.peek_char = char_at(src.line_buf, rd.peek_index);
    rd.next_col = 7;
    reader.skipping_blanks = true;
  }
  if (reader.lines_read == 1)
    emit(MSG_CONTINUATION_FIRST, rd.next_line, 6);
  if (reader.prev_is_comment) emit(MSG_CONTINUATION_COMMENT, rd.next_line, 6);
}

// Reads on until a line with text for rd.peek_char; false at end of file.
static bool read_next_line() {
  do {
    check_finished_line();
    rd.next_line += 1;
    rd.line_shown = false;
    if (!read_held_line(src.line_buf, LINEBUFSZ, reader.input_stream) &&
        !read_line_in_general(src.line_buf, LINEBUFSZ, reader.input_stream)) {
      reader.fast_end = 0;
      reader.first_text = -1;
      rd.peek_char = END_OF_INPUT;
      rd.line_shown = true;
      reader.skipping_blanks = false;  // nothing left to skip
      return false;
    }
    reader.prev_is_comment = reader.line_is_comment;
    reader.line_is_comment = comment_line(src.line_buf, reader.first_text);
    if (reader.line_is_comment) scan_suppression_comment(src.current_file_name, rd.next_line, src.line_buf);
  } while (reader.line_is_comment);
  int stop = find_fast_end();
  reader.lines_read += 1;
  // Without a tab or terminator among the first six characters, column 6 is index 5.
  int k = stop > 5 ? (is_white(static_cast<unsigned char>(src.line_buf[5])) || src.line_buf[5] == '0' ? 0 : 5)
                   : continuation_index(src.line_buf);
  if (k == 0) {
    rd.peek_char = EOS;
    rd.next_col = 0;
    rd.peek_index = -1;
    suppression_statement_starts(src.current_file_name, rd.next_line);
  } else {
    start_continuation(k);
    suppression_statement_continues(src.current_file_name, rd.next_line);
  }
  return true;
}

// At end of file: the EOS ending the last statement, one more EOS, then either the
// including file (from where it stopped) or the end of input.
static void advance_at_end_of_file() {
  if (rd.curr_char != EOS && rd.curr_char != END_OF_INPUT) {
    rd.curr_char = EOS;
    return;
  }
  if (reader.eof_eos_pending) {
    reader.eof_eos_pending = false;
    return;
  }
  // The restored rd.curr_char (column 1 of the line after the INCLUDE) has not been
  // delivered yet, so it is handed out as it is rather than moved past.
  if (pop_include_file()) return;
  rd.curr_char = END_OF_INPUT;
}

// Sets reader.fast_limit for the position just reached.
static void set_fast_limit() {
  if (reader.skipping_blanks || rd.curr_char == EOS)
    reader.fast_limit = 0;
  else if (rd.curr_line == rd.next_line)
    reader.fast_limit = reader.fast_end;
  else  // the EOS of a new line ahead: its first character is plain when fast_end > 0
    reader.fast_limit = rd.peek_index < 0 && rd.peek_char == EOS && reader.fast_end > 0 ? 1 : 0;
}

// The line under rd.peek_char is over (line_is_over): reads on to the next line
// with text; false at end of file. Out of line, so that the careful path of the other characters stays
// short.
[[gnu::noinline]] static bool read_past_line_end() {
  do
    if (!read_next_line()) return false;
  while (line_is_over());
  return true;
}

void advance_char_careful() {
  // The plain characters of a line's fast zone take the inline path of advance_char;
  // everything else (tabs, comments, the column limit, line ends, blank skipping, the
  // character after an end of statement) comes here.
  for (;;) {
    if (rd.peek_char == END_OF_INPUT) {
      advance_at_end_of_file();
      break;
    }
    if (rd.curr_char == EOS) lx.initialflag = 1;
    if (!reader.skipping_blanks) {
      rd.curr_char = rd.peek_char;
      rd.curr_col = rd.next_col;
      rd.curr_line = rd.next_line;
    }
    if (rd.peek_char == '\t') {
      rd.next_col = column_after('\t', rd.next_col);
      if (!reader.in_string) src.tab_count += 1;
    } else {
      rd.next_col += 1;
    }
    rd.peek_index += 1;
    rd.peek_char = char_at(src.line_buf, rd.peek_index);
    if (line_is_over() && !read_past_line_end()) break;
    // A zero in the continuation column of an initial line reads as a blank.
    if (rd.next_col == 6 && rd.peek_char == '0') rd.peek_char = ' ';
    if (!reader.skipping_blanks) break;
    if (!is_white(rd.peek_char)) {
      reader.skipping_blanks = false;
      break;
    }
  }
  set_fast_limit();
}

// ---- files ----

void reset_reader() {
  // The stream stays; the position keeps the line and column of the character last
  // delivered until the first one of the new file comes.
  reader = ReaderState{.input_stream = reader.input_stream};
  rd = ReadPosition{.curr_line = rd.curr_line, .curr_col = rd.curr_col};
  src.prev_shown = true;
  src.stmt_line = 0;
  src.prev_line_no = 0;
  src.line_buf[0] = '\0';
  src.prev_buf[0] = '\0';
  // Past the end of statement that reading the first line produces. When the first
  // line is a continuation line its text comes at once, without that end of
  // statement, and its first character must not be passed over.
  advance_char();
  advance_char();
  if (rd.curr_char == EOS) advance_char();
}

void init_reader() {
  src.tab_count = 0;
  src.include_depth = 0;
  reset_line_buffers();
  reset_reader();
}

// A parse given up inside an included file leaves its frames behind; the including
// files are closed here so that the file argument's own stream is the one left open.
static void close_open_includes() {
  while (src.include_depth > 0) {
    src.include_depth -= 1;
    std::fclose(reader.input_stream);
    reader.input_stream = include_stack[src.include_depth].stream;
    src.current_file_name = include_stack[src.include_depth].file_name;
  }
}

void finish_reader() {
  check_missing_end(nullptr);
  if (list) show_source_line(rd.next_line);
  close_open_includes();
}

// Name of folder followed by name, in a new string kept for the run (file names live
// as long as the findings that name them). folder_len 0 gives name itself.
static char* joined_name(const char* folder, size_t folder_len, const char* name) {
  bool slash = folder_len > 0 && folder[folder_len - 1] != '/';
  char* s = static_cast<char*>(std::malloc(folder_len + slash + std::strlen(name) + 1));
  if (s == nullptr) FATAL(MSG_FATAL_MEMORY, FATAL_PARAGRAPH, "file name");
  std::memcpy(s, folder, folder_len);
  if (slash) s[folder_len] = '/';
  std::strcpy(s + folder_len + slash, name);
  return s;
}

// Opens the file of an INCLUDE as compilers look for it: a name beginning with "/" as
// it is; any other in the folder of the including file, then in the current folder,
// then in each --include-dir folder in order. *found is the name that opened.
static FILE* open_include(const char* name, const char** found) {
  const char* slash = std::strrchr(src.current_file_name, '/');
  bool absolute = name[0] == '/';
  size_t own_len = !absolute && slash != nullptr ? static_cast<size_t>(slash - src.current_file_name + 1) : 0;
  // Try 0 is the including file's folder, 1 the name as it is, 2 on the folders given.
  for (int i = own_len > 0 ? 0 : 1; i < (absolute ? 2 : 2 + include_dir_count); i++) {
    char* path = i == 0   ? joined_name(src.current_file_name, own_len, name)
                 : i == 1 ? joined_name("", 0, name)
                          : joined_name(include_dirs[i - 2], std::strlen(include_dirs[i - 2]), name);
    FILE* stream = open_for_reading(path);
    if (stream != nullptr) {
      *found = path;
      return stream;
    }
    std::free(path);
  }
  return nullptr;
}

void begin_include(const char* name, unsigned line) {
  const char* found = name;
  FILE* stream = open_include(name, &found);
  if (stream == nullptr) {
    std::fflush(output_stream);
    print_row(stderr, "\n", MSG_INCLUDE_NOT_FOUND, name, "\n");
    finding_input_failure(MSG_INCLUDE_NOT_FOUND, src.current_file_name, line, name);
    return;
  }
  if (list) show_source_line(src.prev_line_no);
  if (verbose || list) std::fprintf(output_stream, "\nIncluding file %s:", found);
  if (!push_include_file(found, stream)) std::fclose(stream);
}

// True when stream is a file already being read: the file argument or an including
// file. Such an INCLUDE would nest without end, and a file with two of them would be
// read again and again at every depth up to the limit.
static bool already_open(FILE* stream) {
  struct stat st, open_st;
  if (fstat(fileno(stream), &st) != 0) return false;
  for (int i = 0; i <= src.include_depth; i++) {
    FILE* open = i < src.include_depth ? include_stack[i].stream : reader.input_stream;
    if (open != nullptr && fstat(fileno(open), &open_st) == 0 && open_st.st_dev == st.st_dev &&
        open_st.st_ino == st.st_ino)
      return true;
  }
  return false;
}

bool push_include_file(const char* name, FILE* stream) {
  if (src.include_depth == MAX_INCLUDE_DEPTH || already_open(stream)) {
    yyerror(MSG_INCLUDE_DEPTH);
    return false;
  }
  if (debug) std::fprintf(output_stream, "\npush_include_file: curr_char=%c (%d)", rd.curr_char, rd.curr_char);
  IncludeFrame& frame = include_stack[src.include_depth];
  frame.stream = reader.input_stream;
  frame.file_name = src.current_file_name;
  std::memcpy(frame.text, src.line_buf, LINEBUF_ROOM);
  frame.pos = rd;
  reader.input_stream = stream;
  src.current_file_name = name;
  src.include_depth += 1;
  reset_reader();
  return true;
}

bool pop_include_file() {
  if (debug)
    std::fprintf(output_stream, "\npop_include_file: line %u = %s depth %d", rd.curr_line, src.line_buf,
                 src.include_depth);
  if (src.include_depth == 0) return false;
  src.include_depth -= 1;
  const IncludeFrame& frame = include_stack[src.include_depth];
  if (list) {
    show_source_line(rd.next_line);
    std::fprintf(output_stream, "\nResuming file %s:", frame.file_name);
  }
  std::fclose(reader.input_stream);
  reader.input_stream = frame.stream;
  src.current_file_name = frame.file_name;
  std::memcpy(src.line_buf, frame.text, LINEBUF_ROOM);
  reader.first_text = -1;
  find_fast_end();
  rd = frame.pos;
  set_fast_limit();
  reader.line_is_comment = false;
  src.prev_buf[0] = '\0';
  src.prev_shown = true;
  lx.initialflag = 1;
  reader.eof_eos_pending = true;
  return true;
}
