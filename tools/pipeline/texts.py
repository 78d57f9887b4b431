"""The characters the game can draw: every text of its tables, scenes and settings, and of the
string literals in its C++ code (the item, hint and stage tables live there), plus printable ASCII
for numbers, names and anything typed at run time. The shipped fonts are cut to these."""
import json
import re

# The folders of the game's C++ code, beside assets/.
CODE_FOLDERS = ("app", "engine", "core", "screens", "sound", "text", "stages", "special", "ads", "run")
ASCII = {chr(c) for c in range(0x20, 0x7F)}

_COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\'', re.S)


def json_strings(value):
    """Every string value in a JSON document (not the keys: those are names, never drawn)."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from json_strings(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from json_strings(item)


def code_strings(source):
    """The contents of the string literals of a C++ file, its comments skipped."""
    for match in _COMMENT_OR_LITERAL.finditer(source):
        if match.group(1) is not None:
            yield match.group(1)


def text_sources(src):
    """The files whose texts the game draws: (path, kind) with kind "json" or "code"."""
    for folder in ("text", "scenes", "settings"):
        for path in sorted((src / folder).rglob("*.json")):
            yield path, "json"
    for folder in CODE_FOLDERS:
        for path in sorted((src.parent / folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                yield path, "code"


def characters(src):
    """{character: the first file that uses it}, for every character the game may draw."""
    used = dict.fromkeys(sorted(ASCII), "printable ASCII")
    for path, kind in text_sources(src):
        text = path.read_text(encoding="utf-8")
        strings = json_strings(json.loads(text)) if kind == "json" else code_strings(text)
        for string in strings:
            for ch in string:
                if ch.isprintable() and ch not in used:
                    used[ch] = str(path)
    return used
