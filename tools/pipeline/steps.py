"""The pipeline's steps: each finds its sources and says which output each one makes.

A Job is one output built from one source. Its key covers the source's content and whatever
else shapes the output, so a changed step, library or font rebuilds exactly what it touches.
"""
import os
import pathlib
import shutil
import subprocess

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
        self.step = step  # "copy", "art" or "sound"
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


def font_list(src):
    """The fonts the game ships: one system font path a line in assets/fonts/fonts.list."""
    listing = src / "fonts" / "fonts.list"
    fonts = []
    if not listing.exists():
        return fonts
    for number, raw in enumerate(listing.read_text().splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if line:
            fonts.append((pathlib.Path(line), listing, number))
    return fonts


def font_jobs(src, manifest, errors):
    version = code_hash("pipeline/steps.py")
    jobs = []
    for path, listing, number in font_list(src):
        if not path.exists():
            errors.append(f"{listing}:{number}: font {path} is missing; "
                          "install its package (tools/install-deps.sh)")
            continue
        jobs.append(Job("copy", path, f"fonts/{path.name}", hash_bytes(version, manifest.file_hash(path))))
    return jobs


def art_jobs(src, manifest, fonts_key):
    version = hash_bytes(code_hash("pipeline/steps.py"), fonts_key)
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


def fontconfig_file(work, fonts_dir):
    """A fonts.conf that knows only the fonts the game ships, so pictures render as the game does."""
    work.mkdir(parents=True, exist_ok=True)
    conf = work / "fonts.conf"
    text = f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Generated by tools/build_assets.py: pictures see only the fonts the game ships. -->
<fontconfig>
  <dir>{fonts_dir.resolve()}</dir>
  <cachedir>{(work / "fontconfig-cache").resolve()}</cachedir>
  <alias><family>sans-serif</family><prefer><family>Noto Sans CJK JP</family></prefer></alias>
  <alias><family>serif</family><prefer><family>Noto Sans CJK JP</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>Noto Sans CJK JP</family></prefer></alias>
  <alias><family>Noto Sans CJK</family><prefer><family>Noto Sans CJK JP</family></prefer></alias>
  <!-- any family we do not ship falls back to the main face, never to a font of the build machine -->
  <match target="pattern">
    <edit name="family" mode="append_last"><string>Noto Sans CJK JP</string></edit>
  </match>
</fontconfig>
"""
    if not conf.exists() or conf.read_text() != text:
        conf.write_text(text)
    return conf


def art_env(conf):
    env = dict(os.environ)
    env["FONTCONFIG_FILE"] = str(conf)
    env.pop("FONTCONFIG_PATH", None)
    return env


def prepare_fonts(conf):
    """Build the font cache once, before many rasterisers would race to build it together."""
    try:
        subprocess.run(["fc-cache"], env=art_env(conf), capture_output=True, check=False)
    except FileNotFoundError:
        pass  # without fc-cache each rasteriser scans the fonts itself: slower, same result


def run_art(job, out, conf):
    dest = out / job.rel
    dest.parent.mkdir(parents=True, exist_ok=True)
    tmp = dest.with_name(dest.name + ".part")
    try:
        res = subprocess.run(["rsvg-convert", "--format", "png", "-o", str(tmp), str(job.source)],
                             env=art_env(conf), capture_output=True, text=True)
    except FileNotFoundError:
        return f"{job.source}: rsvg-convert is not installed (package librsvg2-bin; tools/install-deps.sh)"
    if res.returncode != 0 or not tmp.exists():
        if tmp.exists():
            tmp.unlink()
        detail = res.stderr.strip() or f"exit code {res.returncode}"
        return f"{job.source}: cannot rasterise: {detail}"
    os.replace(tmp, dest)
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
