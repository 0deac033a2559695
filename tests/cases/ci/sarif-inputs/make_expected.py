#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table, the one
# result of inc.f, and the four inputs that could not be read, as notifications of an
# invocation that did not succeed. Run it from any folder.
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '../..'))
from sarif_expected import loc, result, write  # noqa: E402


def failed(ident, text, where):
    return {"level": "error", "message": {"text": text}, "descriptor": {"id": ident},
            "locations": [where]}


results = [result("MSG_TRUNCATION", "real truncated to intg", loc("inc.f", 3, 9))]
write(here, results, {"executionSuccessful": False, "toolExecutionNotifications": [
    failed("file-not-found", "Cannot open file nosuch.f", loc("nosuch.f")),
    failed("file-not-found", "Cannot open file src.f", loc("src.f")),
    failed("include-not-found", "error opening include file nosuch.h", loc("inc.f", 2)),
    failed("project-unreadable", "Cannot open project file gone.prj", loc("gone.prj")),
]})
