# Shared by the make_expected.py scripts of the SARIF cases: the rules of the log,
# read from the identifier table in base/messages.h, the plain-word texts in
# base/rule_texts.cpp and the kinds off by default in base/rules.cpp (so that a new
# row needs no hand edit in the cases), the shapes of a location, a result and the
# whole log, and the fingerprint of a result as the README defines it. Each case writes its results and its invocation out by hand.
import json
import os
import re

_root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../..')
_src = open(os.path.join(_root, 'base/messages.h')).read()
_body = _src[_src.index('#define MESSAGE_LIST(X)'):_src.index('enum MessageId')]
_body = re.sub(r'/\*.*?\*/', '', _body.replace('\\\n', '\n'), flags=re.S)
rows = []  # (code, identifier, level, text)
for m in re.finditer(r'X\((MSG_\w+),\s*"([^"]*)",\s*(FSEV_\w+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)', _body):
    text = ''.join(re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(4)))
    # A rule's description is its printed text with white space runs as one blank.
    text = ' '.join(text.encode().decode('unicode_escape').split())
    rows.append((m.group(1), m.group(2), 'error' if m.group(3) == 'FSEV_ERROR' else 'warning', text))
index = {r[0]: i for i, r in enumerate(rows)}
_texts = open(os.path.join(_root, 'base/rule_texts.cpp')).read()
texts = {m.group(1): (m.group(2), m.group(3)) for m in re.finditer(
    r'\{(MSG_\w+),\s*"((?:[^"\\]|\\.)*)",\s*"((?:[^"\\]|\\.)*)"\}', _texts)}
# The kinds off by default, from the list in base/rules.cpp.
_rules_src = open(os.path.join(_root, 'base/rules.cpp')).read()
default_off = set(re.findall(r'MSG_\w+', re.search(r'default_off\{([^}]*)\}', _rules_src).group(1)))
INFORMATION_URI = "https://korvane.invalid/"


def plain(text):
    return text.replace('%s', '...').replace('%u', 'N').replace('%d', 'N')


def fingerprint(ident, file, text, unit=None):
    """FNV-1a, 64 bits, over the identifier, the own file, the program unit of a located
    message (unit None for the other findings, whose text names their module) and the
    text, each closed by a zero byte."""
    h = 14695981039346656037
    for part in (ident, file) + (() if unit is None else (unit,)) + (text,):
        for b in part.encode('utf-8') + b'\0':
            h = ((h ^ b) * 1099511628211) % 2**64
    return h


_seen = {}


def loc(uri, line=None, col=None):
    physical = {"artifactLocation": {"uri": uri}}
    if line:
        physical["region"] = {"startLine": line}
        if col:
            physical["region"]["startColumn"] = col
    return {"physicalLocation": physical}


def _uri_file(where):
    return where["physicalLocation"]["artifactLocation"]["uri"]


def result(code, text, where, related=(), level="warning", file=None, extra=None, unit=None):
    """file: the finding's own file name when its URI spells it otherwise ("" for none);
    extra: the properties that follow, in their order (suppressions, baselineState);
    unit: for a located message, the program unit it is found in."""
    ident = rows[index[code]][1]
    h = fingerprint(ident, file if file is not None else _uri_file(where), text, unit)
    _seen[h] = _seen.get(h, 0) + 1
    r = {"ruleId": ident, "ruleIndex": index[code], "level": level,
         "message": {"text": text}, "locations": [where],
         "partialFingerprints": {"korvaneFindingHash/v1": "%016x:%d" % (h, _seen[h])}}
    if related:
        r["relatedLocations"] = [dict(place, id=i, message={"text": t})
                                 for i, (place, t) in enumerate(related, 1)]
    r.update(extra or {})
    return r


def _name(ident):
    name = ''.join(w[:1].upper() + w[1:] for w in ident.split('-'))
    return name if '-' in ident else name + 'Message'


def rules():
    out = []
    for code, ident, level, text in rows:
        title, description = texts.get(code, (plain(text), plain(text)))
        help_text = '%s The message reads: "%s". Default level: %s.' % (description, plain(text), level)
        out.append({"id": ident, "name": _name(ident), "shortDescription": {"text": title},
                    "fullDescription": {"text": description}, "help": {"text": help_text},
                    "defaultConfiguration": {"level": level}})
        if code in default_off:
            out[-1]["defaultConfiguration"]["enabled"] = False
    return out


def write(here, results, invocation, name='expected.out'):
    log = {
        "$schema": "https://docs.oasis-open.org/sarif/sarif/v2.1.0/errata01/os/schemas/sarif-schema-2.1.0.json",
        "version": "2.1.0",
        "runs": [{
            "tool": {"driver": {"name": "KORVANE", "version": "2.5",
                                "informationUri": INFORMATION_URI, "rules": rules()}},
            "invocations": [invocation],
            "results": results,
            "columnKind": "unicodeCodePoints"}]}
    with open(os.path.join(here, name), 'w') as out:
        out.write(json.dumps(log, indent=2, ensure_ascii=False) + '\n')
