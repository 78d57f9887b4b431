"""Renders a parsed recipe to samples: voices, tracks, reverb, loop seams and even loudness."""
import array
import math
import random
import subprocess
import zlib
from itertools import accumulate

from . import dsp
from .dsp import SR, Curve, midi_to_hz
from .recipe import RecipeError
from .score import events

# Loudness targets. Effects: the loudest 400 ms window; music: the whole loop.
EFFECT_RMS_DB = -16.0
MUSIC_RMS_DB = -19.0
PEAK_DB = -1.0
MAX_LIMIT_DB = 4.0  # at most this much of the peak is shaved by the soft limiter
REVERB_TAIL = 2.5  # seconds of room left to ring after the last note


def db(x):
    return 10.0 ** (x / 20.0)


def render_voice(v, hold, base_hz=None, velocity=1.0, seed=1):
    """One sound of a voice: held for `hold` seconds, then released. Returns a mono list."""
    rng = random.Random(seed)
    if v.amp is not None:
        span = v.amp.end_time(hold)
        n = max(1, round(span * SR))
        amp = v.amp.render(n, span)
    else:
        a, d, s, r = v.env
        amp = dsp.adsr(max(1, round(hold * SR)), a, d, s, r)
        n = len(amp)
    freq = (v.freq.render(n, hold) if v.freq is not None else [base_hz or 261.63] * n)
    if v.pitch is not None:
        bend = v.pitch.render(n, hold)
        freq = [f * 2.0 ** (p / 12.0) for f, p in zip(freq, bend)]
    if v.vibrato is not None:
        rate, depth, delay = v.vibrato
        w = dsp.TAU * rate / SR
        nd = max(1, round(delay * SR))
        freq = [f * 2.0 ** (depth * min(1.0, i / nd) * math.sin(w * i) / 12.0) for i, f in enumerate(freq)]
    inc = [f / SR for f in freq]
    pm = None
    if v.fm is not None:
        ratio, index = v.fm
        idx = index.render(n, hold)
        mod_phase = dsp.oscillate("sine", [x * ratio for x in inc])
        pm = [i * m / dsp.TAU for i, m in zip(idx, mod_phase)]
    if v.unison is not None:
        count, cents = v.unison
        out = [0.0] * n
        for k in range(count):
            detune = 2.0 ** ((cents * (2.0 * k / max(1, count - 1) - 1.0)) / 1200.0) if count > 1 else 1.0
            wave = dsp.oscillate(v.wave, [x * detune for x in inc], v.duty, rng.random(), rng, pm, v.damp)
            out = [a + b for a, b in zip(out, wave)]
        scale = 1.0 / math.sqrt(count)
        out = [x * scale for x in out]
    else:
        out = dsp.oscillate(v.wave, inc, v.duty, 0.0, rng, pm, v.damp)
    for kind, args in v.procs:
        if kind == "filter":
            mode, cutoff, q = args
            out = dsp.svf(out, mode, cutoff.first() if cutoff.is_const() else cutoff.render(n, hold), q)
        elif kind == "formant":
            points, scale = args
            timed = Curve(points, "lin").timed(hold)
            out = dsp.formant(out, timed, hold, scale)
        elif kind == "drive":
            out = dsp.drive(out, args)
        elif kind == "crush":
            out = dsp.crush(out, args)
        elif kind == "bits":
            out = dsp.bits(out, int(args))
        elif kind == "ring":
            out = dsp.ring(out, args)
        elif kind == "tremolo":
            out = dsp.tremolo(out, *args)
    g = v.gain * velocity
    return [x * a * g for x, a in zip(out, amp)]


def mix_into(buf, samples, offset, gain=1.0):
    if offset < 0:
        samples, offset = samples[-offset:], 0
    end = offset + len(samples)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    if gain == 1.0:
        buf[offset:end] = [a + b for a, b in zip(buf[offset:end], samples)]
    else:
        buf[offset:end] = [a + b * gain for a, b in zip(buf[offset:end], samples)]


def render_layer(v, recipe):
    """A one-off layer, with its repeats; returns (mono samples, start sample)."""
    base_seed = v.seed if v.seed is not None else zlib.crc32(f"{recipe.seed}:{v.name}".encode())
    if v.repeat is None:
        return render_voice(v, v.dur, seed=base_seed), round(v.at * SR)
    count, every, jitter, pitch_jitter, gain_jitter = v.repeat
    rng = random.Random(base_seed)
    buf = []
    cache = None
    for k in range(count):
        start = k * every + (rng.uniform(-jitter, jitter) if jitter else 0.0)
        varied = pitch_jitter or v.wave in ("noise", "pink", "brown", "pluck")
        if varied:
            shift = 2.0 ** (rng.uniform(-pitch_jitter, pitch_jitter) / 12.0)
            samples = render_voice(_shifted(v, shift), v.dur, seed=base_seed + k + 1)
        else:
            cache = cache or render_voice(v, v.dur, seed=base_seed)
            samples = cache
        gain = 1.0 - rng.uniform(0.0, gain_jitter) if gain_jitter else 1.0
        mix_into(buf, samples, max(0, round(start * SR)), gain)
    return buf, round(v.at * SR)


def _shifted(v, ratio):
    if ratio == 1.0 or v.freq is None:
        return v
    clone = object.__new__(type(v))
    clone.__dict__.update(v.__dict__)
    clone.freq = Curve([(t, f * ratio) for t, f in v.freq.points], v.freq.mode)
    return clone


def render_track(track, recipe, note_cache):
    """A track's notes on one mono line, with its echo."""
    evs, _ = events(track, recipe.phrases, recipe.beats_per_bar, recipe.path)
    spb = recipe.beat_seconds
    buf = []
    for index, ev in enumerate(evs):
        start = ev.beat
        if recipe.swing and abs((start * 2) % 2 - 1) < 1e-6:  # off-beat eighths come late
            start += recipe.swing * 0.5
        sounds = []
        for key in ev.keys:
            if isinstance(key, str):
                sounds.extend((inst, None, key) for inst in track.kit[key])
            elif track.instrument is None:
                raise RecipeError(recipe.path, ev.line, f"track {track.name} has notes but no 'use INSTRUMENT'")
            else:
                sounds.append((track.instrument, midi_to_hz(key), key))
        for order, (inst, hz, key) in enumerate(sounds):
            gate = track.gate if track.gate is not None else inst.gate
            hold = max(0.01, ev.beats * spb * gate)
            # random sources (noise, plucks, detuned unisons) get a few takes, so repeats are not clones
            random_source = inst.wave in ("noise", "pink", "brown", "pluck") or inst.unison
            variant = index % 4 if random_source else 0
            cache_key = (id(inst), round(hz, 3) if hz else None, round(hold * SR), variant)
            samples = note_cache.get(cache_key)
            if samples is None:
                seed = zlib.crc32(f"{recipe.seed}:{inst.name}:{key}:{variant}".encode())
                samples = render_voice(inst, hold, hz, 1.0, seed)
                note_cache[cache_key] = samples
            mix_into(buf, samples, round((start * spb + order * track.strum) * SR), min(ev.velocity, 1.5))
    if track.echo is not None:
        delay, feedback, wet = track.echo
        buf.extend([0.0] * round(delay * SR * 6))
        buf = dsp.echo(buf, delay, feedback, wet)
    return buf


def _pan_of(track):
    if track.pan is not None:
        return track.pan
    inst = track.instrument or next(iter(track.kit.values()), [None])[0]
    return inst.pan if inst else 0.0


def render(recipe):
    """Returns a list of channels (one for effects, two for music), normalised and ready to write."""
    stereo = recipe.kind == "music"
    channels = [[], []] if stereo else [[]]
    note_cache = {}

    def add(samples, offset, pan, gain):
        if stereo:
            angle = (max(-1.0, min(1.0, pan)) + 1.0) * math.pi / 4.0
            mix_into(channels[0], samples, offset, gain * math.cos(angle) * math.sqrt(2.0))
            mix_into(channels[1], samples, offset, gain * math.sin(angle) * math.sqrt(2.0))
        else:
            mix_into(channels[0], samples, offset, gain)

    for layer in recipe.layers:
        samples, offset = render_layer(layer, recipe)
        add(samples, offset, layer.pan, 1.0)
    for track in recipe.tracks:
        add(render_track(track, recipe, note_cache), 0, _pan_of(track), track.gain)
    if not any(channels[0]):
        raise RecipeError(recipe.path, 0, "the recipe makes no sound (no layer and no notes)")

    loop = _loop_samples(recipe)
    if loop:
        channels = [dsp.fold_loop(c, loop) for c in channels]
        if recipe.reverb:
            channels = _reverb_loop(channels, recipe.reverb, loop)
    else:
        if recipe.reverb:
            tail = round(REVERB_TAIL * SR)
            channels = [c + [0.0] * tail for c in channels]
            channels = _reverb(channels, recipe.reverb)
        channels = _trim(channels, recipe.length)
    channels = normalise(channels, loop is not None and stereo, recipe.loudness)
    if not loop:
        channels = [_fade_edges(c) for c in channels]
    return channels


def _loop_samples(recipe):
    if recipe.bars:
        return round(recipe.bars * recipe.beats_per_bar * recipe.beat_seconds * SR)
    if recipe.loop:
        return round(recipe.loop * SR)
    if recipe.kind == "music":
        raise RecipeError(recipe.path, 0, "a tune needs 'bars N' (its loop length)")
    return None


def _sox_reverb(channels, params):
    reverberance, mix, room, damping, predelay = params
    n_ch = len(channels)
    data = array.array("f", [s for frame in zip(*channels) for s in frame])
    cmd = ["sox", "-q", "-t", "f32", "-r", str(SR), "-c", str(n_ch), "-", "-t", "f32", "-c", str(n_ch), "-",
           "reverb", "-w", f"{reverberance:g}", f"{damping:g}", f"{room:g}", "100", f"{predelay:g}"]
    try:
        res = subprocess.run(cmd, input=data.tobytes(), capture_output=True, check=True)
    except FileNotFoundError:
        raise RuntimeError("sox is not installed (tools/install-deps.sh installs it)")
    except subprocess.CalledProcessError as e:
        raise RuntimeError(f"sox reverb failed: {e.stderr.decode(errors='replace').strip()}")
    wet = array.array("f")
    wet.frombytes(res.stdout)
    return [[wet[i] * mix for i in range(c, len(wet), n_ch)] for c in range(n_ch)]


def _reverb(channels, params):
    wet = _sox_reverb(channels, params)
    return [[d + w for d, w in zip(dry, wet_c)] for dry, wet_c in zip(channels, wet)]


def _reverb_loop(channels, params, loop):
    """Reverb on a loop with the tail wrapped: run two passes and keep the second one."""
    doubled = [c + c + [0.0] * round(REVERB_TAIL * SR) for c in channels]
    wet = _sox_reverb(doubled, params)
    wet = [dsp.fold_loop(w[loop:], loop) for w in wet]
    return [[d + w for d, w in zip(dry, wc)] for dry, wc in zip(channels, wet)]


def _trim(channels, length):
    if length is not None:
        n = round(length * SR)
        return [c[:n] + [0.0] * max(0, n - len(c)) for c in channels]
    peak = max(max(abs(x) for x in c) for c in channels)
    floor = peak * db(-50.0)
    last = 0
    for c in channels:
        for i in range(len(c) - 1, -1, -1):
            if abs(c[i]) > floor:
                last = max(last, i + 1)
                break
    return [c[:last] for c in channels]


def _fade_edges(c):
    n = len(c)
    fin = min(n // 4, round(0.0015 * SR))
    fout = min(n // 4, round(0.008 * SR))
    for i in range(fin):
        c[i] *= i / fin
    for i in range(fout):
        c[n - 1 - i] *= i / fout
    return c


def loudness(channels, whole):
    """RMS in dBFS: of the whole signal, or of its loudest 400 ms window."""
    n = len(channels[0])
    if whole or n <= round(0.4 * SR):
        mean = sum(sum(x * x for x in c) for c in channels) / max(1, n * len(channels))
    else:
        scale = 1.0 / len(channels)
        sq = [sum(v * v for v in frame) * scale for frame in zip(*channels)]
        win, hop = round(0.4 * SR), round(0.05 * SR)
        run = [0.0] + list(accumulate(sq))
        mean = max((run[i + win] - run[i]) / win for i in range(0, n - win + 1, hop))
    return 10.0 * math.log10(max(mean, 1e-20))


def normalise(channels, whole, target_db=None):
    target = target_db if target_db is not None else (MUSIC_RMS_DB if whole else EFFECT_RMS_DB)
    peak = max(max(abs(x) for x in c) for c in channels)
    if peak <= 0.0:
        return channels
    ceiling = db(PEAK_DB)
    gain = db(target - loudness(channels, whole))
    gain = min(gain, ceiling * db(MAX_LIMIT_DB) / peak)
    channels = [[x * gain for x in c] for c in channels]
    if peak * gain > ceiling:
        channels = [soft_limit(c, ceiling) for c in channels]
    return channels


def soft_limit(c, ceiling):
    """Leaves quiet samples alone and bends the loud ones smoothly under the ceiling."""
    knee = 0.6 * ceiling
    room = ceiling - knee
    tanh = math.tanh
    out = []
    append = out.append
    for x in c:
        a = abs(x)
        if a <= knee:
            append(x)
        else:
            y = knee + room * tanh((a - knee) / room)
            append(y if x > 0 else -y)
    return out
