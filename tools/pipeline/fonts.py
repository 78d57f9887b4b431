"""Cutting the shipped fonts to the characters the game draws, and proving nothing went missing.

A collection (.ttc) keeps its first faces, in their order, so the face numbers the game picks
by language (Japanese 0, Korean 1, simplified Chinese 2) still name the same faces. Its faces share
one table of outlines; every face is cut to the same glyphs, the ones any face needs, so that the
cut faces still share theirs instead of each carrying its own copy.

The game lays out its texts in horizontal lines: only the shaping features applied there are kept,
and the tables of vertical writing go."""
import os

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


# What the text shaper applies by default to a horizontal line: ligatures, kerning, marks, the
# language's own forms, fractions, and the Hangul jamo's joining forms.
HORIZONTAL_FEATURES = ["rvrn", "ccmp", "locl", "mark", "mkmk", "rlig", "calt", "clig", "curs", "dist", "kern",
                       "liga", "rclt", "ltra", "ltrm", "frac", "numr", "dnom", "ljmo", "vjmo", "tjmo"]
VERTICAL_TABLES = ["vhea", "vmtx", "VORG"]


def _options():
    options = subset.Options()
    options.name_IDs = ["*"]  # keep the family names: pictures and the licence name the faces
    options.name_languages = ["*"]
    options.layout_features = HORIZONTAL_FEATURES
    options.drop_tables += VERTICAL_TABLES
    options.notdef_outline = True
    options.ignore_missing_unicodes = True  # checked below, against the faces the game draws with
    return options


def _cut(font, characters, glyphs=()):
    """Cuts `font` to the glyphs of `characters` and those of `glyphs` that it has."""
    subsetter = subset.Subsetter(_options())
    subsetter.populate(unicodes={ord(c) for c in characters}, glyphs=set(glyphs) & set(font.getGlyphOrder()))
    subsetter.subset(font)


def load_faces(path, faces=None):
    """The faces of a font file: all of a single font's one, or the first `faces` of a collection."""
    if str(path).lower().endswith((".ttc", ".otc")):
        collection = TTCollection(str(path))
        return collection.fonts[:faces] if faces else collection.fonts
    return [TTFont(str(path))]


def write_subset(source, dest, characters, faces=None):
    """Writes `source` cut to `characters` at `dest` (through a temporary file)."""
    kept = load_faces(source, faces)
    needed = set()
    if len(kept) > 1:  # a trial cut of each face finds the glyphs it needs
        for font in load_faces(source, faces):
            _cut(font, characters)
            needed.update(font.getGlyphOrder())
    for font in kept:
        _cut(font, characters, needed)
    tmp = f"{dest}.part"
    if len(kept) > 1 or str(source).lower().endswith((".ttc", ".otc")):
        collection = TTCollection()
        collection.fonts = kept
        collection.save(tmp)
    else:
        kept[0].save(tmp)
    os.replace(tmp, dest)


def missing_characters(path, characters):
    """{face number: characters of `characters` that face of the font file cannot draw}."""
    missing = {}
    for index, font in enumerate(load_faces(path)):
        cmap = font.getBestCmap()
        lacking = "".join(sorted(c for c in characters if ord(c) not in cmap))
        if lacking:
            missing[index] = lacking
    return missing
