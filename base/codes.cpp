// The printed names and sizes of the type and class codes.
#include "base/codes.h"

// ---- code tables ----
const char* const type_name[NUM_TYPES] = {
#define X(code, text, size) text,
    TYPE_LIST(X)
#undef X
};
const int type_size[NUM_TYPES] = {
#define X(code, text, size) size,
    TYPE_LIST(X)
#undef X
};
const char* const class_name[NUM_CLASSES] = {
#define X(code, text) text,
    CLASS_LIST(X)
#undef X
};
