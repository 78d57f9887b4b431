"""Reads sound recipes: a small indented text format (see assets/PIPELINE.md).

A recipe is top-level settings plus blocks (`instrument`, `layer`, `track`, `phrase`);
indented lines belong to the block above them. Every error names the file and line.
"""
import pathlib
import re

from .dsp import SR, Curve, midi_to_hz, note_to_midi, VOWELS

WAVES = ("sine", "triangle", "tri4", "saw", "square", "noise", "pink", "brown", "noise8", "noise8short",
         "pluck")
FILTERS = ("lowpass", "highpass", "bandpass")
COMMENT = re.compile(r"(?:^|\s)#")  # a '#' that starts a word; F#3 is a note


class RecipeError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}" if line else f"{path}: {message}")


class Voice:
    """How one sound is made: an instrument of a track, or a one-off layer of an effect."""

    def __init__(self, name, line):
        self.name = name
        self.line = line
        self.wave = "sine"
        self.duty = 0.5
        self.damp = 0.5
        self.freq = None  # Curve in Hz; None: the note's pitch
        self.pitch = None  # Curve in semitones added to the pitch
        self.env = (0.002, 0.0, 1.0, 0.02)
        self.amp = None  # Curve replacing the envelope
        self.gain = 1.0
        self.at = 0.0
        self.dur = 0.2
        self.gate = 0.85
        self.vibrato = None  # (rate, depth semitones, delay s)
        self.fm = None  # (ratio, index Curve)
        self.unison = None  # (count, spread cents)
        self.procs = []  # [(kind, args)] in written order
        self.pan = 0.0
        self.seed = None
        self.repeat = None  # (count, every s, time jitter s, pitch jitter st, gain jitter)


class Track:
    def __init__(self, name, line):
        self.name = name
        self.line = line
        self.instrument = None
        self.kit = {}
        self.pan = None
        self.gain = 1.0
        self.echo = None
        self.transpose = 0
        self.gate = None
        self.strum = 0.0  # seconds between the notes of a chord, in written order
        self.score = []  # [(token, line)]


class Recipe:
    def __init__(self, path, kind):
        self.path = path
        self.kind = kind  # "effect" (mono) or "music" (stereo loop)
        self.tempo = 120.0
        self.beats_per_bar = 4.0
        self.bars = None
        self.loop = None  # loop length in seconds, for effects
        self.length = None
        self.reverb = None  # (reverberance %, mix, room %, damping %, pre-delay ms)
        self.loudness = None
        self.swing = 0.0
        self.seed = 1
        self.instruments = {}
        self.layers = []
        self.tracks = []
        self.phrases = {}

    @property
    def beat_seconds(self):
        return 60.0 / self.tempo


def load(path, kind, lib_dir=None):
    path = pathlib.Path(path)
    recipe = Recipe(path, kind)
    _Parser(recipe, lib_dir or path.parent.parent / "lib").parse_file(path)
    return recipe


class _Parser:
    def __init__(self, recipe, lib_dir):
        self.r = recipe
        self.lib_dir = pathlib.Path(lib_dir)
        self.block = None
        self.path = recipe.path
        self.included = set()

    def fail(self, line, message):
        raise RecipeError(self.path, line, message)

    def parse_file(self, path):
        outer = self.path
        self.path = path
        try:
            text = path.read_text(encoding="utf-8")
        except OSError as e:
            raise RecipeError(outer, 0, f"cannot read {path}: {e.strerror}")
        for number, raw in enumerate(text.splitlines(), 1):
            line = COMMENT.split(raw, 1)[0].rstrip()
            if not line.strip():
                continue
            words = line.split()
            if raw[0] in " \t":
                if self.block is None:
                    self.fail(number, "indented line outside any block")
                self.block_line(words, number)
            else:
                self.top_line(words, number)
        self.block = None
        self.path = outer

    # --- top level ---

    def top_line(self, w, n):
        key, args = w[0], w[1:]
        r = self.r
        self.block = None
        if key == "include":
            self.need(args, 1, n, "include NAME")
            inc = self.lib_dir / (args[0] + ".inc")
            if inc in self.included:
                return
            self.included.add(inc)
            if not inc.exists():
                self.fail(n, f"no library file {inc}")
            self.parse_file(inc)
        elif key == "tempo":
            r.tempo = self.number(args, n, "tempo BPM")
        elif key == "meter":
            m = re.fullmatch(r"(\d+)/(\d+)", args[0] if args else "")
            if not m:
                self.fail(n, "meter N/D, for example meter 4/4")
            r.beats_per_bar = int(m.group(1)) * 4.0 / int(m.group(2))
        elif key == "bars":
            r.bars = int(self.number(args, n, "bars N"))
        elif key == "loop":
            self.need(args, 1, n, "loop LENGTH")
            r.loop = self.time(args[0], n)
        elif key == "length":
            self.need(args, 1, n, "length TIME")
            r.length = self.time(args[0], n)
        elif key == "reverb":
            vals = [self.num(a, n) for a in args]
            if not 2 <= len(vals) <= 5:
                self.fail(n, "reverb REVERBERANCE MIX [ROOM] [DAMPING] [PREDELAY_MS]")
            r.reverb = tuple(vals + [100.0, 50.0, 0.0][len(vals) - 2:])
        elif key == "loudness":
            r.loudness = self.number(args, n, "loudness DBFS")
        elif key == "swing":
            r.swing = self.number(args, n, "swing AMOUNT")
        elif key == "seed":
            r.seed = int(self.number(args, n, "seed N"))
        elif key == "instrument":
            self.need(args, 1, n, "instrument NAME")
            self.block = Voice(args[0], n)
            r.instruments[args[0]] = self.block
        elif key == "layer":
            self.block = Voice(args[0] if args else f"layer{len(r.layers) + 1}", n)
            r.layers.append(self.block)
        elif key == "track":
            self.need(args, 1, n, "track NAME")
            self.block = Track(args[0], n)
            r.tracks.append(self.block)
        elif key == "phrase":
            self.need(args, 1, n, "phrase NAME")
            self.block = ("phrase", args[0])
            r.phrases[args[0]] = []
        else:
            self.fail(n, f"unknown setting '{key}'")

    # --- inside blocks ---

    def block_line(self, w, n):
        b = self.block
        if isinstance(b, tuple):
            if w[0] != "|":
                self.fail(n, "phrase lines are score lines and start with |")
            self.r.phrases[b[1]].extend((t, n) for t in w)
        elif isinstance(b, Track):
            self.track_line(b, w, n)
        else:
            self.voice_line(b, w, n)

    def track_line(self, t, w, n):
        key, args = w[0], w[1:]
        if key == "|":
            t.score.extend((tok, n) for tok in w)
        elif key == "use":
            self.need(args, 1, n, "use INSTRUMENT")
            t.instrument = self.instrument(args[0], n)
        elif key == "kit":
            for pair in args:
                sym, _, insts = pair.partition("=")
                if not insts or re.search(r"\d", sym):
                    self.fail(n, f"kit entries are SYMBOL=INSTRUMENT[+INSTRUMENT] with no digits in the "
                                 f"symbol: '{pair}'")
                t.kit[sym] = [self.instrument(inst, n) for inst in insts.split("+")]
        elif key == "pan":
            t.pan = self.number(args, n, "pan -1..1")
        elif key == "gain":
            t.gain = self.gain(args, n)
        elif key == "echo":
            if len(args) != 3:
                self.fail(n, "echo DELAY FEEDBACK MIX")
            t.echo = (self.time(args[0], n), self.num(args[1], n), self.num(args[2], n))
        elif key == "transpose":
            t.transpose = int(self.number(args, n, "transpose SEMITONES"))
        elif key == "gate":
            t.gate = self.number(args, n, "gate FRACTION")
        elif key == "strum":
            self.need(args, 1, n, "strum TIME")
            t.strum = self.time(args[0], n)
        else:
            self.fail(n, f"unknown track setting '{key}' (score lines start with |)")

    def voice_line(self, v, w, n):
        key, args = w[0], w[1:]
        if key == "wave":
            self.need(args, 1, n, "wave TYPE [DUTY]")
            if args[0] not in WAVES:
                self.fail(n, f"unknown wave '{args[0]}' (one of {', '.join(WAVES)})")
            v.wave = args[0]
            if len(args) > 1:
                v.duty = self.num(args[1], n)
        elif key == "damp":
            v.damp = self.number(args, n, "damp 0..1")
        elif key == "freq":
            v.freq = self.curve(args, n, "exp", hz=True)
        elif key == "pitch":
            v.pitch = self.curve(args, n, "lin")
        elif key == "env":
            if len(args) != 4:
                self.fail(n, "env ATTACK DECAY SUSTAIN RELEASE")
            a, d, s, r = (self.time(args[0], n), self.time(args[1], n), self.num(args[2], n),
                          self.time(args[3], n))
            v.env = (a, d, s, r)
            v.amp = None
        elif key == "amp":
            v.amp = self.curve(args, n, "lin")
            if any(t is None for t, _ in v.amp.points) and len(v.amp.points) > 1:
                self.fail(n, "amp needs a time on every point: 0@0>1@0.01>0@0.3")
        elif key == "gain":
            v.gain = self.gain(args, n)
        elif key == "at":
            self.need(args, 1, n, "at TIME")
            v.at = self.time(args[0], n)
        elif key == "dur":
            self.need(args, 1, n, "dur TIME")
            v.dur = self.time(args[0], n)
        elif key == "gate":
            v.gate = self.number(args, n, "gate FRACTION")
        elif key == "vibrato":
            vals = [self.num(a, n) for a in args]
            if len(vals) not in (2, 3):
                self.fail(n, "vibrato RATE DEPTH_SEMITONES [DELAY]")
            v.vibrato = (vals[0], vals[1], vals[2] if len(vals) > 2 else 0.0)
        elif key == "fm":
            if len(args) != 2:
                self.fail(n, "fm RATIO INDEX")
            v.fm = (self.num(args[0], n), self.curve(args[1:], n, "lin"))
        elif key == "unison":
            if len(args) != 2:
                self.fail(n, "unison COUNT CENTS")
            v.unison = (int(self.num(args[0], n)), self.num(args[1], n))
        elif key == "filter":
            if len(args) not in (2, 3) or args[0] not in FILTERS:
                self.fail(n, "filter lowpass|highpass|bandpass CUTOFF [Q]")
            q = self.num(args[2], n) if len(args) > 2 else 0.707
            v.procs.append(("filter", (args[0], self.curve(args[1:2], n, "exp", hz=True), q)))
        elif key == "formant":
            if len(args) not in (1, 2):
                self.fail(n, "formant VOWELS [SCALE], for example formant i>a>u 1.5")
            v.procs.append(("formant", (self.vowels(args[0], n), self.num(args[1], n) if len(args) > 1 else 1.0)))
        elif key in ("drive", "crush", "bits", "ring"):
            v.procs.append((key, self.number(args, n, f"{key} VALUE")))
        elif key == "tremolo":
            if len(args) != 2:
                self.fail(n, "tremolo RATE DEPTH")
            v.procs.append(("tremolo", (self.num(args[0], n), self.num(args[1], n))))
        elif key == "pan":
            v.pan = self.number(args, n, "pan -1..1")
        elif key == "seed":
            v.seed = int(self.number(args, n, "seed N"))
        elif key == "repeat":
            if not 2 <= len(args) <= 5:
                self.fail(n, "repeat COUNT EVERY [TIME_JITTER] [PITCH_JITTER] [GAIN_JITTER]")
            vals = [int(self.num(args[0], n)), self.time(args[1], n)]
            vals.append(self.time(args[2], n) if len(args) > 2 else 0.0)
            vals += [self.num(a, n) for a in args[3:]]
            vals += [0.0] * (5 - len(vals))
            v.repeat = tuple(vals)
        else:
            self.fail(n, f"unknown sound setting '{key}'")

    # --- values ---

    def need(self, args, count, n, usage):
        if len(args) < count:
            self.fail(n, f"expected: {usage}")

    def num(self, text, n):
        try:
            return float(text)
        except ValueError:
            self.fail(n, f"'{text}' is not a number")

    def number(self, args, n, usage):
        if len(args) != 1:
            self.fail(n, f"expected: {usage}")
        return self.num(args[0], n)

    def gain(self, args, n):
        if len(args) != 1:
            self.fail(n, "expected: gain VALUE or gain -6dB")
        text = args[0]
        if text.lower().endswith("db"):
            return 10 ** (self.num(text[:-2], n) / 20)
        return self.num(text, n)

    def time(self, text, n):
        """Seconds; '80ms' in milliseconds; '2b' in beats of the tempo set so far."""
        if text.endswith("ms"):
            return self.num(text[:-2], n) / 1000.0
        if text.endswith("b"):
            return self.num(text[:-1], n) * self.r.beat_seconds
        if text.endswith("s"):
            return self.num(text[:-1], n)
        return self.num(text, n)

    def value(self, text, n, hz):
        if hz:
            midi = note_to_midi(text)
            if midi is not None:
                return midi_to_hz(midi)
        return self.num(text, n)

    def curve(self, args, n, mode, hz=False):
        """One token: '440', 'C5>C6', '880@0>220@0.1' with an optional '~lin', '~exp' or '~step'."""
        if len(args) != 1:
            self.fail(n, "a curve is one word: 440, C5>C6, 880@0>220@0.1~step")
        text = args[0]
        if "~" in text:
            text, mode = text.split("~", 1)
            if mode not in ("lin", "exp", "step"):
                self.fail(n, f"unknown curve mode '{mode}' (lin, exp or step)")
        points = []
        for part in text.split(">"):
            val, at, t = part.partition("@")
            points.append((self.time(t, n) if at else None, self.value(val, n, hz)))
        timed = [t is not None for t, _ in points]
        if any(timed) and not all(timed):
            self.fail(n, f"curve '{args[0]}': give a time to every point or to none")
        if all(timed) and any(b[0] < a[0] for a, b in zip(points, points[1:])):
            self.fail(n, f"curve '{args[0]}': times must not go backwards")
        return Curve(points, mode)

    def vowels(self, text, n):
        points = []
        for part in text.split(">"):
            vowel, at, t = part.partition("@")
            if vowel not in VOWELS:
                self.fail(n, f"unknown vowel '{vowel}' (one of {', '.join(VOWELS)})")
            points.append((self.time(t, n) if at else None, vowel))
        return points

    def instrument(self, name, n):
        if name not in self.r.instruments:
            self.fail(n, f"no instrument '{name}' defined above")
        return self.r.instruments[name]


__all__ = ["load", "Recipe", "RecipeError", "Voice", "Track", "SR"]
