#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table, and the one
# result of prog.f, whose line 2 begins with a tab: SARIF counts the tab as one
# character, so the "=" that the text report and the gcc line place at column 11 is
# at column 4. Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import loc, result, write  # noqa: E402

write(here, [result("MSG_TRUNCATION", "real truncated to intg", loc("prog.f", 2, 4), unit="P")],
      {"executionSuccessful": True})
