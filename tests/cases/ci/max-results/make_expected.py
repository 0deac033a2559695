#!/usr/bin/env python3
# Writes expected.sarif.out of this folder's sarif variant: the rules from the identifier table, the first of
# the three findings of prog.f, and the notification of the two left out by
# --max-results=1. Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import loc, result, write  # noqa: E402

write(here, [result("MSG_TRUNCATION", "real truncated to intg", loc("prog.f", 3, 9), unit="P")],
      {"executionSuccessful": True, "toolExecutionNotifications": [
          {"level": "warning", "message": {"text": "2 findings left out by --max-results=1"}}]},
      name='expected.sarif.out')
