#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table, and the three
# findings of prog.f written out by hand: the suppressed type mismatch that the
# baseline also holds, the new truncation, and the never-defined call that the
# baseline holds. Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import loc, result, write  # noqa: E402

write(here, [
    result("MSG_MISMATCH_ASSIGN", "type mismatch in assignment statement", loc("prog.f", 4, 9), unit="PROG",
           level="error", extra={
               "suppressions": [{"kind": "inSource", "justification": "the baseline holds it too"}],
               "baselineState": "unchanged"}),
    result("MSG_TRUNCATION", "real truncated to intg", loc("prog.f", 6, 9), unit="PROG",
           extra={"baselineState": "new"}),
    result("MSG_NEVER_DEFINED", "Subprogram OLD never defined: invoked in module PROG",
           loc("prog.f", 5), extra={"baselineState": "unchanged"}),
], {"executionSuccessful": True})
