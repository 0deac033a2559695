#!/usr/bin/env python3
# Writes the expectations of this case and its baseline input. prog.f holds one
# message, "real truncated to intg", in three units: the main program without a
# PROGRAM statement (named %MAIN, its first statement holding the message), ONE and
# TWO. Each has a fingerprint of its own (expected.out); base.txt holds TWO's alone, so
# that the other two are new (expected.baseline.out); and the baseline written holds
# three lines (expected.write.files/new.txt). head.f has the message of a FUNCTION
# without parentheses in each of two headers, which belongs to the unit its header
# begins (expected.header.out). Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import fingerprint, loc, result, write  # noqa: E402

TEXT = "real truncated to intg"
places = [("%MAIN", 3), ("ONE", 8), ("TWO", 12)]
write(here, [result("MSG_TRUNCATION", TEXT, loc("prog.f", line, 9), unit=unit)
             for unit, line in places], {"executionSuccessful": True})

HEADING = "# korvane baseline: file, identifier, fingerprint, text\n"


def baseline_line(unit):
    return "prog.f\ttype-truncation\t%016x\t%s\n" % (
        fingerprint("type-truncation", "prog.f", TEXT, unit), TEXT)


def gcc_line(line):
    return "prog.f:%d:9: warning: %s [type-truncation]\n" % (line, TEXT)


with open(os.path.join(here, 'base.txt'), 'w') as out:
    out.write(HEADING + baseline_line("TWO"))
with open(os.path.join(here, 'expected.baseline.out'), 'w') as out:
    out.write(gcc_line(3) + gcc_line(8))
with open(os.path.join(here, 'expected.write.out'), 'w') as out:
    out.write(''.join(gcc_line(line) for _, line in places))
with open(os.path.join(here, 'expected.write.files', 'new.txt'), 'w') as out:
    out.write(HEADING + ''.join(sorted(baseline_line(unit) for unit, _ in places)))

PARENS = "Nonstandard syntax : parentheses required"
write(here, [result("MSG_NONSTANDARD_PARENS", PARENS, loc("head.f", 1, 17), unit="F"),
             result("MSG_NONSTANDARD_PARENS", PARENS, loc("head.f", 4, 17), unit="G")],
      {"executionSuccessful": True}, name='expected.header.out')
