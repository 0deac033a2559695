#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table, the two
# findings of x%41.f written out by hand, and the failed invocation of the truncated
# project file read after it, at the line where its reading stopped. Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import index, loc, result, write  # noqa: E402

# The percent sign of the file name is itself percent-encoded in the URI.
results = [
    result("MSG_TRUNCATION", "real truncated to intg", loc("x%2541.f", 2, 9), unit="P",
           file="x%41.f"),
    result("MSG_SET_UNUSED", "Variables set but never used in module P: I", loc("x%2541.f", 1),
           file="x%41.f"),
]
write(here, results, {"executionSuccessful": False, "toolExecutionNotifications": [
    {"level": "error", "message": {"text": "Oops-- error reading project file at line 7"},
     "associatedRule": {"id": "project-read-error", "index": index["MSG_FATAL_PROJECT_READ"]},
     "locations": [loc("bad.prj", 7)]}]})
