#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table, and the four
# results of prog.f written out by hand below. Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import loc, result, write  # noqa: E402

results = [
    result("MSG_TRUNCATION", "real truncated to intg", loc("prog.f", 3, 9), unit="P"),
    result("MSG_SET_UNUSED", "Variables set but never used in module P: I", loc("prog.f", 1)),
    # An argument-list finding is placed at the invocation, the definition its note.
    result("MSG_ARG_COUNT",
           "Subprogram S: varying number of arguments: Invoked with 2 arguments in module P",
           loc("prog.f", 2), [(loc("prog.f", 5), "Defined with 3 arguments in module S")]),
    result("MSG_ARG_TYPE",
           "Subprogram S: argument data type mismatch at position 2: Actual type intg in module P",
           loc("prog.f", 2), [(loc("prog.f", 5), "Dummy type real in module S")]),
]
write(here, results, {"executionSuccessful": True})
