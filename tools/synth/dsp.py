"""Signal building blocks of the synthesiser: curves, oscillators, envelopes, filters and effects.

Everything works on plain Python lists of floats at SR samples a second. The loops are written
for CPython's speed: locals bound once, itertools for running sums, no per-sample calls we can avoid.
"""
import math
import random
from itertools import accumulate

SR = 44100
TAU = 2.0 * math.pi

NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_to_hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def note_to_midi(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb5' -> 82; None when the text is not a note name."""
    if len(name) < 2 or name[0].upper() not in NOTE_OFFSETS:
        return None
    letter, rest = name[0].upper(), name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        return None
    return 12 * (octave + 1) + NOTE_OFFSETS[letter] + shift


class Curve:
    """A value over time: breakpoints joined linearly, exponentially or in steps.

    Points without a time are spread evenly over the span given when rendering
    (the held part of a sound), so "880>220" sweeps across the whole note.
    """

    def __init__(self, points, mode):
        self.points = points  # [(time or None, value)]
        self.mode = mode  # "lin", "exp" or "step"

    @staticmethod
    def const(value):
        return Curve([(0.0, value)], "lin")

    def is_const(self):
        return len(self.points) == 1

    def first(self):
        return self.points[0][1]

    def timed(self, span):
        if len(self.points) == 1:
            return [(0.0, self.points[0][1])]
        if all(t is not None for t, _ in self.points):
            return list(self.points)
        last = len(self.points) - 1
        return [(span * i / last if t is None else t, v) for i, (t, v) in enumerate(self.points)]

    def end_time(self, span):
        return self.timed(span)[-1][0]

    def render(self, n, span):
        pts = self.timed(span)
        if len(pts) == 1 or n <= 0:
            return [pts[0][1]] * max(n, 0)
        mode = self.mode
        if mode == "exp" and any(v <= 0 for _, v in pts):
            mode = "lin"
        out = []
        first_i = min(n, max(0, round(pts[0][0] * SR)))
        out.extend([pts[0][1]] * first_i)
        for (t0, v0), (t1, v1) in zip(pts, pts[1:]):
            i0 = max(0, round(t0 * SR))
            i1 = max(i0, round(t1 * SR))
            length = i1 - i0
            if length == 0:
                continue
            take = min(length, n - len(out))
            if take <= 0:
                break
            if mode == "step":
                out.extend([v0] * take)
            elif mode == "exp":
                ratio = (v1 / v0) ** (1.0 / length)
                out.extend(accumulate([ratio] * (take - 1), lambda a, b: a * b, initial=v0))
            else:
                step = (v1 - v0) / length
                out.extend(accumulate([step] * (take - 1), initial=v0))
        if len(out) < n:
            out.extend([pts[-1][1]] * (n - len(out)))
        return out[:n]


# --- oscillators -------------------------------------------------------------------------------

def _blep(t, dt):
    """PolyBLEP residual that rounds a unit step at phase 0, keeping saw and square edges alias-poor."""
    if t < dt:
        u = t / dt
        return u + u - u * u - 1.0
    if t > 1.0 - dt:
        u = (t - 1.0) / dt
        return u * u + u + u + 1.0
    return 0.0


def oscillate(wave, inc, duty=0.5, phase=0.0, rng=None, pm=None, damp=0.5):
    """One oscillator: `inc` is the per-sample phase step in cycles; `pm` an optional phase offset list."""
    n = len(inc)
    rng = rng or random.Random(1)
    if wave in ("noise", "pink", "brown"):
        return _noise(wave, n, rng)
    if wave in ("noise8", "noise8short"):
        return _lfsr_noise(inc, 6 if wave == "noise8short" else 1)
    if wave == "pluck":
        return _pluck(inc[0] if inc else 0.01, n, rng, damp)
    phases = list(accumulate(inc, initial=phase))[:n]
    if pm is not None:
        phases = [p + m for p, m in zip(phases, pm)]
    sin, floor = math.sin, math.floor
    if wave == "sine":
        return [sin(TAU * p) for p in phases]
    if wave in ("triangle", "tri4"):
        out = [4.0 * abs(p + 0.25 - floor(p + 0.75)) - 1.0 for p in phases]
        if wave == "tri4":  # the 16-step triangle of old sound chips
            out = [round(v * 7.5) / 7.5 for v in out]
        return out
    # the PolyBLEP corrections are written out inline: this loop is where tunes spend their time
    if wave == "saw":
        out = []
        append = out.append
        for p, dt in zip(phases, inc):
            t = p % 1.0
            v = 2.0 * t - 1.0
            if t < dt:
                u = t / dt
                v -= u + u - u * u - 1.0
            elif t > 1.0 - dt:
                u = (t - 1.0) / dt
                v -= u * u + u + u + 1.0
            append(v)
        return out
    if wave == "square":
        out = []
        append = out.append
        for p, dt in zip(phases, inc):
            t = p % 1.0
            v = 1.0 if t < duty else -1.0
            if t < dt or t > 1.0 - dt:
                v += _blep(t, dt)
            t2 = t - duty
            if t2 < 0.0:
                t2 += 1.0
            if t2 < dt or t2 > 1.0 - dt:
                v -= _blep(t2, dt)
            append(v)
        # a pulse of duty d has mean 2d-1; remove it so narrow pulses do not thump
        mean = 2.0 * duty - 1.0
        return [v - mean for v in out] if mean else out
    raise ValueError(f"unknown wave '{wave}'")


def _noise(kind, n, rng):
    r = rng.random
    white = [2.0 * r() - 1.0 for _ in range(n)]
    if kind == "noise":
        return white
    out = []
    append = out.append
    if kind == "pink":  # Paul Kellet's economy pink filter
        b0 = b1 = b2 = 0.0
        for w in white:
            b0 = 0.99765 * b0 + w * 0.0990460
            b1 = 0.96300 * b1 + w * 0.2965164
            b2 = 0.57000 * b2 + w * 1.0526913
            append((b0 + b1 + b2 + w * 0.1848) * 0.25)
        return out
    acc = 0.0
    for w in white:  # brown: leaky running sum
        acc = acc * 0.995 + w * 0.08
        append(acc)
    return out


def _lfsr_noise(inc, tap):
    """The 15-bit shift-register noise of old consoles, clocked at the given frequency."""
    reg, acc = 1, 0.0
    out = []
    append = out.append
    for dt in inc:
        acc += dt
        while acc >= 1.0:
            acc -= 1.0
            bit = (reg ^ (reg >> tap)) & 1
            reg = (reg >> 1) | (bit << 14)
        append(1.0 if reg & 1 else -1.0)
    return out


def _pluck(inc0, n, rng, damp):
    """Karplus-Strong plucked string; `damp` 0..1 sets the brightness of the pluck and its decay."""
    period = max(2, round(1.0 / max(inc0, 1e-6)))
    r = rng.random
    buf = [2.0 * r() - 1.0 for _ in range(period)]
    # a duller pick: soften the initial burst
    soft = 1.0 - damp
    for _ in range(int(soft * 3)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    mean = sum(buf) / period
    buf = [b - mean for b in buf]
    loss = 0.996 + 0.0039 * damp
    out = []
    append = out.append
    i = 0
    for _ in range(n):
        j = i + 1 if i + 1 < period else 0
        v = buf[i]
        append(v)
        buf[i] = (v + buf[j]) * 0.5 * loss
        i = j
    return out


# --- envelopes -----------------------------------------------------------------------------------

def adsr(n_hold, a, d, s, r):
    """Attack linear, decay and release exponential (like an analogue envelope), ending at exactly 0."""
    na = max(round(0.001 * SR), round(a * SR))  # even a "0" attack ramps over 1 ms: no click
    nd = round(d * SR)
    nr = max(1, round(r * SR))
    out = []
    k = min(na, n_hold)
    out.extend(i / na for i in range(k))
    level = k / na if k < na else 1.0
    if len(out) < n_hold:
        rest = n_hold - len(out)
        if nd > 0:
            coef = math.exp(-4.0 / nd)
            decay = list(accumulate([coef] * (rest - 1), lambda x, c: x * c, initial=1.0 - s))
            out.extend(s + v for v in decay)
            level = out[-1]
        else:
            out.extend([s] * rest)
            level = s
    coef = math.exp(-5.0 / nr)
    rel = list(accumulate([coef] * (nr - 1), lambda x, c: x * c, initial=level))
    tail = min(nr, max(8, round(0.003 * SR)))  # the last few ms glide to zero: no click
    for i in range(tail):
        rel[nr - tail + i] *= (tail - 1 - i) / tail
    out.extend(rel)
    return out


# --- filters -------------------------------------------------------------------------------------

def svf(x, kind, cutoff, q):
    """Zavalishin's trapezoidal state-variable filter; stays stable while the cutoff moves.

    `cutoff` is a list (one value a sample) or a number. Coefficients are refreshed every 16 samples.
    """
    n = len(x)
    k = 1.0 / max(q, 0.05)
    nyq = 0.45 * SR
    tan, pi = math.tan, math.pi
    const = not isinstance(cutoff, list)
    ic1 = ic2 = 0.0
    out = [0.0] * n
    mode = {"lowpass": 0, "bandpass": 1, "highpass": 2}[kind]
    block = n if const else 16
    for start in range(0, n, block):
        fc = cutoff if const else cutoff[start]
        fc = min(max(fc, 10.0), nyq)
        g = tan(pi * fc / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        for i in range(start, min(n, start + block)):
            v0 = x[i]
            v3 = v0 - ic2
            v1 = a1 * ic1 + a2 * v3
            v2 = ic2 + a2 * ic1 + a3 * v3
            ic1 = 2.0 * v1 - ic1
            ic2 = 2.0 * v2 - ic2
            if mode == 0:
                out[i] = v2
            elif mode == 1:
                out[i] = k * v1
            else:
                out[i] = v0 - k * v1 - v2
    return out


# Formants of sung vowels (centre Hz, bandwidth Hz, gain dB), an alto voice.
VOWELS = {
    "a": ((800, 80, 0), (1150, 90, -4), (2800, 120, -20)),
    "e": ((400, 60, 0), (1600, 80, -24), (2700, 120, -30)),
    "i": ((350, 50, 0), (1700, 100, -20), (2700, 120, -30)),
    "o": ((450, 70, 0), (800, 80, -9), (2830, 100, -16)),
    "u": ((325, 50, 0), (700, 60, -12), (2530, 170, -30)),
}


def formant(x, vowel_points, span, scale):
    """Three parallel band-passes that move between vowels: a voice out of a buzzy source."""
    n = len(x)
    out = [0.0] * n
    for f in range(3):
        centre = Curve([(t, VOWELS[v][f][0] * scale) for t, v in vowel_points], "exp").render(n, span)
        bw = Curve([(t, VOWELS[v][f][1] * scale) for t, v in vowel_points], "exp").render(n, span)
        gain = Curve([(t, 10 ** (VOWELS[v][f][2] / 20)) for t, v in vowel_points], "lin").render(n, span)
        q = [c / b for c, b in zip(centre, bw)]
        band = _svf_band_q(x, centre, q)
        for i in range(n):
            out[i] += band[i] * gain[i]
    return out


def _svf_band_q(x, centre, q):
    n = len(x)
    tan, pi = math.tan, math.pi
    ic1 = ic2 = 0.0
    out = [0.0] * n
    for start in range(0, n, 16):
        k = 1.0 / q[start]
        g = tan(pi * min(centre[start], 0.45 * SR) / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        for i in range(start, min(n, start + 16)):
            v3 = x[i] - ic2
            v1 = a1 * ic1 + a2 * v3
            v2 = ic2 + a2 * ic1 + a3 * v3
            ic1 = 2.0 * v1 - ic1
            ic2 = 2.0 * v2 - ic2
            out[i] = v1 * k * 4.0
    return out


# --- shapers and effects ---------------------------------------------------------------------------

def drive(x, amount):
    t = math.tanh
    norm = 1.0 / t(amount)
    return [t(v * amount) * norm for v in x]


def crush(x, hz):
    """Sample-and-hold at a lower rate: the grit of early digital sound."""
    step = hz / SR
    out = []
    append = out.append
    acc, held = 1.0, 0.0
    for v in x:
        acc += step
        if acc >= 1.0:
            acc -= 1.0
            held = v
        append(held)
    return out


def bits(x, n_bits):
    levels = 2 ** (n_bits - 1)
    return [round(v * levels) / levels for v in x]


def ring(x, hz):
    w = TAU * hz / SR
    sin = math.sin
    return [v * sin(w * i) for i, v in enumerate(x)]


def tremolo(x, rate, depth):
    w = TAU * rate / SR
    sin = math.sin
    return [v * (1.0 - depth * (0.5 + 0.5 * sin(w * i))) for i, v in enumerate(x)]


def echo(x, delay_s, feedback, mix):
    """A feedback delay line added to the dry signal."""
    d = max(1, round(delay_s * SR))
    n = len(x)
    line = [0.0] * n
    for i in range(n):
        line[i] = x[i] + (feedback * line[i - d] if i >= d else 0.0)
    return [x[i] + (mix * line[i - d] if i >= d else 0.0) for i in range(n)]


def fold_loop(x, length):
    """Wrap everything past `length` onto the start, so a tail rings on into the next pass of the loop."""
    out = x[:length] + [0.0] * max(0, length - len(x))
    for start in range(length, len(x), length):
        chunk = x[start:start + length]
        for i, v in enumerate(chunk):
            out[i] += v
    return out
