// End of module: the recorded occurrences of each subprogram, program-unit name and
// common block of the finished module become ArgLists and CommonLists hung at the
// front of the global entries' chains, where the global checks and the project
// writer find them after the local table is gone.
//
// A TokenList stands in reverse source order; every builder fills its array from the
// last element backwards while walking the list from its head, so that arrays are in
// source order.
#include "symtab/end_module.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/diagnostics.h"
#include "base/streams.h"
#include "base/options.h"
#include "base/expr_value.h"

static int find_slot(const char* name) {
  uint32_t h = name_hash(name);
  for (int probes = 0; probes < HASHSZ; ++probes, h = next_probe(h)) {
    const char* slot_name_text = hashtab[h % HASHSZ].name;
    if (slot_name_text == nullptr || std::strcmp(slot_name_text, name) == 0) return h % HASHSZ;
  }
  return -1;
}

// The recorded shape of a name: only an array has a shape in info; every other name
// (a scalar, a subprogram, a named constant, a function's result) counts as a scalar,
// since for those info holds no shape at all.
static uint32_t shape_of(const LocalEntry* entry) {
  if (entry == nullptr || !entry->ary || entry->info.dim_word == 0) return DIM_SCALAR;
  return entry->info.dim_word;
}

static LocalEntry* entry_of(const Token* token) {
  int slot = token->value.int_val;
  if (slot < 0 || slot >= HASHSZ) return nullptr;
  return hashtab[slot].loc;
}

static ArgList* new_arglist(int count) {
  ArgList* list = static_cast<ArgList*>(table_calloc(1, sizeof(ArgList)));
  ArgEntry* args = nullptr;
  if (count > 0) args = static_cast<ArgEntry*>(table_calloc(count, sizeof(ArgEntry)));
  if (list == nullptr || (count > 0 && args == nullptr)) FATAL(MSG_FATAL_MEMORY, FATAL_BARE, "argument list");
  list->numargs = static_cast<int16_t>(count);
  list->args = args;
  return list;
}

static void fill_call_arg(ArgEntry& arg, const Token* token) {
  int flags = token->token_subclass;
  arg.type = static_cast<uint8_t>(token->token_class & 0xFF);
  const LocalEntry* entry = (flags & EXPR_NAME) ? entry_of(token) : nullptr;
  if (entry != nullptr) {
    arg.dim_word = shape_of(entry);
    arg.ar = entry->ary;
    arg.ex = entry->dex;
    arg.ae = entry->ary && !(flags & EXPR_ARRAY);
  } else {
    arg.dim_word = (flags & EXPR_NAME) ? DIM_SCALAR : 0;
  }
  if (flags & EXPR_LVALUE) {
    arg.lv = 1;
    arg.st = (flags & EXPR_SET) != 0;
    arg.as = (flags & EXPR_ASSIGNED) != 0;
    arg.ub = (flags & EXPR_USED_BEFORE_SET) != 0;
  } else {
    arg.st = 1;
  }
}

ArgList* build_call_args(Token* list) {
  int count = count_list(list);
  ArgList* result = new_arglist(count);
  int k = count;
  for (const Token* t = list; t != nullptr && k > 0; t = t->next_in_list) fill_call_arg(result->args[--k], t);
  result->call = 1;
  return result;
}

static void fill_dummy_arg(ArgEntry& arg, const Token* token) {
  const LocalEntry* entry = (token->token_subclass & EXPR_NAME) ? entry_of(token) : nullptr;
  if (entry == nullptr) {
    arg.dim_word = 0;
    arg.type = static_cast<uint8_t>(token->token_class & 0xFF);
    return;
  }
  arg.dim_word = shape_of(entry);
  arg.type = static_cast<uint8_t>(make_type_byte(entry->class_, effective_type(entry)));
  arg.lv = 1;
  arg.st = entry->s;
  arg.as = entry->asg;
  arg.ub = entry->ubs;
  arg.ar = entry->ary;
  arg.ex = entry->dex;
}

ArgList* build_dummy_args(Token* list) {
  int count = count_list(list);
  ArgList* result = new_arglist(count);
  int k = count;
  for (const Token* t = list; t != nullptr && k > 0; t = t->next_in_list) fill_dummy_arg(result->args[--k], t);
  result->def = 1;
  return result;
}

ArgList* build_empty_arglist() {
  ArgList* result = static_cast<ArgList*>(table_calloc(1, sizeof(ArgList)));
  if (result == nullptr) FATAL(MSG_FATAL_MEMORY, FATAL_LINE, "external decl");
  return result;
}

CommonList* build_common_list(Token* list) {
  int count = count_list(list);
  CommonList* result = static_cast<CommonList*>(table_calloc(1, sizeof(CommonList)));
  CommonEntry* vars = nullptr;
  if (count > 0) vars = static_cast<CommonEntry*>(table_calloc(count, sizeof(CommonEntry)));
  if (result == nullptr || (count > 0 && vars == nullptr)) FATAL(MSG_FATAL_MEMORY, FATAL_BARE, "common list");
  result->numvars = static_cast<int16_t>(count);
  result->vars = vars;
  int k = count;
  for (const Token* t = list; t != nullptr && k > 0; t = t->next_in_list) {
    const LocalEntry* entry = entry_of(t);
    CommonEntry& var = vars[--k];
    var.dim_word = shape_of(entry);
    var.type = static_cast<uint8_t>(entry != nullptr ? effective_type(entry) : T_UNDF);
  }
  return result;
}

int has_def_in_file(const ArgList* chain) {
  for (const ArgList* a = chain; a != nullptr && a->topfile == src.top_file_name; a = a->next)
    if (a->def) return 1;
  return 0;
}

int has_use_in_file(const ArgList* chain) {
  for (const ArgList* a = chain; a != nullptr && a->topfile == src.top_file_name; a = a->next)
    if (a->call || a->arg) return 1;
  return 0;
}

// ---- export of one module ----------------------------------------------------

static GlobalEntry* module_global(int module) {
  return (module >= 0 && module < HASHSZ) ? hashtab[module].glob : nullptr;
}

// Joins the variable lists of all COMMON statements of a block, newest statement
// first, into one reverse-order list.
static Token* join_common_lists(OccurrenceRecord* headers) {
  Token* head = nullptr;
  Token* tail = nullptr;
  for (OccurrenceRecord* h = headers; h != nullptr; h = h->next) {
    if (h->tokens == nullptr) continue;
    if (tail == nullptr) head = h->tokens;
    else tail->next_in_list = h->tokens;
    tail = h->tokens;
    while (tail->next_in_list != nullptr) tail = tail->next_in_list;
  }
  return head;
}

static void export_common(LocalEntry* entry, const HashSlot& slot, int module) {
  OccurrenceRecord* headers = entry->info.toks;
  if (headers == nullptr) return;
  GlobalEntry* glob = slot.Cglob;
  if (glob == nullptr) {
    fprintf(stderr, "\nOops! common block %s not in global symtab", entry->name);
    entry->info.comlist = nullptr;  // the report must not read the records as a list
    return;
  }
  CommonList* list = build_common_list(join_common_lists(headers));
  list->module = module_global(module);
  list->line = static_cast<int16_t>(headers->line);
  list->file = headers->file;
  list->topfile = src.top_file_name;
  list->next = glob->info.comlist;
  glob->info.comlist = list;
  entry->info.comlist = list;
}

static void push_arglist(ArgList* list, const LocalEntry* entry, const OccurrenceRecord* h,
                         GlobalEntry* glob, int module) {
  list->type = static_cast<uint8_t>(make_type_byte(C_SUBPROG, effective_type(entry)));
  list->module = module_global(module);
  list->file = h->file;
  list->line = static_cast<int16_t>(h->line);
  list->topfile = src.top_file_name;
  list->next = glob->info.arglist;
  glob->info.arglist = list;
}

// The subprogram's global entry; every path that records an occurrence makes one
// first, so a missing one is an internal fault: its lists are dropped.
static GlobalEntry* subprogram_global(LocalEntry* entry, const HashSlot& slot) {
  if (slot.glob == nullptr) {
    fprintf(stderr, "\nOops! subprog %s not in global symtab", entry->name);
    entry->info.arglist = nullptr;  // the report must not read the records as a list
  }
  return slot.glob;
}

static void export_definitions(LocalEntry* entry, const HashSlot& slot, int module) {
  GlobalEntry* glob = subprogram_global(entry, slot);
  if (glob == nullptr) return;
  OccurrenceRecord* h = entry->info.toks;
  for (; h != nullptr; h = h->next) {
    ArgList* list = build_dummy_args(h->tokens);
    push_arglist(list, entry, h, glob, module);
    entry->info.arglist = list;
  }
  if (entry->s) glob->s = 1;
  if (entry->u) glob->u = 1;
  if (entry->dex) glob->dex = 1;
  if (entry->lbmd) glob->lbmd = 1;
}

static void export_references(LocalEntry* entry, const HashSlot& slot, int module) {
  GlobalEntry* glob = subprogram_global(entry, slot);
  if (glob == nullptr) return;
  OccurrenceRecord* h = entry->info.toks;
  for (; h != nullptr; h = h->next) {
    ArgList* list = (h->ext || h->arg) ? build_empty_arglist() : build_call_args(h->tokens);
    list->ext = h->ext;
    list->arg = h->arg;
    push_arglist(list, entry, h, glob, module);
    entry->info.arglist = list;
  }
  // Declared EXTERNAL and invoked as a function are read by the global checks and
  // the project writer, so they travel with the used bit; copies only add flags.
  if (entry->u) glob->u = 1;
  if (entry->invf) glob->invf = 1;
  if (entry->dex) glob->dex = 1;
  if (global)
    fprintf(output_stream, "\nmodule %s local used=%d global used=%d", glob->name, entry->u,
            glob->u);
}

void export_module(int module) {
  for (uint32_t i = 0; i < loc_symtab_top; ++i) {
    LocalEntry* entry = &loc_symtab[i];
    // Dummy procedures, intrinsics and arrays leave no lists.
    if (entry->arg || entry->int_ || entry->ary) continue;
    // Plain variables, the most of the table, export nothing: their slot is not looked for.
    bool exports = entry->class_ == C_COMMON || entry->class_ == C_SUBPROG || (entry->class_ == C_VAR && entry->ent);
    if (!exports) continue;
    int slot = find_slot(entry->name);
    if (slot < 0) continue;
    if (entry->class_ == C_COMMON) export_common(entry, hashtab[slot], module);
    else if (entry->class_ == C_VAR && entry->ent) export_definitions(entry, hashtab[slot], module);
    else if (entry->class_ == C_SUBPROG) export_references(entry, hashtab[slot], module);
  }
}
