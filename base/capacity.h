// Fixed capacities of every table of the checker, and the relations between them
// that the table code relies on.
#pragma once
#include <cstdint>

// The large zeroed tables are placed after all the small variables (the linker puts
// the .lbss section after .bss), so that the small ones share a few pages instead of
// each standing alone between two tables: a process checking one small file takes a
// page fault for every page it first touches.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define LARGE_TABLE [[gnu::section(".lbss")]]
#else
#define LARGE_TABLE
#endif

// The tables that grow with the checked program. The default (large) set is sized for
// real programs of thousands of subprograms: symbols, token pool, parser stack and
// label table 100 times the classic sizes; the hash table as large as the 16-bit slot
// index of a Token can reach, and the name space as large as that hash table can
// always hold (the asserts below). Configuring with -DKORVANE_CAPACITIES=classic defines
// KORVANE_CLASSIC_CAPACITIES and keeps the small classic sizes.
#ifndef KORVANE_CLASSIC_CAPACITIES
constexpr bool CLASSIC_CAPACITIES = false;
constexpr int HASHSZ = 32749;        // identifier hash slots: the largest prime below 2^15
constexpr int LOCSYMTABSZ = 20000;   // local (per-module) symbol entries
constexpr int GLOBSYMTABSZ = 20000;  // global (whole-run) symbol entries
constexpr int STRSPACESZ = 98000;    // characters of name space, shared by both ends
constexpr int TOKENSPACESZ = 20000;  // pooled tokens per module
constexpr int YYMAXDEPTH = 15000;    // parser state and value stack depth
constexpr int LABTABSZ = 50000;      // label table rows per module
#else
constexpr bool CLASSIC_CAPACITIES = true;
constexpr int HASHSZ = 798;        // identifier hash slots
constexpr int LOCSYMTABSZ = 200;   // local (per-module) symbol entries
constexpr int GLOBSYMTABSZ = 200;  // global (whole-run) symbol entries
constexpr int STRSPACESZ = 2000;   // characters of name space, shared by both ends
constexpr int TOKENSPACESZ = 200;  // pooled tokens per module
constexpr int YYMAXDEPTH = 150;    // parser state and value stack depth
constexpr int LABTABSZ = 500;      // label table rows per module
#endif
// Fixed by the language tables and the language, whatever the size of the program.
constexpr int KEYHASHSZ = 195;         // keyword hash slots
constexpr int INTRINS_HASHSZ = 261;    // intrinsic-function hash cells
constexpr int MAX_INCLUDE_DEPTH = 16;  // nested INCLUDE files
constexpr int MAXIDSIZE = 31;          // characters kept of an identifier
constexpr int MAX_STRING_LEN = 200;    // characters kept of a string constant
constexpr int MAXLINELEN = 132;        // widest source line processed
constexpr int OPT_SIGNIFICANT = 3;     // significant characters of an option name
constexpr int MAX_LABEL = 99999;       // the largest statement label (five digits)

// A hash index is stored in the 16-bit int_val of a Token.
static_assert(HASHSZ <= INT16_MAX, "hash index must fit a 16-bit token value");
// At most 26 names are one letter long (two characters with the NUL), every other
// name takes at least three, and two fixed names live outside the name space: so
// the name space fills up long before the hash table does, and a probe always ends.
static_assert(26 + (STRSPACESZ - 2 * 26) / 3 + 2 < HASHSZ, "hash table must never fill");
// Argument and common lists are built from pooled tokens and count them in 16 bits.
static_assert(TOKENSPACESZ <= INT16_MAX, "a list's element count must fit its 16-bit field");
