#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table, two equal
# findings of one module (one fingerprint, told apart by their ordinal) and a common
# block never defined, which has no place of its own and so is placed at line 1 of
# the file. Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import loc, result, write  # noqa: E402

write(here, [
    result("MSG_TRUNCATION", "real truncated to intg", loc("prog.f", 3, 9), unit="P"),
    result("MSG_TRUNCATION", "real truncated to intg", loc("prog.f", 4, 9), unit="P"),
    result("MSG_COMMON_UNDEFINED", "Common block BLK never defined", loc("prog.f", 1), file=""),
], {"executionSuccessful": True})
