// The tables in which the checker remembers names: identifier hash table, local and
// global symbol tables, the shared name space, the per-module token pool, the
// occurrence records gathered while a module is parsed, and the argument and common
// lists kept for the whole run.
#pragma once
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/capacity.h"
#include "base/codes.h"
#include "base/source.h"
#include "base/token.h"

// ---- records -----------------------------------------------------------------
struct IntrinsicEntry;  // the intrinsic function table
struct LocalEntry;
struct GlobalEntry;
struct ArgList;
struct CommonList;

struct HashSlot {
  const char* name;    // identifier text, upper case; null while the slot is free
  LocalEntry* loc;     // local entry as variable, subprogram or statement function
  GlobalEntry* glob;   // global entry as subprogram or program unit
  LocalEntry* Cloc;    // local entry as common block
  GlobalEntry* Cglob;  // global entry as common block
};

// One occurrence of a subprogram or common block in the module being parsed.
struct OccurrenceRecord {
  Token* tokens;           // argument, dummy or common-variable list; null when none
  OccurrenceRecord* next;  // next (older) occurrence of the same symbol
  const char* file;        // src.current_file_name when the record was made
  uint16_t line;           // line of the name token
  uint8_t ext : 1;         // an EXTERNAL declaration
  uint8_t arg : 1;         // the name passed as an actual argument
};

// The meaning of info depends on the entry; see the field notes.
union SymInfo {
  uint32_t dim_word;                   // array shape of a dimensioned variable
  int16_t int_value;                   // value of an integer named constant
  const IntrinsicEntry* intrins_info;  // an intrinsic function
  OccurrenceRecord* toks;              // local subprogram, statement function, module or common
  ArgList* arglist;                    // subprogram after export, global subprogram chain
  CommonList* comlist;                 // common block after export, global common chain
};

#define SYMBOL_FLAGS(X) \
  X(u) \
  X(s) \
  X(asg) \
  X(ubs) \
  X(cumd) \
  X(lbmd) \
  X(ary) \
  X(com) \
  X(ent) \
  X(par) \
  X(arg) \
  X(ext) \
  X(int_) \
  X(invf) \
  X(from_include) \
  X(dex)

struct LocalEntry {
  const char* name;
  SymInfo info;
  LocalEntry* equiv_next;  // circular EQUIVALENCE ring; points to itself when alone
  uint8_t type : 4;
  uint8_t class_ : 4;
#define X(flag) uint16_t flag : 1;
  SYMBOL_FLAGS(X)
#undef X
};

struct GlobalEntry {
  const char* name;
  SymInfo info;
  LocalEntry* equiv_next;  // unused in global entries
  uint8_t type : 4;
  uint8_t class_ : 4;
#define X(flag) uint16_t flag : 1;
  SYMBOL_FLAGS(X)
#undef X
};

struct ArgEntry {
  uint32_t dim_word;  // array shape, 16 for a scalar name, 0 for a non-name
  uint8_t type;       // class high four bits, type low four
  uint8_t lv : 1;     // a variable or array element
  uint8_t st : 1;     // set
  uint8_t as : 1;     // assigned
  uint8_t ub : 1;     // used before set
  uint8_t ar : 1;     // an array name
  uint8_t ae : 1;     // an array element
  uint8_t ex : 1;     // named in EXTERNAL or INTRINSIC
};

struct ArgList {
  uint8_t type;  // C_SUBPROG in the high four bits, effective type low
  int16_t numargs;
  ArgEntry* args;       // numargs entries, null when 0
  GlobalEntry* module;  // module where the occurrence was found
  const char* file;     // file of the occurrence (an include file if in one)
  const char* topfile;  // src.top_file_name at module end; compared by identity
  int16_t line;
  uint8_t def : 1;   // a definition (dummy arguments)
  uint8_t call : 1;  // an invocation (actual arguments)
  uint8_t ext : 1;   // an EXTERNAL declaration
  uint8_t arg : 1;   // passed as an actual argument
  ArgList* next;
};

struct CommonEntry {
  uint32_t dim_word;  // 16 for a scalar
  uint8_t type;       // effective type, class bits 0
};

struct CommonList {
  int16_t numvars;
  int16_t flags;      // 0 from source; carried through project files
  int16_t line;       // newest COMMON statement naming the block in the module
  CommonEntry* vars;  // numvars entries, null when 0
  GlobalEntry* module;
  const char* file;
  const char* topfile;
  CommonList* next;
};

// dim_word: number of dimensions in the low four bits, element count above.
constexpr uint32_t DIM_SCALAR = 16;
constexpr uint32_t array_dims(uint32_t dim_word) { return dim_word & 0xF; }
constexpr uint32_t array_size(uint32_t dim_word) { return dim_word >> 4; }
constexpr uint32_t make_dim_word(uint32_t dims, uint32_t size) { return (size << 4) | (dims & 0xF); }

// The identifier hash table. A slot is a 16-bit index into a pool of slot records
// filled from the front, so that a run touches the pages of the records it fills,
// not a page of a large table for every name it enters (a process per file paid
// one page fault a name). The indexes are kept in rows of HASH_ROW slots, a row
// taken from the front when the first slot of its group is filled, so that the
// index too is touched where it is used. Row 0 and record 0 stay empty: a free slot
// reads null fields. Only the table routines fill a slot; everyone else reads it
// through hashtab[slot].
constexpr int HASH_ROW = 32;                                     // slots per row of record indexes
constexpr int HASH_GROUPS = (HASHSZ + HASH_ROW - 1) / HASH_ROW;  // groups of slots, one row each
struct HashTable {
  uint32_t records_used = 0;                              // records in use after records[0]
  uint32_t rows_used = 0;                                 // rows in use after row 0; all zero, so the table is in .bss
  uint16_t row_start[HASH_GROUPS] = {};                   // each group's first cell in record_of, 0 until one of its slots is filled
  uint16_t record_of[(HASH_GROUPS + 1) * HASH_ROW] = {};  // each slot's record, 0 while the slot is free; row 0 stays 0
  HashSlot records[HASHSZ + 1] = {};                      // records[0] is the empty record of a free slot
  uint16_t record_index(int slot) const {
    unsigned s = static_cast<unsigned>(slot);
    return record_of[row_start[s / HASH_ROW] + s % HASH_ROW];
  }
  const HashSlot& operator[](int slot) const { return records[record_index(slot)]; }
};
static_assert((HASH_GROUPS + 1) * HASH_ROW <= UINT16_MAX + 1, "a row's first cell must fit 16 bits");
static_assert(HASHSZ + 1 <= UINT16_MAX, "a slot's record index must fit 16 bits");

// ---- tables ------------------------------------------------------------------
extern HashTable hashtab;                      // identifier hash table
extern LocalEntry loc_symtab[LOCSYMTABSZ];     // local symbol table
extern GlobalEntry glob_symtab[GLOBSYMTABSZ];  // global symbol table
extern uint32_t loc_symtab_top;                // local entries in use
extern uint32_t glob_symtab_top;               // global entries in use
extern char strspace[STRSPACESZ];              // name space: locals from 0 up, globals from the top down
extern uint32_t loc_str_top;                   // first free character of the local end
extern uint32_t glob_str_top;                  // first character in use of the global end
extern Token token_pool[TOKENSPACESZ];         // tokens kept by the parser in this module
extern uint32_t token_pool_top;                // pooled tokens in use
extern int implicit_type[26];                  // implicit type of each initial letter

// Resource high-water marks, printed with the resources switch.
struct ResourceMarks {
  uint32_t max_loc_strings = 0;    // largest local name-space use of any module
  uint32_t max_loc_symtab = 0;     // largest local symbol count of any module
  uint32_t max_token_space = 0;    // largest token-pool use of any module
  uint32_t glob_symtab_used = 0;   // global symbols
  uint32_t glob_strings_used = 0;  // global name space
  uint32_t intrinsic_clashes = 0;  // clash count of the intrinsic hash index
};
extern ResourceMarks marks;

// What the per-module reset of the hash table needs to know: the slots named since
// the last reset (only the table routines fill a slot, and each names it first; when
// the list is full, as a run given up part way may leave it, the reset rebuilds the
// whole table), the slot of each local entry, and the globals settled in their slots.
struct SlotLog {
  // The counts and marks come first, so that setting them at start-up touches one
  // page, not one beside each array.
  int named_slot_count = 0;
  // Global entries in their settled slots since the last reset, or -1 when the table
  // must be rebuilt from nothing (the global table emptied, or never settled); and
  // the six-character setting of the hash that placed them.
  int64_t settled_globals = -1;
  bool settled_sixchar = false;
  int settled_slot_count = 0;
  uint32_t settled_records = 0;  // slot records in use once the globals were settled
  int16_t named_slots[HASHSZ];
  int16_t local_entry_slot[LOCSYMTABSZ];  // the slot of each local entry
  // The slots that settled globals named, so that a rebuild clears those and the
  // named ones rather than the whole table (a large table costs a megabyte of stores).
  int16_t settled_slots[HASHSZ];
};
extern SlotLog slot_log;

// ---- operations --------------------------------------------------------------
// The hash of the first n characters of name: their groups of four, each read as a
// big-endian number (zero-padded), XORed. Constant-evaluable, so that fixed tables
// of names can be laid out at compile time.
constexpr uint32_t hash_chars(const char* name, size_t n) {
  uint32_t h = 0;
  for (size_t i = 0; i < n; i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; k++) {
      uint32_t c = (i + k < n) ? static_cast<unsigned char>(name[i + k]) : 0;
      word |= c << (24 - 8 * k);
    }
    h ^= word;
  }
  return h;
}
uint32_t name_hash(const char* name);
uint32_t plain_hash(const char* name);
constexpr uint32_t next_probe(uint32_t h) { return h + 1; }
int slot_for_name(const char* name);
// The same, for a caller that has computed name_hash(name) while scanning the name.
inline int slot_for_hashed_name(const char* name, uint32_t hash);
// The slot of a fixed text ("%MAIN", "%BLANK") that is kept by pointer, not copied.
int slot_for_fixed_name(const char* text);
// The slot holding name, or -1 when the name is not in the table; creates nothing.
int lookup_slot(const char* name);
LocalEntry* add_local_entry(int slot, int type, int cls);
GlobalEntry* add_global_entry(int slot, int type, int cls);
char* store_local_name(const char* text);
char* store_global_name(const char* text);
// Shared by both entry kinds: the stored type, else the type implied by use.
inline int implied_type(int type, int cls, bool invf, const char* name) {
  if (type != T_UNDF) return type;
  if (cls == C_SUBPROG && !invf) return T_SUBR;
  if (name != nullptr && name[0] >= 'A' && name[0] <= 'Z') return implicit_type[name[0] - 'A'];
  return T_REAL;
}
inline int effective_type(const LocalEntry* entry) {
  return implied_type(entry->type, entry->class_, entry->invf, entry->name);
}
inline int effective_type(const GlobalEntry* entry) {
  return implied_type(entry->type, entry->class_, entry->invf, entry->name);
}
// The local entry of the name in name_token's slot, made a variable of no type
// when the name has none yet.
inline LocalEntry* ensure_local(const Token& name_token) {
  LocalEntry* entry = hashtab[name_token.value.int_val].loc;
  return entry != nullptr ? entry : add_local_entry(name_token.value.int_val, T_UNDF, C_VAR);
}
const char* slot_name(int slot);
// count zeroed records of size bytes kept for the whole run; null when memory runs out.
void* table_calloc(size_t count, size_t size);
Token* take_pool_token();
OccurrenceRecord* new_list_header(const Token& name_token);
void add_occurrence(LocalEntry* entry, const Token& name_token, const Token* list_token);
int count_list(const Token* head);
Token* reverse_list(Token* head);
void reset_local_tables();
void reset_global_names();
void set_input_file_name(const char* name);

// ---- the name lookup, inline: the tokenizer looks up every name it reads --------

// Whether two names are the same text. Names are a few characters: a loop here
// costs less than a call, and keeps the probe free of calls.
inline bool same_name(const char* a, const char* b) {
  for (; *a == *b; ++a, ++b)
    if (*a == '\0') return true;
  return false;
}

// The probe sequence from hash h: the slot whose name same() accepts, else -1 minus
// the free slot where the sequence ends.
template <typename Same>
inline int probe_for(uint32_t h, Same same) {
  for (;; h = next_probe(h)) {
    int slot = static_cast<int>(h % HASHSZ);
    const char* text = hashtab[slot].name;
    if (text == nullptr) return -1 - slot;
    if (same(text)) return slot;
  }
}

// The probe sequence of name ends at its own slot or at a free one.
inline int probe_slot_from(const char* name, uint32_t h) {
  int slot = probe_for(h, [name](const char* text) { return same_name(text, name); });
  return slot >= 0 ? slot : -1 - slot;
}

// Names the free slot at the end of name's probe sequence; returns slot.
int name_free_slot(int slot, const char* name);

// Most names are already in the table: that path makes no call.
inline int slot_for_hashed_name(const char* name, uint32_t hash) {
  int slot = probe_for(hash, [name](const char* text) { return same_name(text, name); });
  return slot >= 0 ? slot : name_free_slot(-1 - slot, name);
}

// Whether stored is word, a scanned word of length characters (1 to 15) zero-padded to
// 16 bytes. A name in the name space is compared as one 16-byte block, of which the
// word and its terminator count (the space goes on behind the name); any other (a
// fixed name, a name at the space's end) by same_name.
inline bool same_padded_word(const char* stored, const char* word, int length) {
#if defined(__SSE2__)
  uintptr_t offset = reinterpret_cast<uintptr_t>(stored) - reinterpret_cast<uintptr_t>(strspace);
  if (offset > STRSPACESZ - 16) return same_name(stored, word);
  __m128i equal = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(stored)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(word)));
  unsigned counted = (2u << length) - 1;
  return (static_cast<unsigned>(_mm_movemask_epi8(equal)) & counted) == counted;
#else
  (void)length;
  return same_name(stored, word);
#endif
}

// The slot of such a word when it is in the table, else -1 minus the free slot that
// ends its probe sequence.
inline int probe_padded_word(const char* word, int length, uint32_t h) {
  return probe_for(h, [word, length](const char* text) { return same_padded_word(text, word, length); });
}

// slot_for_hashed_name for such a word.
inline int slot_for_padded_word(const char* word, int length, uint32_t h) {
  int slot = probe_padded_word(word, length, h);
  return slot >= 0 ? slot : name_free_slot(-1 - slot, word);
}
