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

// Name under which a main program without a PROGRAM statement is entered in the
// tables, and the unit of the located messages found while no unit is open: such a
// statement begins that main program.
inline constexpr const char* DEFAULT_MAIN = "%MAIN";

// The state of the unit being parsed, kept by the statement actions.
struct UnitState {
  int16_t current_module = -1;       // hash slot of the current unit's name; -1 when none is open
  int16_t module_kind = 0;           // T_PROG, T_SUBR or T_DATA for the current unit
  int16_t order_state = ORDER_NONE;  // ORDER_NONE .. ORDER_EXEC
  uint32_t exec_count = 0;           // executable statements counted in the current unit
  bool stmt_executable = false;      // the statement just parsed counts as executable
  bool no_path = false;              // the last executable statement was an unconditional transfer
  bool is_transfer = false;          // the statement just parsed is an unconditional transfer
  int16_t prev_head = 0;             // statement head word code at the end of the previous statement
  int16_t declared_type = 0;         // type code chosen by the last type keyword
  bool implicit_seen = false;        // an IMPLICIT with type-letter lists was met in this unit
  bool implicit_none = false;        // IMPLICIT NONE is in effect in this unit
};
extern UnitState unit;
