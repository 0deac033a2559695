#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table, and the two
# findings of prog.f, whose lines hold a two-byte UTF-8 character (and line 4 a tab
# first). The text report places them at columns 16 and 31; SARIF counts characters,
# each of them one: columns 15 and 23. Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import loc, result, write  # noqa: E402

write(here, [
    result("MSG_MISMATCH_EXPR", "type mismatch in expression", loc("prog.f", 3, 15), unit="P", level="error"),
    result("MSG_MISMATCH_EXPR", "type mismatch in expression", loc("prog.f", 4, 23), unit="P", level="error"),
], {"executionSuccessful": True})
