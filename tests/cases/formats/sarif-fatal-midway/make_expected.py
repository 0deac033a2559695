#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table in
# base/message_ids.h, the two findings of x%41.f written out by hand, and the
# failed invocation of the truncated project file read after it. Run it from this folder.
import json
import os
import re

here = os.path.dirname(os.path.abspath(__file__))
src = open(os.path.join(here, '../../../../base/message_ids.h')).read()
body = src[src.index('#define MESSAGE_LIST(X)'):src.index('enum MessageId')]
body = re.sub(r'/\*.*?\*/', '', body.replace('\\\n', '\n'), flags=re.S)
rows = []
for m in re.finditer(r'X\((MSG_\w+),\s*"([^"]*)",\s*(FSEV_\w+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)', body):
    text = ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(4)))
    rows.append((m.group(1), m.group(2), 'error' if m.group(3) == 'FSEV_ERROR' else 'warning', text))
index = {r[0]: i for i, r in enumerate(rows)}


def result(code, text, region):
    # The percent sign of the file name is itself percent-encoded in the URI.
    where = {"physicalLocation": {"artifactLocation": {"uri": "x%2541.f"}, "region": region}}
    return {"ruleId": rows[index[code]][1], "ruleIndex": index[code], "level": "warning",
            "message": {"text": text}, "locations": [where]}


results = [
    result("MSG_TRUNCATION", "real truncated to intg", {"startLine": 2, "startColumn": 9}),
    result("MSG_SET_UNUSED", "Variables set but never used in module P: I", {"startLine": 1}),
]
log = {
    "$schema": "https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/sarif-schema-2.1.0.json",
    "version": "2.1.0",
    "runs": [{
        "tool": {"driver": {"name": "KORVANE", "version": "2.5", "rules": [
            {"id": r[1], "shortDescription": {"text": r[3]}, "defaultConfiguration": {"level": r[2]}}
            for r in rows]}},
        "invocations": [{"executionSuccessful": False, "toolExecutionNotifications": [
            {"level": "error", "message": {"text": "Oops-- error reading project file at line 7"}}]}],
        "results": results}]}
with open(os.path.join(here, 'expected.out'), 'w') as out:
    out.write(json.dumps(log, indent=2, ensure_ascii=False) + '\n')
