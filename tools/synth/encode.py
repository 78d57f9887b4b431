"""Writes rendered channels as 16-bit WAV and encodes them to OGG Vorbis with oggenc."""
import array
import os
import pathlib
import subprocess
import tempfile
import wave

from .dsp import SR

OGG_QUALITY = "4"


def write_wav(path, channels):
    frames = array.array("h", (max(-32767, min(32767, round(s * 32767.0)))
                               for frame in zip(*channels) for s in frame))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(frames.tobytes())


def write_ogg(path, channels):
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(suffix=".wav", dir=path.parent)
    os.close(fd)
    part = path.with_name(path.name + ".part")
    try:
        write_wav(tmp, channels)
        try:
            res = subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-o", str(part), tmp],
                                 capture_output=True, text=True)
        except FileNotFoundError:
            raise RuntimeError("oggenc is not installed (package vorbis-tools; tools/install-deps.sh)")
        if res.returncode != 0:
            raise RuntimeError(f"oggenc failed: {res.stderr.strip()}")
        os.replace(part, path)  # never leave a half-written clip where the game looks
    finally:
        for p in (tmp, part):
            if os.path.exists(p):
                os.remove(p)
