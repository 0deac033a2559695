#!/usr/bin/env python3
# Writes expected.out of this case: the rules from the identifier table in
# base/message_ids.h (so that a new row needs no hand edit here), and the four
# results of prog.f written out by hand below. Run it from this folder.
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


def loc(line, col=None):
    region = {"startLine": line}
    if col:
        region["startColumn"] = col
    return {"physicalLocation": {"artifactLocation": {"uri": "prog.f"}, "region": region}}


def result(code, text, where, related=()):
    r = {"ruleId": rows[index[code]][1], "ruleIndex": index[code], "level": "warning",
         "message": {"text": text}, "locations": [where]}
    if related:
        r["relatedLocations"] = [dict(place, id=i, message={"text": t})
                                 for i, (place, t) in enumerate(related, 1)]
    return r


results = [
    result("MSG_TRUNCATION", "real truncated to intg", loc(3, 9)),
    result("MSG_SET_UNUSED", "Variables set but never used in module P: I", loc(1)),
    result("MSG_ARG_COUNT",
           "Subprogram S: varying number of arguments: Defined with 3 arguments in module S",
           loc(5), [(loc(2), "Invoked with 2 arguments in module P")]),
    result("MSG_ARG_TYPE",
           "Subprogram S: argument data type mismatch at position 2: Dummy type real in module S",
           loc(5), [(loc(2), "Actual type intg in module P")]),
]
log = {
    "$schema": "https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/sarif-schema-2.1.0.json",
    "version": "2.1.0",
    "runs": [{
        "tool": {"driver": {"name": "KORVANE", "version": "2.5", "rules": [
            {"id": r[1], "shortDescription": {"text": r[3]}, "defaultConfiguration": {"level": r[2]}}
            for r in rows]}},
        "invocations": [{"executionSuccessful": True}],
        "results": results}]}
with open(os.path.join(here, 'expected.out'), 'w') as out:
    out.write(json.dumps(log, indent=2, ensure_ascii=False) + '\n')
