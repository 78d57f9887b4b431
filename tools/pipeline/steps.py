"""The pipeline's steps: each finds its sources and says which output each one makes.

A Job is one output built from one source. Its key covers the source's content and whatever
else shapes the output, so a changed step, library or font rebuilds exactly what it touches.
"""
import os
import pathlib
import shutil

from . import pictures
from .manifest import hash_bytes

TOOLS_DIR = pathlib.Path(__file__).resolve().parent.parent

# Where each sound folder's recipes land in the game's asset tree, and what they are.
SOUND_FOLDERS = {
    "stage": ("Sound/SE/stage", ".sfx", "effect"),
    "anime": ("Sound/SE/anime", ".sfx", "effect"),
    "bgm": ("Audio/BGM", ".tune", "music"),
}


class Job:
    def __init__(self, step, source, rel, key, cost=1.0, kind=None):
        self.step = step  # "copy", "font", "art" or "sound"
        self.source = source  # pathlib.Path
        self.rel = rel  # output path relative to the out dir, with "/" separators
        self.key = key
        self.cost = cost  # rough relative work, to start the longest jobs first
        self.kind = kind


def code_hash(*names):
    """Hash of our own tool files: editing the synthesiser rebuilds every sound, and so on."""
    parts = []
    for name in names:
        for path in sorted((TOOLS_DIR / name).glob("*.py")) if (TOOLS_DIR / name).is_dir() else [TOOLS_DIR / name]:
            parts.append(path.name.encode())
            parts.append(path.read_bytes())
    return hash_bytes(*parts)


# The text assets copied as they are: each folder with the kind of file it holds.
TEXT_FOLDERS = (("scenes", "*.json"), ("text", "*.json"), ("settings", "*.json"), ("Levels", "*.tmx"))


def scene_jobs(src, manifest):
    """Scenes with their prefabs, the localisation tables of the scene texts, the deployment
    settings and the dungeon map, as they are."""
    version = code_hash("pipeline/steps.py")
    for folder, pattern in TEXT_FOLDERS:
        for path in sorted((src / folder).rglob(pattern)):
            relative = path.relative_to(src).as_posix()
            yield Job("copy", path, relative, hash_bytes(version, manifest.file_hash(path)))


class FontEntry:
    """A line of assets/fonts/fonts.list: a system font file and what the game does with it."""

    def __init__(self, path, listing, number, faces=None, pictures_only=False, draws_texts=False):
        self.path, self.listing, self.number = path, listing, number
        self.faces = faces  # a collection ships only its first `faces` faces
        self.pictures_only = pictures_only  # only the pictures are drawn with it, at build time
        self.draws_texts = draws_texts  # the game draws its texts with it: it must hold every character

    def __str__(self):
        return str(self.path)

    def where(self):
        return f"{self.listing}:{self.number}"


def font_list(src, errors):
    """The fonts of assets/fonts/fonts.list: a system font path a line, then its options
    (`faces N`, `pictures`, `texts`)."""
    listing = src / "fonts" / "fonts.list"
    fonts = []
    if not listing.exists():
        return fonts
    for number, raw in enumerate(listing.read_text().splitlines(), 1):
        words = raw.split("#", 1)[0].split()
        if not words:
            continue
        entry = FontEntry(pathlib.Path(words[0]), listing, number)
        options = iter(words[1:])
        for option in options:
            if option == "faces" and (count := next(options, "")).isdigit() and int(count) > 0:
                entry.faces = int(count)
            elif option == "pictures":
                entry.pictures_only = True
            elif option == "texts":
                entry.draws_texts = True
            else:
                errors.append(f"{entry.where()}: unknown font option '{option}' "
                              "(faces N, pictures or texts)")
        if not entry.path.exists():
            errors.append(f"{entry.where()}: font {entry.path} is missing; "
                          "install its package (tools/install-deps.sh)")
            continue
        fonts.append(entry)
    return fonts


def fonts_hash(fonts, manifest):
    """What the pictures' text depends on: the full font files they are drawn with."""
    return hash_bytes(*sorted(f.path.name + manifest.file_hash(f.path) for f in fonts))


def font_jobs(fonts, characters, manifest):
    """The shipped fonts, each cut to the characters the game draws."""
    version = hash_bytes(code_hash("pipeline/steps.py", "pipeline/fonts.py"), "".join(sorted(characters)))
    for entry in fonts:
        if not entry.pictures_only:
            yield Job("font", entry, f"fonts/{entry.path.name}",
                      hash_bytes(version, entry.faces, entry.draws_texts, manifest.file_hash(entry.path)),
                      cost=entry.path.stat().st_size / 1000.0)


def art_jobs(src, manifest, fonts_key):
    version = hash_bytes(code_hash("pipeline/pictures.py"), fonts_key, pictures.tool_version("pngquant"))
    art = src / "art"
    for path in sorted(art.rglob("*.svg")):
        rel = path.relative_to(art).with_suffix(".png").as_posix()
        yield Job("art", path, rel, hash_bytes(version, manifest.file_hash(path)),
                  cost=path.stat().st_size / 20000.0)


def sound_jobs(src, manifest):
    sound = src / "sound"
    lib = sorted((sound / "lib").glob("*.inc"))
    version = hash_bytes(code_hash("synth", "pipeline/steps.py"),
                         *[p.name + manifest.file_hash(p) for p in lib])
    for folder, (dest, ext, kind) in SOUND_FOLDERS.items():
        for path in sorted((sound / folder).glob("*" + ext)):
            yield Job("sound", path, f"{dest}/{path.stem}.ogg", hash_bytes(version, manifest.file_hash(path)),
                      cost=path.stat().st_size / 100.0 * (20 if kind == "music" else 1), kind=kind)


def stray_sound_sources(src):
    """Files in the sound folders that no step reads: almost always a typo in the extension."""
    sound = src / "sound"
    known = {"lib": ".inc", **{f: ext for f, (_, ext, _) in SOUND_FOLDERS.items()}}
    for folder, ext in known.items():
        for path in sorted((sound / folder).glob("*")):
            if path.is_file() and path.suffix != ext:
                yield path


# --- the workers (run in worker threads or processes) -------------------------------------------

def run_copy(job, out):
    dest = out / job.rel
    dest.parent.mkdir(parents=True, exist_ok=True)
    tmp = dest.with_name(dest.name + ".part")
    shutil.copyfile(job.source, tmp)
    os.replace(tmp, dest)


def run_font(job, out, characters):
    """Runs in a worker process: cut the font, and for a font the game draws its texts with, prove
    that every face kept holds every character. Returns an error text or None."""
    import sys
    sys.path.insert(0, str(TOOLS_DIR))
    from pipeline import fonts
    entry, dest = job.source, out / job.rel
    dest.parent.mkdir(parents=True, exist_ok=True)
    try:
        fonts.write_subset(entry.path, dest, characters, entry.faces)
    except Exception as e:  # fontTools raises many kinds for a file it cannot read
        return f"{entry.where()}: cannot cut {entry.path}: {type(e).__name__}: {e}"
    if entry.draws_texts:
        problems = [f"{job.rel} face {face} has no glyph for '{ch}' (U+{ord(ch):04X}), used in {characters[ch]}"
                    for face, lacking in fonts.missing_characters(dest, characters).items() for ch in lacking]
        if problems:
            return f"{entry.where()}: " + "; ".join(problems[:10]) + (" ..." if len(problems) > 10 else "")
    return None


def run_sound(job, out):
    """Runs in a worker process: render the recipe and encode it. Returns an error text or None."""
    import sys
    sys.path.insert(0, str(TOOLS_DIR))
    from synth import encode, recipe, render
    try:
        channels = render.render(recipe.load(job.source, job.kind))
        encode.write_ogg(out / job.rel, channels)
    except recipe.RecipeError as e:
        return str(e)
    except (RuntimeError, OSError) as e:
        return f"{job.source}: {e}"
    return None
