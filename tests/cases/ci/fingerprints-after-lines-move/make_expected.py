#!/usr/bin/env python3
# Writes expected.out of this case: the program of sarif-placeless with two comment
# lines before it. Every finding is two lines further down, and keeps the fingerprint
# it has there (lines take no part in it). Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import loc, result, write  # noqa: E402

write(here, [
    result("MSG_TRUNCATION", "real truncated to intg", loc("prog.f", 5, 9), unit="P"),
    result("MSG_TRUNCATION", "real truncated to intg", loc("prog.f", 6, 9), unit="P"),
    result("MSG_COMMON_UNDEFINED", "Common block BLK never defined", loc("prog.f", 1), file=""),
], {"executionSuccessful": True})
