// Statement-level parser state: the current program unit, the statement-order state,
// the executable-statement count, the unreachable-statement tracking and the
// IMPLICIT flags, all kept by the actions of the statement productions.
#pragma once
#include <cstdint>

// Statement-order states of a program unit.
constexpr int16_t ORDER_NONE = 0;      // nothing yet in this unit
constexpr int16_t ORDER_HEADER = 1;    // header statement seen
constexpr int16_t ORDER_IMPLICIT = 2;  // IMPLICIT, PARAMETER, ENTRY or FORMAT seen
constexpr int16_t ORDER_SPEC = 3;      // other declaration statements seen
constexpr int16_t ORDER_DATA = 4;      // DATA or statement-function definitions seen
constexpr int16_t ORDER_EXEC = 5;      // executable statements seen

extern int16_t current_module;   // hash slot of the current unit's name; -1 when none is open
extern int16_t module_kind;      // T_PROG, T_SUBR or T_DATA for the current unit
extern int16_t order_state;      // ORDER_NONE .. ORDER_EXEC
extern uint32_t exec_count;      // executable statements counted in the current unit
extern bool stmt_executable;     // the statement just parsed counts as executable
extern bool no_path;             // the last executable statement was an unconditional transfer
extern bool is_transfer;         // the statement just parsed is an unconditional transfer
extern int16_t prev_head;        // statement head word code at the end of the previous statement
extern int16_t declared_type;    // type code chosen by the last type keyword
extern bool implicit_seen;       // an IMPLICIT with type-letter lists was met in this unit
extern bool implicit_none;       // IMPLICIT NONE is in effect in this unit
