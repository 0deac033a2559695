#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table, the one
# result of inc.f, and the four inputs that could not be read, as notifications of an
# invocation that did not succeed. Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import index, loc, result, rows, write  # noqa: E402


def failed(code, text, where):
    return {"level": "error", "message": {"text": text},
            "associatedRule": {"id": rows[index[code]][1], "index": index[code]},
            "locations": [where]}


results = [result("MSG_TRUNCATION", "real truncated to intg", loc("inc.f", 3, 9), unit="P")]
write(here, results, {"executionSuccessful": False, "toolExecutionNotifications": [
    failed("MSG_FILE_NOT_FOUND", "Cannot open file nosuch.f", loc("nosuch.f")),
    failed("MSG_FILE_NOT_FOUND", "Cannot open file src.f", loc("src.f")),
    failed("MSG_INCLUDE_NOT_FOUND", "error opening include file nosuch.h", loc("inc.f", 2)),
    failed("MSG_PROJECT_UNREADABLE", "Cannot open project file gone.prj", loc("gone.prj")),
]})
