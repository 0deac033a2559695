// Terminal codes exchanged between the tokenizer and the parser. Codes below 256
// are the characters themselves; the named tokens follow from 256 (the engine's
// error token).
#pragma once

constexpr int EOS = 127;  // end of statement

// name, code
#define TERMINAL_LIST(X)        \
  X(error, 256)                 \
  X(tok_identifier, 257)        \
  X(tok_label, 258)             \
  X(tok_integer_const, 259)     \
  X(tok_real_const, 260)        \
  X(tok_double_const, 261)      \
  X(tok_complex_const, 262)     \
  X(tok_logical_const, 263)     \
  X(tok_string, 264)            \
  X(tok_hollerith, 265)         \
  X(tok_edit_descriptor, 266)   \
  X(tok_letter, 267)            \
  X(tok_relational, 268)        \
  X(tok_AND, 269)               \
  X(tok_OR, 270)                \
  X(tok_EQV, 271)               \
  X(tok_NEQV, 272)              \
  X(tok_NOT, 273)               \
  X(tok_exponent, 274)          \
  X(tok_concatenate, 275)       \
  /* 276 */ X(tok_ASSIGN, 276)  \
  X(tok_ACCEPT, 277)            \
  X(tok_BACKSPACE, 278)         \
  X(tok_BLOCK, 279)             \
  X(tok_CALL, 280)              \
  X(tok_CHARACTER, 281)         \
  X(tok_CLOSE, 282)             \
  X(tok_COMMON, 283)            \
  X(tok_COMPLEX, 284)           \
  X(tok_CONTINUE, 285)          \
  /* 286 */ X(tok_DATA, 286)    \
  X(tok_DIMENSION, 287)         \
  X(tok_DO, 288)                \
  X(tok_DOUBLE, 289)            \
  X(tok_DOWHILE, 290)           \
  X(tok_ELSE, 291)              \
  X(tok_ELSEIF, 292)            \
  X(tok_END, 293)               \
  X(tok_ENDDO, 294)             \
  X(tok_ENDFILE, 295)           \
  /* 296 */ X(tok_ENDIF, 296)   \
  X(tok_ENTRY, 297)             \
  X(tok_EQUIVALENCE, 298)       \
  X(tok_EXTERNAL, 299)          \
  X(tok_FORMAT, 300)            \
  X(tok_FUNCTION, 301)          \
  X(tok_GO, 302)                \
  X(tok_GOTO, 303)              \
  X(tok_IF, 304)                \
  X(tok_IMPLICIT, 305)          \
  /* 306 */ X(tok_INCLUDE, 306) \
  X(tok_INQUIRE, 307)           \
  X(tok_INTEGER, 308)           \
  X(tok_INTRINSIC, 309)         \
  X(tok_LOGICAL, 310)           \
  X(tok_OPEN, 311)              \
  X(tok_PARAMETER, 312)         \
  X(tok_PAUSE, 313)             \
  X(tok_PRECISION, 314)         \
  X(tok_PRINT, 315)             \
  /* 316 */ X(tok_PROGRAM, 316) \
  X(tok_READ, 317)              \
  X(tok_REAL, 318)              \
  X(tok_RETURN, 319)            \
  X(tok_REWIND, 320)            \
  X(tok_SAVE, 321)              \
  X(tok_STOP, 322)              \
  X(tok_SUBROUTINE, 323)        \
  X(tok_TO, 324)                \
  X(tok_TYPE, 325)              \
  /* 326 */ X(tok_THEN, 326)    \
  X(tok_WHILE, 327)             \
  X(tok_WRITE, 328)             \
  X(tok_illegal, 329)

enum TerminalCode : int {
#define X(name, code) name = code,
  TERMINAL_LIST(X)
#undef X
};

constexpr int FIRST_NAMED_TOKEN = 256;
constexpr int LAST_NAMED_TOKEN = 329;
static_assert(tok_illegal == LAST_NAMED_TOKEN && tok_WRITE == 328,
              "terminal list must run without gaps up to tok_illegal");

// Name of a named token ("tok_identifier"), or nullptr for a code outside 256..329.
const char* terminal_name(int code);
