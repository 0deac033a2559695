// The statement-level parser state that the statement actions keep (their cases are
// in parser/stmt_cases.h, compiled with the engine).
#include "parser/stmt_actions.h"

UnitState unit;
