// The message table: every message of the report, once, with its stable identifier
// and the severity it is reported with. The text is the printed format, exactly: a
// located message prints it with each "%s" filled by a name or word; a report line
// prints it with its arguments. A finding's text is what was printed, white space
// runs taken as one blank; the description of a row (in the SARIF rules) is its
// text taken the same way. Every call site names its row.
#pragma once
#include <cstdint>

// Generates an enum of message ids, a text array for each message and a table of rows from one
// macro list, so a message's number, identifier, severity and printed format cannot drift apart. A
// caller names a row by its id; the id indexes the table at run time, while the text array of the
// same name gives the compiler a format to check arguments against. A second, shorter list
// replaces the printed wording for findings of a few module reports and feeds the macro that opens
// them. Each expansion defines X, runs a list and undefines X, so the next can give X another
// meaning. The severities rise in value with their gravity, so the worst of several is the
// largest.
enum FindingSeverity : uint8_t {
  // No row of the list carries this value. It is where a pending finding's severity starts, and
  // being zero it compares below both real severities.
  FSEV_NONE = 0,     // nothing reported
  // The numbers run opposite to those of FailOn, where 1 asks for errors and 2 for warnings as
  // well, so the two enums cannot be compared directly. The module reports and nearly all
  // whole-program checks are at this level: an arg-count finding leaves the exit status at 0 under
  // FAIL_ERROR and makes it 2 under FAIL_WARNING.
  FSEV_WARNING = 1,  // warnings, nonstandard and nonportable usage, report findings
  // Besides errors in the source being checked, this covers inputs that cannot be read and the
  // fatal failures that end a run. The value 2 is a rank and is unrelated to EXIT_FINDINGS, which
  // happens to be 2 as well.
  FSEV_ERROR = 2,    // errors
};

// code, identifier, severity, text
#define MESSAGE_LIST(X) \
  /* ---- located messages: reading lines and tokens ---- */ \
  X(MSG_SYNTAX_ERROR, "syntax-error", FSEV_ERROR, "syntax error") \
  X(MSG_PARSER_STACK, "parser-stack-overflow", FSEV_ERROR, "yacc stack overflow") \
  X(MSG_BAD_REAL, "bad-real-constant", FSEV_ERROR, "Badly formed real constant") \
  X(MSG_ZERO_HOLLERITH, "zero-length-hollerith", FSEV_ERROR, "Zero-length hollerith constant") \
  X(MSG_INTEGER_EXPECTED, "integer-expected", FSEV_ERROR, "integer expected") \
  X(MSG_UNCLOSED_STRING, "unclosed-string", FSEV_ERROR, "Closing quote missing from string") \
  X(MSG_ZERO_STRING, "zero-length-string", FSEV_WARNING, "Zero-length string not allowed\n") \
  X(MSG_BAD_DOTTED, "bad-dotted-operator", FSEV_ERROR, "Badly formed logical/relational operator or constant") \
  X(MSG_UNKNOWN_DOTTED, "unknown-dotted-operator", FSEV_ERROR, "Unknown logical/relational operator or constant") \
  X(MSG_ILLEGAL_CHAR, "illegal-character", FSEV_ERROR, "Illegal character") \
  X(MSG_INLINE_COMMENT, "nonstandard-inline-comment", FSEV_WARNING, "Nonstandard syntax : inline comment") \
  X(MSG_PAST_72, "nonstandard-past-column-72", FSEV_WARNING, "Nonstandard syntax : characters past 72 columns") \
  X(MSG_CONTINUATION_FIRST, "continuation-first-statement", FSEV_WARNING, "Continuation mark found in first statement of file") \
  X(MSG_CONTINUATION_COMMENT, "continuation-after-comment", FSEV_WARNING, "Continuation follows comment or blank line") \
  X(MSG_INCLUDE_DEPTH, "include-too-deep", FSEV_ERROR, "Oops! include files nested too deep") \
  /* 15: statements and their order */ \
  X(MSG_NONSTANDARD, "nonstandard-syntax", FSEV_WARNING, "Nonstandard syntax") \
  X(MSG_NONSTANDARD_PARENS, "nonstandard-parentheses", FSEV_WARNING, "Nonstandard syntax : parentheses required") \
  X(MSG_STATEMENT_ORDER, "statement-order", FSEV_ERROR, "Statement out of order.") \
  X(MSG_STMT_FUN_ORDER, "statement-function-order", FSEV_ERROR, "statement out of order") \
  X(MSG_IMPLICIT_NONE_CONFLICT, "implicit-none-conflict", FSEV_ERROR, "conflicts with IMPLICIT NONE") \
  X(MSG_IMPLICIT_CONFLICT, "implicit-conflict", FSEV_ERROR, "conflicts with IMPLICIT statement") \
  X(MSG_UNKNOWN_KEYWORD, "unknown-keyword", FSEV_ERROR, "unknown keyword -- ignored") \
  X(MSG_MISSING_COMMA, "missing-comma", FSEV_ERROR, "missing comma") \
  X(MSG_TRAILING_COMMA, "trailing-comma", FSEV_ERROR, "trailing comma") \
  X(MSG_NO_PATH, "no-path", FSEV_ERROR, "No path to this statement") \
  X(MSG_MISSING_END, "missing-end", FSEV_ERROR, "missing END statement inserted %s") \
  X(MSG_NO_EXECUTABLE, "no-executable-statements", FSEV_WARNING, "Module contains no executable statements") \
  X(MSG_ENTRY_HERE, "entry-not-allowed", FSEV_ERROR, "You cannot have an entry statement here") \
  X(MSG_RETURN_HERE, "return-not-allowed", FSEV_ERROR, "You cannot have a RETURN statement here!") \
  /* 29: declarations */ \
  X(MSG_REDECLARED, "symbol-redeclared", FSEV_ERROR, "Symbol redeclared:  %s") \
  X(MSG_CANNOT_DIMENSION, "cannot-dimension", FSEV_ERROR, "Entity cannot be dimensioned:  %s") \
  X(MSG_REDIMENSIONED, "array-redimensioned", FSEV_ERROR, "Array redimensioned") \
  X(MSG_INTRINSIC_EXTERNAL, "intrinsic-and-external", FSEV_ERROR, "Cannot declare same subprogram both intrinsic and external: %s") \
  X(MSG_NOT_INTEGER_VAR, "variable-not-integer", FSEV_ERROR, "Variable must be an integer:  %s") \
  X(MSG_IMPLICIT_RANGE, "implicit-range-order", FSEV_ERROR, "IMPLICIT range must be in alphabetical order") \
  X(MSG_COMMON_TWICE, "common-two-blocks", FSEV_ERROR, "Variable cannot be in two different common blocks") \
  X(MSG_COMMON_ITEM, "common-item-invalid", FSEV_ERROR, "Item cannot be placed in common") \
  X(MSG_EQUIVALENCE, "equivalence-invalid", FSEV_ERROR, "illegal to equivalence these") \
  X(MSG_PARAMETER_REQUIRED, "parameter-required", FSEV_ERROR, "must be a parameter") \
  X(MSG_INTRINSIC_TYPE, "intrinsic-type-invalid", FSEV_WARNING, "Declared type  %s  is invalid for intrinsic function:  %s") \
  X(MSG_UNKNOWN_INTRINSIC, "unknown-intrinsic", FSEV_WARNING, "Unknown intrinsic function:  %s \nTreated as if user-defined") \
  X(MSG_SUBSCRIPTS, "subscript-count", FSEV_ERROR, "array %s referenced with wrong no. of subscripts") \
  X(MSG_STMT_FUN_ARG_COUNT, "statement-function-arg-count", FSEV_ERROR, "function invoked with incorrect number of arguments") \
  X(MSG_STMT_FUN_ARG_TYPE, "statement-function-arg-type", FSEV_ERROR, "function argument is of incorrect datatype") \
  /* 44: intrinsic functions and I/O control lists */ \
  X(MSG_INTRINSIC_ARG_COUNT, "intrinsic-arg-count", FSEV_ERROR, "intrinsic function used with wrong number of arguments:  %s") \
  X(MSG_INTRINSIC_ARG_TYPE, "intrinsic-arg-type", FSEV_ERROR, "illegal argument data type for intrinsic function") \
  X(MSG_INTRINSIC_ARGS_DIFFER, "intrinsic-arg-types-differ", FSEV_ERROR, "intrinsic function argument data types differ") \
  X(MSG_CONTROL_NONSTANDARD, "nonstandard-control-keyword", FSEV_WARNING, "Nonstandard syntax : unrecognized keyword %s --\n  Korvane may process incorrectly") \
  X(MSG_CONTROL_UNKNOWN, "unrecognized-control-keyword", FSEV_WARNING, "Unrecognized keyword %s --\n  Korvane may process incorrectly") \
  X(MSG_VARIABLE_REQUIRED, "variable-required", FSEV_ERROR, "variable required") \
  X(MSG_CONTROL_KEYWORD, "control-keyword-illegal", FSEV_ERROR, "keyword illegal in this context") \
  X(MSG_CONTROL_TYPE, "control-specifier-type", FSEV_ERROR, "control specifier is incorrect type") \
  X(MSG_CONTROL_ITEM, "control-item-illegal", FSEV_ERROR, "Illegal control-list item") \
  /* 53: expressions */ \
  X(MSG_EXPR_INTEGER, "expression-not-integer", FSEV_ERROR, "expression must be integer type") \
  X(MSG_EXPR_NUMERIC, "expression-not-numeric", FSEV_ERROR, "expression must be integer, real, or double precision type") \
  X(MSG_CONSTANT_EXPECTED, "constant-expression-expected", FSEV_ERROR, "constant expression expected") \
  X(MSG_INTEGER_EXPR_EXPECTED, "integer-expression-expected", FSEV_ERROR, "integer expression expected") \
  X(MSG_INTEGER_DIMENSION, "integer-dimension-expected", FSEV_ERROR, "integer dimension expected") \
  X(MSG_EXPR_KIND, "expression-kind-expected", FSEV_ERROR, "arithmetic, char, or logical expression expected") \
  X(MSG_CONSTANT_REQUIRED, "constant-expression-required", FSEV_ERROR, "constant expression required") \
  X(MSG_POSSIBLE_DIVISION, "possible-division-by-zero", FSEV_WARNING, "Possible division by zero") \
  X(MSG_DIVISION_BY_ZERO, "division-by-zero", FSEV_ERROR, "division by zero attempted") \
  X(MSG_HOLLERITH, "nonportable-hollerith", FSEV_WARNING, "hollerith constant may not be portable") \
  X(MSG_QUOTIENT_EXPONENT, "integer-quotient-exponent", FSEV_WARNING, "integer quotient expr used in exponent") \
  X(MSG_QUOTIENT_REAL, "integer-quotient-real", FSEV_WARNING, "integer quotient expr converted to real") \
  X(MSG_NONCOMPUTATIONAL, "noncomputational-primary", FSEV_ERROR, "noncomputational primary in expression") \
  X(MSG_MISMATCH_EXPR, "type-mismatch-expression", FSEV_ERROR, "type mismatch in expression") \
  X(MSG_NONSTD_COMBINATION_EXPR, "nonstandard-type-expression", FSEV_WARNING, "nonstandard type combination in expression") \
  X(MSG_NONSTD_USAGE_EXPR, "nonstandard-type-usage", FSEV_WARNING, "nonstandard type usage in expression") \
  X(MSG_MISMATCH_ASSIGN, "type-mismatch-assignment", FSEV_ERROR, "type mismatch in assignment statement") \
  X(MSG_NONSTD_COMBINATION_ASSIGN, "nonstandard-type-assignment", FSEV_WARNING, "nonstandard type combination in assignment statement") \
  X(MSG_OPERATOR_UNKNOWN, "internal-operator-type", FSEV_ERROR, "oops--operator unknown: type not propagated") \
  X(MSG_UNARY_UNKNOWN, "internal-unary-operator-type", FSEV_ERROR, "oops: unary operator type not propagated") \
  /* 73: rows that begin with "%s" */ \
  X(MSG_TRUNCATION, "type-truncation", FSEV_WARNING, "%s truncated to %s") \
  X(MSG_VALUE_NOT_SET, "function-value-not-set", FSEV_WARNING, "%s not set when RETURN encountered") \
  /* 75: the file summary */ \
  X(MSG_FILE_TABS, "file-tabs", FSEV_WARNING, "file contains tabs.  May not be portable.") \
  /* 76: module reports */ \
  X(MSG_UNUSED, "unused-variable", FSEV_WARNING, "\nVariables declared but never referenced in module %s:\n") \
  X(MSG_SET_UNUSED, "set-but-unused", FSEV_WARNING, "\nVariables set but never used in module %s:\n") \
  X(MSG_USED_BEFORE_SET, "used-before-set", FSEV_WARNING, "\nVariables used before set in module %s:\n") \
  X(MSG_MAY_BE_USED_BEFORE_SET, "may-be-used-before-set", FSEV_WARNING, "\nVariables may be used before set in module %s:\n") \
  X(MSG_MODIFIES_ARGS, "function-modifies-arguments", FSEV_WARNING, "\nFunction %s modifies some of its arguments") \
  X(MSG_MODIFIES_COMMON, "function-modifies-common", FSEV_WARNING, "\nFunction %s modifies some common variables") \
  X(MSG_UNDECLARED, "undeclared-type", FSEV_WARNING, "\nIdentifiers of undeclared type in module %s:") \
  X(MSG_LONG_NAME, "long-name", FSEV_WARNING, "\nNames longer than 6 chars in module %s (nonstandard):") \
  X(MSG_NAME_CHARS, "nonstandard-name-characters", FSEV_WARNING, "\nNames containing nonstandard characters in module %s:") \
  X(MSG_SIX_CHAR, "six-char-clash", FSEV_WARNING, "\nIdentifiers which are not unique in first six chars in module %s:") \
  X(MSG_POSSIBLE_ARRAY, "possibly-undeclared-array", FSEV_WARNING, "\nWarning in module %s: possibly undeclared array%s:") \
  X(MSG_COMMON_MIXED, "common-mixed-character", FSEV_WARNING, "\nCommon block %s line %u module %s has mixed\n  character and non-character variables (may not be portable)") \
  X(MSG_COMMON_ALIGNMENT, "common-long-after-short", FSEV_WARNING, "\nCommon block %s line %u module %s has long data type\n  following short data type (may not be portable)") \
  X(MSG_MIXED_EQUIVALENCE, "mixed-equivalence", FSEV_WARNING, "\nMixed types equivalenced in module %s (not portable):") \
  /* 90: whole-program checks */ \
  X(MSG_ARG_COUNT, "arg-count", FSEV_WARNING, "\nSubprogram %s: varying number of arguments:") \
  X(MSG_ARG_TYPE, "arg-type", FSEV_WARNING, "\nSubprogram %s:  argument data type mismatch") \
  X(MSG_ARG_ARRAYNESS, "arg-arrayness", FSEV_WARNING, "\nSubprogram %s:  argument arrayness mismatch") \
  X(MSG_ARG_USAGE, "arg-usage", FSEV_WARNING, "\nSubprogram %s:  argument usage mismatch") \
  X(MSG_MULTIPLY_DEFINED, "multiply-defined", FSEV_WARNING, "\nSubprogram %s multiply defined:") \
  X(MSG_NEVER_DEFINED, "never-defined", FSEV_WARNING, "\nSubprogram %s never defined") \
  X(MSG_NEVER_INVOKED, "never-invoked", FSEV_WARNING, "\nSubprogram %s never invoked") \
  X(MSG_INCONSISTENT_TYPE, "invoked-inconsistently", FSEV_WARNING, "\nSubprogram %s invoked inconsistently:") \
  X(MSG_NO_ARGLISTS, "internal-no-argument-lists", FSEV_ERROR, "\nOops--global symbol %s has no argument lists") \
  X(MSG_COMMON_LENGTH, "common-length", FSEV_WARNING, "\nCommon block %s: varying length:") \
  /* 100 */ \
  X(MSG_COMMON_TYPE, "common-type", FSEV_WARNING, "\nCommon block %s: data type mismatch") \
  X(MSG_COMMON_SHAPE, "common-shape", FSEV_WARNING, "\nCommon block %s: array dimen/size mismatch") \
  X(MSG_COMMON_UNDEFINED, "common-never-defined", FSEV_WARNING, "\nCommon block %s never defined") \
  /* 103: inputs that cannot be read (tool notifications, not results) */ \
  X(MSG_FILE_NOT_FOUND, "file-not-found", FSEV_ERROR, "Cannot open file %s") \
  X(MSG_INCLUDE_NOT_FOUND, "include-not-found", FSEV_ERROR, "error opening include file %s") \
  X(MSG_PROJECT_UNREADABLE, "project-unreadable", FSEV_ERROR, "Cannot open project file %s") \
  /* 106: fatal failures of the checker, which end the run (tool notifications) */ \
  X(MSG_FATAL_TOKEN_SPACE, "token-space-full", FSEV_ERROR, "Out of token space at line %u") \
  X(MSG_FATAL_LOCAL_NAMES, "local-name-space-full", FSEV_ERROR, "oops: out of stringspace") \
  X(MSG_FATAL_GLOBAL_NAMES, "global-name-space-full", FSEV_ERROR, "oops: out of global stringspace.") \
  X(MSG_FATAL_LOCAL_SYMTAB, "local-symtab-full", FSEV_ERROR, "Oops! out of space in local symbol table.") \
  X(MSG_FATAL_GLOBAL_SYMTAB, "global-symtab-full", FSEV_ERROR, "Oops! out of space in global symbol table.") \
  X(MSG_FATAL_PROJECT_READ, "project-read-error", FSEV_ERROR, "Oops-- error reading project file at line %d") \
  X(MSG_FATAL_MEMORY, "out-of-memory", FSEV_ERROR, "Out of space for %s") \
  X(MSG_FATAL_KEYWORD_CLASH, "keyword-hash-clash", FSEV_ERROR, "Oops-- Keyword hash clash at %s, %s") \
  X(MSG_FATAL_OUTPUT, "output-unavailable", FSEV_ERROR, "Cannot open %s for output") \
  X(MSG_FATAL_WRITE, "write-failed", FSEV_ERROR, "Cannot write %s") \
  /* a located message whose text no row above matches */ \
  X(MSG_OTHER, "other", FSEV_WARNING, "%s") \
  /* a suppression comment that suppressed nothing */ \
  X(MSG_UNUSED_SUPPRESSION, "unused-suppression", FSEV_WARNING, "Suppression of %s covered no finding") \
  /* 118: statement labels, DO loops and block IFs, found at the end of each module; the */ \
  /* list of unused labels (a module report, off by default); the label table full (fatal) */ \
  X(MSG_LABEL_UNDEFINED, "undefined-label", FSEV_ERROR, "Label %s not defined") \
  X(MSG_LABEL_TWICE, "duplicate-label", FSEV_ERROR, "Label %s defined more than once") \
  X(MSG_FORMAT_BRANCH, "branch-to-format", FSEV_ERROR, "Label %s of a FORMAT statement used as a branch target") \
  X(MSG_NOT_FORMAT, "label-not-format", FSEV_ERROR, "Label %s used as a format is not the label of a FORMAT statement") \
  X(MSG_DO_TERMINAL_BEFORE, "do-terminal-before-do", FSEV_ERROR, "Label %s ends a DO loop that begins after it") \
  X(MSG_DO_TERMINAL_KIND, "do-terminal-statement", FSEV_ERROR, "DO loop cannot end on %s") \
  X(MSG_DO_IF_OVERLAP, "do-if-overlap", FSEV_ERROR, "DO loop and IF block overlap") \
  X(MSG_DO_OVERLAP, "do-overlap", FSEV_ERROR, "DO loops overlap") \
  X(MSG_NO_BLOCK_IF, "no-block-if", FSEV_ERROR, "No block IF for this %s statement") \
  X(MSG_NO_DO_LOOP, "no-do-loop", FSEV_ERROR, "No DO loop for this END DO statement") \
  X(MSG_IF_UNCLOSED, "unclosed-block-if", FSEV_ERROR, "Block IF without END IF") \
  X(MSG_DO_UNCLOSED, "unclosed-do-loop", FSEV_ERROR, "DO loop without END DO") \
  X(MSG_BRANCH_INTO_DO, "branch-into-do", FSEV_WARNING, "Branch to label %s enters a DO loop from outside it") \
  X(MSG_BRANCH_INTO_IF, "branch-into-if", FSEV_WARNING, "Branch to label %s enters an IF block from outside it") \
  X(MSG_UNUSED_LABEL, "unused-label", FSEV_WARNING, "\nLabels defined but never referenced in module %s:") \
  X(MSG_FATAL_LABEL_TABLE, "label-table-full", FSEV_ERROR, "Oops! out of space in label table.")

// The ids are positions in the list, counted from 0: MSG_SYNTAX_ERROR is 0, MSG_NONSTANDARD is 15
// and MSG_UNUSED_LABEL is 132. A row inserted in the middle renumbers those after it and dates the
// numbers in the list's section comments, so anything kept between runs should rest on the
// identifier string instead. One byte holds at most 255 rows, because the count after the last row
// must fit too; going past that does not compile. A zeroed id means MSG_SYNTAX_ERROR, not "no
// message", which is why a pending finding has a separate open flag.
enum MessageId : uint8_t {
// Keeps the first column alone and ends it with a comma, so that each row becomes one enumerator.
// X has to take all four arguments even where it ignores some, since the list passes four for each
// row.
#define X(code, ident, severity, text) code,
  // The expansion ends with a comma after the last row, so NUM_MESSAGE_IDS can follow directly and
  // takes the next value. With MSG_FATAL_LABEL_TABLE last at 133, it becomes 134, the number of
  // rows.
  MESSAGE_LIST(X)
#undef X
  NUM_MESSAGE_IDS
};
// Stops the build when a row is added or removed without this number being changed on purpose. It
// checks the count only: two rows exchanged, or one replaced by another, still give 134 and pass.
// The table below needs no such check of its own, since its size and its contents come from the
// same list.
static_assert(NUM_MESSAGE_IDS == 134, "one row per kind of finding");

// An aggregate filled by position, so the order of its fields must stay that of the braces in the
// table's X. The identifier and the text are both character pointers, and exchanging them would
// compile without complaint and print the wrong strings. The strings have static storage, so a row
// can be copied freely and nothing is ever released.
struct MessageRow {
  // The lasting name of the message, shown in brackets at the end of a gcc line and hashed into a
  // finding's fingerprint. Renaming one therefore changes the fingerprint of every finding of that
  // kind. Nothing here checks that identifiers differ, and some are close, such as
  // constant-expression-expected and constant-expression-required.
  const char* ident;
  // Fixed for each kind of message. Changing it in the list changes which runs end with the
  // fail-on status, but not the fingerprint, which leaves severity out.
  FindingSeverity severity;
  // A printf format whose arguments differ from row to row: MSG_DO_OVERLAP takes none,
  // MSG_FATAL_KEYWORD_CLASH two strings, MSG_FATAL_TOKEN_SPACE an unsigned number. Through this
  // pointer the compiler cannot check them, so the caller must know the row. Line breaks and
  // double blanks belong to the printed layout; the description folds them, so "\nSubprogram %s:
  // argument data type mismatch" becomes "Subprogram %s: argument data type mismatch".
  const char* text;
};

// Each text is also an array of its own, message_text_MSG_..., so that the compiler
// checks the arguments of every use (see FATAL and begin_report_finding) against its
// conversions; the table points to them.
#define X(code, ident, severity, text) inline constexpr char message_text_##code[] = text;
// Defines one array for each row, for example message_text_MSG_BAD_REAL, and must come before the
// table, whose initialisers name these arrays. Being inline, each is a single object shared by all
// the sources that include the header, rather than a copy in each. The semicolon is part of X, so
// none follows here.
MESSAGE_LIST(X)
#undef X

inline constexpr MessageRow message_rows[NUM_MESSAGE_IDS] = {
#define X(code, ident, severity, text) {ident, severity, message_text_##code},
    MESSAGE_LIST(X)
#undef X
};

// The module reports whose findings word the report line their own way: one finding
// per name of the list that the row heads, or the declaration's module named instead
// of its line, so that the text (and the fingerprint) survives edits above it.
// code, the finding's text
#define REPORT_FINDING_LIST(X) \
  X(MSG_POSSIBLE_ARRAY, "possibly undeclared array %s in module %s") \
  X(MSG_COMMON_MIXED, \
    "Common block %s in module %s has mixed character and non-character" \
    " variables (may not be portable)") \
  X(MSG_COMMON_ALIGNMENT, \
    "Common block %s in module %s has long data type following short" \
    " data type (may not be portable)")

// The name is pasted from the code as written, so begin_report_finding needs the enumerator's own
// name, not a variable holding an id. A message absent from the short list has no such array, and
// using it there fails to compile instead of falling back to the row's text.
#define X(code, text) inline constexpr char report_finding_text_##code[] = text;
REPORT_FINDING_LIST(X)
#undef X

// Opens the finding of such a report (see finding_begin), its text from the list above.
#define begin_report_finding(code, file, line, ...) \
  finding_begin(code, file, line, report_finding_text_##code, __VA_ARGS__)
