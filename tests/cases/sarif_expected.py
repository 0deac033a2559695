# Shared by the make_expected.py scripts of the SARIF cases: the rules of the log,
# read from the identifier table in base/message_ids.h (so that a new row needs no
# hand edit in the cases), and the shapes of a location, a result and the whole log.
# Each case writes its results and its invocation out by hand.
import json
import os
import re

_root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../..')
_src = open(os.path.join(_root, 'base/message_ids.h')).read()
_body = _src[_src.index('#define MESSAGE_LIST(X)'):_src.index('enum MessageId')]
_body = re.sub(r'/\*.*?\*/', '', _body.replace('\\\n', '\n'), flags=re.S)
rows = []  # (code, identifier, level, text)
for m in re.finditer(r'X\((MSG_\w+),\s*"([^"]*)",\s*(FSEV_\w+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)', _body):
    text = ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(4)))
    rows.append((m.group(1), m.group(2), 'error' if m.group(3) == 'FSEV_ERROR' else 'warning', text))
index = {r[0]: i for i, r in enumerate(rows)}


def loc(uri, line=None, col=None):
    physical = {"artifactLocation": {"uri": uri}}
    if line:
        physical["region"] = {"startLine": line}
        if col:
            physical["region"]["startColumn"] = col
    return {"physicalLocation": physical}


def result(code, text, where, related=(), level="warning"):
    r = {"ruleId": rows[index[code]][1], "ruleIndex": index[code], "level": level,
         "message": {"text": text}, "locations": [where]}
    if related:
        r["relatedLocations"] = [dict(place, id=i, message={"text": t})
                                 for i, (place, t) in enumerate(related, 1)]
    return r


def rules():
    return [{"id": r[1], "shortDescription": {"text": r[3]}, "defaultConfiguration": {"level": r[2]}}
            for r in rows]


def write(here, results, invocation):
    log = {
        "$schema": "https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/sarif-schema-2.1.0.json",
        "version": "2.1.0",
        "runs": [{
            "tool": {"driver": {"name": "KORVANE", "version": "2.5", "rules": rules()}},
            "invocations": [invocation],
            "results": results,
            "columnKind": "unicodeCodePoints"}]}
    with open(os.path.join(here, 'expected.out'), 'w') as out:
        out.write(json.dumps(log, indent=2, ensure_ascii=False) + '\n')
