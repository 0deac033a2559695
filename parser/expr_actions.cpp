// The expression-level parser variables that the expression actions keep (their cases
// are in parser/expr_cases.h, compiled with the engine).
#include "parser/expr_actions.h"

int16_t control_item_count = 0;  // control items already reduced in this I/O statement
