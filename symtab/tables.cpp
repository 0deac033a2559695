// The symbol tables: the identifier hash table, the local and global entry tables,
// the shared name space, the token pool, occurrence records and the elementary
// operations on them.
//
// The name space is one array shared by two stacks: names new in the current
// module grow upward from index 0 (loc_str_top is the first free character), names
// of global entries grow downward from the top (glob_str_top is the first character
// in use). The two may meet but never overlap. The local end is emptied wholesale
// at every module end; the global end only grows.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/diagnostics.h"
#include "base/options.h"
#include "symtab/labels.h"
#include "symtab/symtab.h"

// ---- tables ----
LARGE_TABLE constinit HashTable hashtab;            // identifier hash table
LARGE_TABLE LocalEntry loc_symtab[LOCSYMTABSZ];     // entries of the module being parsed
LARGE_TABLE GlobalEntry glob_symtab[GLOBSYMTABSZ];  // entries kept for the whole run
uint32_t loc_symtab_top = 0;                        // local entries in use
uint32_t glob_symtab_top = 0;                       // global entries in use
LARGE_TABLE char strspace[STRSPACESZ];              // name texts, locals from 0 up, globals from the top down
uint32_t loc_str_top = 0;                           // first free character of the local end
uint32_t glob_str_top = STRSPACESZ;                 // first character in use of the global end
LARGE_TABLE Token token_pool[TOKENSPACESZ];         // tokens the parser keeps in this module
uint32_t token_pool_top = 0;                        // pooled tokens handed out
int implicit_type[26];                              // implicit type code of each initial letter

// ---- resource high-water marks ----
ResourceMarks marks;

// The per-module reset leaves the table as if the global names alone had been
// entered into an empty table, in the order of the global table. It gets there
// without touching every global name: the globals already entered at the previous
// reset keep their slots (each one's probe sequence runs only through slots of
// globals before it, none of which is cleared), the slots named since then are
// cleared, the local entries are taken out of the slots they were put in, and the
// globals added since are entered after the others. The work is that of the module,
// whatever the number of globals.
LARGE_TABLE SlotLog slot_log;

// The record of slot, taken from the pool when the slot is free. The records named
// since the last reset are the last ones in the pool, so a reset gives them back by
// moving the pool's top down to where the settled globals left it.
static uint16_t& record_cell(int slot) {
  unsigned s = static_cast<unsigned>(slot);
  uint16_t& row = hashtab.row_start[s / HASH_ROW];
  if (row == 0) row = static_cast<uint16_t>(++hashtab.rows_used * HASH_ROW);
  return hashtab.record_of[row + s % HASH_ROW];
}

static HashSlot& fill_slot(int slot) {
  uint16_t& record = record_cell(slot);
  if (record == 0) {
    record = static_cast<uint16_t>(++hashtab.records_used);
    hashtab.records[record] = HashSlot{};
  }
  return hashtab.records[record];
}

static void note_named_slot(int slot) {
  if (slot_log.named_slot_count < HASHSZ) slot_log.named_slots[slot_log.named_slot_count] = static_cast<int16_t>(slot);
  slot_log.named_slot_count += 1;
}

// ---- hashing ----
uint32_t plain_hash(const char* name) { return hash_chars(name, std::strlen(name)); }

uint32_t name_hash(const char* name) {
  size_t n = std::strlen(name);
  if (sixchar && n > 6) n = 6;
  return hash_chars(name, n);
}

static int probe_slot(const char* name) { return probe_slot_from(name, name_hash(name)); }

int lookup_slot(const char* name) {
  int slot = probe_slot(name);
  return hashtab[slot].name != nullptr ? slot : -1;
}

int slot_for_name(const char* name) { return slot_for_hashed_name(name, name_hash(name)); }

int name_free_slot(int slot, const char* name) {
  HashSlot& filled = fill_slot(slot);
  filled = HashSlot{};  // a slot filled without a name (a free one is zero already)
  filled.name = store_local_name(name);
  note_named_slot(slot);
  return slot;
}

int slot_for_fixed_name(const char* text) {
  int slot = probe_slot(text);
  if (hashtab[slot].name == nullptr) {
    HashSlot& filled = fill_slot(slot);
    filled = HashSlot{};
    filled.name = text;
    note_named_slot(slot);
  }
  return slot;
}

const char* slot_name(int slot) {
  if (slot < 0 || slot >= HASHSZ) return nullptr;
  return hashtab[slot].name;
}

// ---- name space ----
// Copied and measured in one pass (names are a few characters); a name that does not
// fit is fatal before the space is taken, and nothing is written past the free space.
char* store_local_name(const char* text) {
  char* copy = &strspace[loc_str_top];
  uint32_t room = glob_str_top - loc_str_top;  // free characters between the two ends
  uint32_t i = 0;
  for (;; i++) {
    if (i >= room) FATAL(MSG_FATAL_LOCAL_NAMES, FATAL_PARAGRAPH);
    copy[i] = text[i];
    if (text[i] == '\0') break;
  }
  loc_str_top += i + 1;
  return copy;
}

char* store_global_name(const char* text) {
  uint32_t len = static_cast<uint32_t>(std::strlen(text));
  if (glob_str_top < len + 1 || glob_str_top - (len + 1) < loc_str_top)
    FATAL(MSG_FATAL_GLOBAL_NAMES, FATAL_PARAGRAPH);
  glob_str_top -= len + 1;
  char* copy = &strspace[glob_str_top];
  std::memcpy(copy, text, len + 1);
  return copy;
}

void reset_global_names() {
  glob_str_top = STRSPACESZ;
  slot_log.settled_globals = -1;
}

// ---- entries ----
LocalEntry* add_local_entry(int slot, int type, int cls) {
  if (loc_symtab_top >= LOCSYMTABSZ) FATAL(MSG_FATAL_LOCAL_SYMTAB, FATAL_PARAGRAPH);
  slot_log.local_entry_slot[loc_symtab_top] = static_cast<int16_t>(slot);
  LocalEntry* entry = &loc_symtab[loc_symtab_top++];
  *entry = LocalEntry{};
  HashSlot& filled = fill_slot(slot);
  if (filled.name == nullptr) note_named_slot(slot);  // filled without a name
  if (cls == C_COMMON)
    filled.Cloc = entry;
  else
    filled.loc = entry;
  entry->name = filled.name;
  entry->info.dim_word = 0;
  entry->type = static_cast<uint8_t>(type & 0xF);
  entry->class_ = static_cast<uint8_t>(cls & 0xF);
  entry->equiv_next = entry;
  return entry;
}

GlobalEntry* add_global_entry(int slot, int type, int cls) {
  if (glob_symtab_top >= GLOBSYMTABSZ) FATAL(MSG_FATAL_GLOBAL_SYMTAB, FATAL_PARAGRAPH);
  GlobalEntry* entry = &glob_symtab[glob_symtab_top++];
  *entry = GlobalEntry{};
  HashSlot& filled = fill_slot(slot);
  if (filled.name == nullptr) note_named_slot(slot);  // filled without a name
  if (cls == C_COMMON)
    filled.Cglob = entry;
  else
    filled.glob = entry;
  entry->name = store_global_name(filled.name);
  entry->info.dim_word = 0;
  entry->type = static_cast<uint8_t>(type & 0xF);
  entry->class_ = static_cast<uint8_t>(cls & 0xF);
  entry->equiv_next = nullptr;
  return entry;
}

// ---- records kept for the run ----
// Occurrence headers and argument and common lists are never given back. They come
// from large zeroed blocks, one move of a pointer each, instead of one calloc each
// (a tenth of the cost of a module end went there). The first block is a static
// one, zero already and touched only where it is used; the C library's calloc
// would clear a small block page by page, and later blocks are large enough for it
// to map them fresh. Under AddressSanitizer each record is allocated on its own, so
// that an overrun still meets a red zone.
void* table_calloc(size_t count, size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  return std::calloc(count, size);
#else
  constexpr size_t FIRST_BLOCK = 64 * 1024, BLOCK = 1024 * 1024;
  alignas(16) LARGE_TABLE static char first_block[FIRST_BLOCK];
  static char* next = first_block;   // first free byte of the current block
  static size_t left = FIRST_BLOCK;  // free bytes there
  if (size != 0 && count > (SIZE_MAX - 15) / size) return nullptr;
  size_t bytes = (count * size + 15) & ~size_t{15};
  if (bytes > left) {
    size_t block = bytes > BLOCK ? bytes : BLOCK;
    char* fresh = static_cast<char*>(std::calloc(1, block));
    if (fresh == nullptr) return nullptr;
    next = fresh;
    left = block;
  }
  void* record = next;
  next += bytes;
  left -= bytes;
  return record;
#endif
}

// ---- token pool and lists ----
Token* take_pool_token() {
  if (token_pool_top >= TOKENSPACESZ) return nullptr;
  return &token_pool[token_pool_top++];
}

OccurrenceRecord* new_list_header(const Token& name_token) {
  auto* header = static_cast<OccurrenceRecord*>(table_calloc(1, sizeof(OccurrenceRecord)));
  if (header == nullptr) FATAL(MSG_FATAL_MEMORY, FATAL_BARE, "token list");
  header->tokens = nullptr;
  header->next = nullptr;
  header->file = src.current_file_name;
  header->line = name_token.line_no;
  return header;
}

void add_occurrence(LocalEntry* entry, const Token& name_token, const Token* list_token) {
  OccurrenceRecord* header = new_list_header(name_token);
  header->tokens = list_token != nullptr ? list_token->next_in_list : nullptr;
  header->next = entry->info.toks;
  entry->info.toks = header;
}

int count_list(const Token* head) {
  int n = 0;
  for (; head != nullptr; head = head->next_in_list) n++;
  return n;
}

Token* reverse_list(Token* head) {
  Token* reversed = nullptr;
  while (head != nullptr) {
    Token* next = head->next_in_list;
    head->next_in_list = reversed;
    reversed = head;
    head = next;
  }
  return reversed;
}

// ---- resets ----
static void restore_implicit_defaults() {
  for (int letter = 0; letter < 26; letter++)
    implicit_type[letter] = (letter >= 'I' - 'A' && letter <= 'N' - 'A') ? T_INTG : T_REAL;
}

// Enters global entries first..glob_symtab_top-1 in their slots, without noting
// them as named: they stay until the table is rebuilt.
static void settle_globals(uint32_t first) {
  for (uint32_t i = first; i < glob_symtab_top; i++) {
    GlobalEntry* entry = &glob_symtab[i];
    int slot = probe_slot(entry->name);
    HashSlot& filled = fill_slot(slot);
    if (filled.name == nullptr) {
      filled.name = entry->name;
      slot_log.settled_slots[slot_log.settled_slot_count++] = static_cast<int16_t>(slot);
    }
    if (entry->class_ == C_COMMON)
      filled.Cglob = entry;
    else
      filled.glob = entry;
  }
  slot_log.settled_records = hashtab.records_used;
  slot_log.settled_globals = glob_symtab_top;
  slot_log.settled_sixchar = sixchar != 0;
}

void reset_local_tables() {
  bool rebuild = slot_log.settled_globals < 0 || slot_log.settled_globals > glob_symtab_top ||
                 slot_log.settled_sixchar != (sixchar != 0) || slot_log.named_slot_count > HASHSZ;
  if (rebuild && slot_log.named_slot_count > HASHSZ) {
    for (uint16_t& record : hashtab.record_of) record = 0;
    hashtab.records_used = 0;
    slot_log.settled_slot_count = 0;
  } else if (rebuild) {
    for (int i = 0; i < slot_log.named_slot_count; i++) record_cell(slot_log.named_slots[i]) = 0;
    for (int i = 0; i < slot_log.settled_slot_count; i++) record_cell(slot_log.settled_slots[i]) = 0;
    hashtab.records_used = 0;
    slot_log.settled_slot_count = 0;
  } else {
    for (uint32_t i = 0; i < loc_symtab_top; i++) {
      HashSlot& slot = hashtab.records[hashtab.record_index(slot_log.local_entry_slot[i])];
      slot.loc = nullptr;
      slot.Cloc = nullptr;
    }
    for (int i = 0; i < slot_log.named_slot_count; i++) record_cell(slot_log.named_slots[i]) = 0;
    hashtab.records_used = slot_log.settled_records;
  }
  slot_log.named_slot_count = 0;
  loc_symtab_top = 0;
  loc_str_top = 0;
  token_pool_top = 0;
  settle_globals(rebuild ? 0 : static_cast<uint32_t>(slot_log.settled_globals));
  restore_implicit_defaults();
  reset_label_table();
}

void set_input_file_name(const char* name) {
  src.current_file_name = name;
  src.top_file_name = name;
}
