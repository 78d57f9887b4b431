#!/usr/bin/env python3
"""Checks that every asset the game's code and scene files refer to is in the built assets.

Usage: check_asset_refs.py --assets <build>/assets [--source <repository>]

Prints each missing asset with the file:line that refers to it, then "N references checked, M
missing". Exit code 0 when nothing is missing, 1 when something is, 2 when the code builds asset
names in a way this checker cannot follow (a prefix that FAMILIES does not know, a sound table it
cannot read) or a data file is not valid JSON.

What counts as a reference:
- in the C++ of the game folders, a string literal that is an asset path (it starts with one of
  ROOTS, after an optional "/"), a picture handed to a picture call, a sound effect's key or a
  tune's name, or a scene's name; a literal that is only the start of a name (joined with "+",
  ending in "/", or a PATH_ constant) is expanded by its entry in FAMILIES;
- every entry of the sound-effect table in sound/SoundControl.cpp;
- in the scene, prefab and settings files, every string that is an asset path, every value of a
  picture field (the fields that components declare as Sprite) and every prefab's name.
"""
import argparse
import bisect
import json
import pathlib
import re
import sys
from dataclasses import dataclass

GAME_FOLDERS = ("core", "screens", "sound", "text", "stages", "special", "ads", "run", "app")
# Components that declare picture fields live here too (the engine's Image has "sprite").
FIELD_FOLDERS = GAME_FOLDERS + ("engine",)
# The JSON under assets/ that can name assets; the text tables hold only words.
DATA_FOLDERS = ("scenes", "settings")

# The top folders of the built assets and the extension a path without one gets: pictures load as
# <path>.png, sounds and tunes as .ogg, the map as .tmx; fonts and data files are named in full.
ROOTS = {"newimages": ".png", "ui": ".png", "stage": ".png", "share": ".png", "_shared": ".png",
         "Sound": ".ogg", "Audio": ".ogg", "Levels": ".tmx", "scenes": ".json",
         "fonts": None, "settings": None, "text": None}

SOUND_TABLE_FILE = "sound/SoundControl.cpp"
SOUND_CONSTANTS_FILE = "sound/SEConst.h"
MUSIC_FOLDER = "Audio/BGM"

# Calls whose string arguments name: a picture (the house ads' helper, Sprite{...},
# setSprite({...})), a sound effect of the table, a tune, a scene.
PICTURE_CALLS = {"picture", "Sprite", "setSprite"}
EFFECT_CALLS = {"playSE", "playDelayedSE"}
TUNE_CALLS = {"Play", "playMusic"}
SCENE_CALLS = {"loadScene", "loadSceneNow", "loadSceneAsync"}

SOUND_KEY = re.compile(r"s_\w+ ?")          # effect keys (six end in a blank) and some tunes
STAGE_SCENE = re.compile(r"stage\d+(-\d+)?")  # a stage's scene, or one of its rooms
SCENE_CONSTANT = re.compile(r"(?!KEY_)(?:SCENE_\w+|\w+_SCENE)")  # not a store key like KEY_CLEARED_SCENE

REGULAR_STAGES = range(1, 25)  # stage 25 is the special stage, scene "sp"
END_IMAGES = range(1, 13)      # clear and game-over pictures CL1..CL12, GO1..GO12
SHARE_LANGUAGES = ("", "_EN", "_KO", "_CN")


class Unfollowable(Exception):
    """The code names assets in a way this checker cannot expand."""


@dataclass(frozen=True)
class Ref:
    where: str          # "file:line"
    target: str | None  # path under the built assets ("/"-ended for a folder); None: cannot resolve
    what: str           # how the referrer names it
    why: str = ""       # for an unresolvable reference, what is wrong


@dataclass(frozen=True)
class Literal:
    value: str
    file: str
    line: int
    category: str       # "path", "picture", "effect", "tune", "sound" (effect or tune), "scene"
    prefix: bool        # only the start of a name
    constant: str       # the constant it initialises, if any

    @property
    def where(self):
        return f"{self.file}:{self.line}"


# ---- resolving names ----

def is_asset_path(text):
    rel = text.lstrip("/")
    return "/" in rel and rel.split("/", 1)[0] in ROOTS


def asset_file(text):
    """The file of an asset path, as the game resolves it ("a/b" -> "a/b.png" for a picture)."""
    rel = text.lstrip("/")
    extension = ROOTS[rel.split("/", 1)[0]]
    return rel if not extension or rel.endswith(extension) else rel + extension


def picture_file(text):
    rel = text.lstrip("/")
    return rel if rel.endswith(".png") else rel + ".png"


def tune_file(name):
    return f"{MUSIC_FOLDER}/{name}.ogg"


def scene_file(name):
    return f"scenes/{name}.json"


# ---- reading C++ ----

TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|^[ \t]*#[^\n]*|R"([^(\s]*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"'
                   r"|'(?:[^'\\\n]|\\.)*'", re.S | re.M)
ESCAPE = re.compile(r"\\(.)")
CONSTANT_BEFORE = re.compile(r"\b([A-Za-z_]\w*)\s*(?:=|\{)\s*$")
# The function a literal is an argument of: name( ..., or name{ (a Sprite), or name({ (setSprite).
CALL_BEFORE = re.compile(r"([A-Za-z_]\w*)\s*(?:\(\s*\{?|\{)\s*(?:[^;(){}]*,\s*)?$")
# A name continued by "+" or ".append(": the constant is only the start of what the code builds.
JOINED_NAME = re.compile(r"\b([A-Za-z_]\w*)\s*\)?\s*(?:\+(?![+=])|\.append\()")


def line_starts(text):
    return [0] + [i + 1 for i, c in enumerate(text) if c == "\n"]


def line_of(starts, offset):
    return bisect.bisect_right(starts, offset)


def scan_cpp(text):
    """The text with comments, character literals and preprocessor lines blanked and the insides of
    string literals masked (offsets and lines kept), and the string literals as (value, start, end)."""
    code = list(text)
    literals = []

    def mask(begin, stop, fill):
        for i in range(begin, stop):
            if code[i] != "\n":
                code[i] = fill

    for m in TOKEN.finditer(text):
        raw, quoted = m.group(2), m.group(3)
        if raw is None and quoted is None:
            mask(m.start(), m.end(), " ")
            continue
        value = raw if quoted is None else ESCAPE.sub(lambda e: {"n": "\n", "t": "\t"}.get(e[1], e[1]), quoted)
        literals.append((value, m.start(), m.end()))
        mask(m.start() + 1, m.end() - 1, "_")
    return "".join(code), literals


def is_joined(code, start, end):
    before = code[:start].rstrip()
    after = code[end:end + 40].lstrip()
    if after.startswith(")"):
        after = after[1:].lstrip()
    return (before.endswith("+") and not before.endswith("++")) or \
        (after.startswith("+") and not after.startswith(("++", "+="))) or after.startswith(".append(")


def categorise(value, constant, call):
    if is_asset_path(value):
        return "path"
    if call in PICTURE_CALLS:
        return "picture"
    if call in SCENE_CALLS or SCENE_CONSTANT.fullmatch(constant) or STAGE_SCENE.fullmatch(value):
        return "scene"
    if call in EFFECT_CALLS:
        return "effect"
    if call in TUNE_CALLS or "BGM" in constant:
        return "tune"
    if SOUND_KEY.fullmatch(value):
        return "sound"
    return None


def read_literals(root, folders):
    """Every literal of the game's C++ that names an asset, a sound or a scene, and every literal that
    initialises a named constant (category None unless it names one of those)."""
    found, joined = [], set()
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8")
            code, literals = scan_cpp(text)
            joined |= set(JOINED_NAME.findall(code))
            starts = line_starts(text)
            rel = path.relative_to(root).as_posix()
            for value, start, end in literals:
                if not value:
                    continue
                before = code[max(0, start - 300):start]
                constant = m.group(1) if (m := CONSTANT_BEFORE.search(before)) else ""
                call = m.group(1) if (m := CALL_BEFORE.search(before)) else ""
                category = categorise(value, constant, call)
                if category or constant:
                    prefix = (is_joined(code, start, end) or constant.startswith("PATH_")
                              or (category == "path" and value.endswith("/")))
                    found.append(Literal(value, rel, line_of(starts, start), category, prefix, constant))
    # a constant that the code joins with "+" anywhere is a prefix too
    return [Literal(lit.value, lit.file, lit.line, lit.category, True, lit.constant)
            if lit.constant in joined and not lit.prefix else lit for lit in found]


# ---- the sound-effect table ----

def read_sound_table(root, literals):
    """Effect key -> (file under the built assets, where the table lists it)."""
    table_path = root / SOUND_TABLE_FILE
    if not table_path.exists():
        return {}
    text = table_path.read_text(encoding="utf-8")
    code, _ = scan_cpp(text)
    starts = line_starts(text)
    values = {(lit.file, lit.constant): lit.value for lit in literals if lit.constant}
    path_constants = {lit.constant: lit.value for lit in literals if lit.constant.startswith("PATH_")}
    folders = dict(re.findall(r"\b(\w+)\s*=\s*Const::(\w+)\s*;", code))
    table = {}
    for m in re.finditer(r"\{\s*SEConst::(\w+)\s*,\s*(\w+)\s*\}", code):
        where = f"{SOUND_TABLE_FILE}:{line_of(starts, m.start())}"
        key = values.get((SOUND_CONSTANTS_FILE, m.group(1)))
        folder = path_constants.get(folders.get(m.group(2), ""))
        if key is None or folder is None:
            raise Unfollowable(f"{where}: cannot tell the key or folder of SEConst::{m.group(1)} "
                               f"in folder {m.group(2)}")
        table[key] = (folder + key.rstrip(" ") + ".ogg", where)
    return table


# ---- prefix families ----
# Each family says what the code appends to a prefix, so that every name it can build is checked.
# A prefix that is not here stops the check: add its family rather than leave its names unchecked.

def popup_items(prefix, lit, ctx):
    """PATH_POP_ITEM + an item identifier (ItemManager::getItemPopup): every POP_ITEM_ constant
    of the text tables, the language variants of items 18 and 32 included."""
    items = [i for i in ctx.literals if i.constant.startswith("POP_ITEM_") and i.file.startswith("text/")]
    if not items:
        raise Unfollowable(f"{lit.where}: \"{prefix}\" joins item identifiers, but text/ has no POP_ITEM_ constant")
    return [Ref(i.where, picture_file(prefix + i.value), f'"{prefix}" + {i.constant}') for i in items]


def numbered(suffixes):
    """A prefix followed by a number (ClearManager::clearImagePath, GameOverManager::gameOverImagePath)."""
    def expand(prefix, lit, ctx):
        return [Ref(lit.where, picture_file(prefix + s), f'"{prefix}" + "{s}"') for s in suffixes]
    return expand


def share_pictures(prefix, lit, ctx):
    """SocialManager::sharePicture: the language's suffix and ".png"."""
    return [Ref(lit.where, picture_file(f"{prefix}{s}.png"), f'"{prefix}" + "{s}.png"') for s in SHARE_LANGUAGES]


def effect_folder(prefix, lit, ctx):
    """A sound folder: its sounds are the table's entries, each checked where the table lists it."""
    if not any(file.startswith(prefix) for file, _ in ctx.table.values()):
        raise Unfollowable(f"{lit.where}: \"{prefix}\" is a sound folder, but {SOUND_TABLE_FILE} lists "
                           "no sound in it (cannot read the table?)")
    return []


def music_folder(prefix, lit, ctx):
    """BgmManager loads every tune of the folder; the tunes are checked where they are named."""
    return [Ref(lit.where, prefix.rstrip("/") + "/", f'"{prefix}" (folder)')]


def map_file(prefix, lit, ctx):
    """The dungeon map, read as TMX."""
    return [Ref(lit.where, prefix + ".tmx", f'"{prefix}" + ".tmx"')]


def clear_jingles(prefix, lit, ctx):
    """ClearManager::clearSoundName: "s_cl" + the clear number; 6, 7 and 11 share "s_cl6_7_11"."""
    return [effect_ref(lit.where, f"{prefix}{n}", f'"{prefix}" + {n}', ctx.table)
            for n in END_IMAGES if n not in (6, 7, 11)]


def stage_scenes(prefix, lit, ctx):
    """ScreenFader: SCENE_STAGE + the stage number of a regular stage."""
    return [Ref(lit.where, scene_file(f"{prefix}{n}"), f'"{prefix}" + {n}') for n in REGULAR_STAGES]


FAMILIES = {
    ("path", "newimages/popitem/"): popup_items,
    ("path", "newimages/endimage/CL"): numbered([str(n) for n in END_IMAGES] + ["12_CN"]),
    ("path", "newimages/endimage/GO"): numbered([str(n) for n in END_IMAGES]),
    ("path", "/share/safe"): share_pictures,
    ("path", "/share/out"): share_pictures,
    ("path", "Sound/SE/stage/"): effect_folder,
    ("path", "Sound/SE/anime/"): effect_folder,
    ("path", MUSIC_FOLDER): music_folder,
    ("path", "Levels/map"): map_file,
    ("sound", "s_cl"): clear_jingles,
    ("scene", "stage"): stage_scenes,
}


@dataclass
class Context:
    literals: list
    table: dict


def effect_ref(where, key, what, table):
    if key in table:
        return Ref(where, table[key][0], what)
    return Ref(where, None, what, f'"{key}" is no effect of the sound table in {SOUND_TABLE_FILE}')


def literal_refs(lit, ctx):
    family = FAMILIES.get((lit.category, lit.value))
    if family:
        return family(lit.value, lit, ctx)
    if lit.prefix:
        raise Unfollowable(f'{lit.where}: "{lit.value}" is the start of {lit.category} names that this '
                           "checker cannot expand; add its family to FAMILIES in tools/check_asset_refs.py")
    what = f'"{lit.value}"'
    if lit.category == "path":
        return [Ref(lit.where, asset_file(lit.value), what)]
    if lit.category == "picture":
        return [Ref(lit.where, picture_file(lit.value), what)]
    if lit.category == "scene":
        return [Ref(lit.where, scene_file(lit.value), f"scene {what}")]
    if lit.category == "tune":
        return [Ref(lit.where, tune_file(lit.value), f"tune {what}")]
    if lit.category == "effect" or lit.value in ctx.table:
        return [effect_ref(lit.where, lit.value, f"sound {what}", ctx.table)]
    return [Ref(lit.where, tune_file(lit.value), f"sound {what}, not in the effect table, so a tune")]


def code_refs(root):
    literals = read_literals(root, GAME_FOLDERS)
    ctx = Context(literals, read_sound_table(root, literals))
    literals = [lit for lit in literals if lit.category]
    refs = [Ref(where, file, f'effect "{key}"') for key, (file, where) in ctx.table.items()]
    problems = []
    for lit in literals:
        try:
            refs += literal_refs(lit, ctx)
        except Unfollowable as e:
            problems.append(str(e))
    if problems:
        raise Unfollowable("\n".join(problems))
    return refs


# ---- reading the scene and data files ----

SPRITE_MEMBERS = re.compile(r"\b(?:std::vector<\s*)?(?:engine::)?Sprite\s*>?\s+(\w+(?:\s*,\s*\w+)*)\s*;")
FIELD = re.compile(r'\.field\(\s*"(\w+)"\s*,\s*&\w+::(\w+)\s*\)')


def picture_fields(root):
    """The scene fields that hold pictures: those bound to members declared as Sprite."""
    members, bindings = set(), []
    for folder in FIELD_FOLDERS:
        for path in (root / folder).rglob("*"):
            if path.suffix in (".cpp", ".h") and path.is_file():
                code = scan_cpp(path.read_text(encoding="utf-8"))[0]
                for names in SPRITE_MEMBERS.findall(code):
                    members |= {n.strip() for n in names.split(",")}
                bindings += FIELD.findall(path.read_text(encoding="utf-8"))
    return {"sprite"} | {field for field, member in bindings if member in members}


WS = re.compile(r"\s*")
SCALAR = re.compile(r"-?(?:0|[1-9]\d*)(?:\.\d+)?(?:[eE][-+]?\d+)?|true|false|null")


def json_strings(text):
    """(field name, string, offset) for every string value; a list's items carry the list's field."""
    out = []

    def value(i, key):
        i = WS.match(text, i).end()
        c = text[i:i + 1]
        if c in ("{", "["):
            close = "}" if c == "{" else "]"
            i = WS.match(text, i + 1).end()
            if text[i:i + 1] == close:
                return i + 1
            while True:
                name = key
                if c == "{":
                    if text[i:i + 1] != '"':
                        raise ValueError(i, "expected a field name")
                    name, i = json.decoder.scanstring(text, i + 1)
                    i = WS.match(text, i).end()
                    if text[i:i + 1] != ":":
                        raise ValueError(i, "expected ':'")
                    i += 1
                i = WS.match(text, value(i, name)).end()
                if text[i:i + 1] == ",":
                    i = WS.match(text, i + 1).end()
                elif text[i:i + 1] == close:
                    return i + 1
                else:
                    raise ValueError(i, f"expected ',' or '{close}'")
        if c == '"':
            s, end = json.decoder.scanstring(text, i + 1)
            out.append((key, s, i))
            return end
        m = SCALAR.match(text, i)
        if not m:
            raise ValueError(i, "expected a value")
        return m.end()

    end = WS.match(text, value(0, None)).end()
    if end != len(text):
        raise ValueError(end, "text after the value")
    return out


def data_refs(root, fields):
    refs, problems = [], []
    for folder in DATA_FOLDERS:
        for path in sorted((root / "assets" / folder).rglob("*.json")):
            rel = path.relative_to(root).as_posix()
            text = path.read_text(encoding="utf-8")
            starts = line_starts(text)
            try:
                strings = json_strings(text)
            except ValueError as e:
                offset, reason = e.args
                problems.append(f"{rel}:{line_of(starts, offset)}: not valid JSON: {reason}")
                continue
            for key, s, offset in strings:
                where = f"{rel}:{line_of(starts, offset)}"
                if key == "prefab":
                    refs.append(Ref(where, f"scenes/prefabs/{s}.json", f'prefab "{s}"'))
                elif key in fields and s:
                    refs.append(Ref(where, picture_file(s), f'"{key}": "{s}"'))
                elif is_asset_path(s):
                    refs.append(Ref(where, asset_file(s), f'"{key}": "{s}"'))
    if problems:
        raise Unfollowable("\n".join(problems))
    return refs


# ---- checking ----

def collect(root):
    """Every reference of the code and the data files under the repository root."""
    refs = code_refs(root) + data_refs(root, picture_fields(root))
    return list(dict.fromkeys(refs))


def present(assets, target):
    if target is None:
        return False
    path = assets / target
    return path.is_dir() if target.endswith("/") else path.is_file()


def natural(text):
    """A sort key that puts "stage2" before "stage10"."""
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", text)]


def missing(refs, assets):
    def order(ref):
        file, _, line = ref.where.rpartition(":")
        return file, int(line), natural(ref.target or "")
    return sorted((r for r in refs if not present(assets, r.target)), key=order)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", required=True, help="the built asset folder")
    ap.add_argument("--source", default=str(pathlib.Path(__file__).resolve().parents[1]),
                    help="the repository (default: the one holding this script)")
    ap.add_argument("--pending", help="a list of assets still to be made (one path a line, # comments): "
                    "their absence is reported but allowed, and an entry that exists fails, so the list "
                    "only shrinks")
    args = ap.parse_args(argv)
    pending = set()
    if args.pending:
        for raw in pathlib.Path(args.pending).read_text().splitlines():
            line = raw.split("#", 1)[0].strip()
            if line:
                pending.add(line)
    try:
        refs = collect(pathlib.Path(args.source))
    except Unfollowable as e:
        print(e, file=sys.stderr)
        return 2
    assets = pathlib.Path(args.assets)
    lacking = [r for r in missing(refs, assets) if r.target not in pending]
    made = sorted(p for p in pending if present(assets, p))
    for r in lacking:
        print(f"{r.where}: missing {r.target} ({r.what})" if r.target else f"{r.where}: {r.why} ({r.what})")
    for path in made:
        print(f"{args.pending}: {path} exists now: take it off the pending list")
    summary = f"{len(refs)} references checked, {len(lacking)} missing"
    print(summary + (f", {len(pending) - len(made)} pending" if args.pending else ""))
    return 1 if lacking or made else 0


if __name__ == "__main__":
    sys.exit(main())
