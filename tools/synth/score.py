"""Turns a track's score text into timed note events, checking every bar line on the way.

Tokens: notes 'C4', 'F#3:8', 'Bb2:4.', chords 'C4+E4+G4:2', kit hits 'k+h:16', rests 'r:4',
ties '~:8' (lengthen the last note), velocity 'v80' (percent, sticky), accent '!' at the end of a
note, phrases '@name', repeats '[ ... ]x4', bar lines '|'. A length is sticky until the next one.
"""
import re

from .dsp import note_to_midi
from .recipe import RecipeError

LENGTH = re.compile(r"^(1|2|4|8|16|32|64)(\.?)(t?)$")
EPS = 1e-6


class Event:
    def __init__(self, beat, keys, beats, velocity, line):
        self.beat = beat  # start, in beats from the top of the track
        self.keys = keys  # midi numbers (int) or kit symbols (str)
        self.beats = beats  # length in beats
        self.velocity = velocity
        self.line = line


def expand(tokens, phrases, path, depth=0):
    """Resolve phrases and repeat groups into a flat token list."""
    if depth > 20:
        raise RecipeError(path, tokens[0][1] if tokens else 0, "phrases nest too deep (one calls itself?)")
    out = []
    i = 0
    while i < len(tokens):
        tok, line = tokens[i]
        if tok.startswith("@"):
            name = tok[1:]
            if name not in phrases:
                raise RecipeError(path, line, f"no phrase '{name}'")
            out.extend(expand(phrases[name], phrases, path, depth + 1))
        elif tok == "[":
            level, j = 1, i + 1
            while j < len(tokens) and level:
                level += {"[": 1}.get(tokens[j][0], 0)
                if re.fullmatch(r"\]x\d+", tokens[j][0]):
                    level -= 1
                j += 1
            if level:
                raise RecipeError(path, line, "'[' without a closing ']xN'")
            count = int(tokens[j - 1][0][2:])
            inner = expand(tokens[i + 1:j - 1], phrases, path, depth + 1)
            out.extend(inner * count)
            i = j
            continue
        elif re.fullmatch(r"\]x\d+", tok):
            raise RecipeError(path, line, f"'{tok}' without an opening '['")
        else:
            out.append((tok, line))
        i += 1
    return out


def parse_length(text, path, line):
    m = LENGTH.match(text)
    if not m:
        raise RecipeError(path, line, f"bad length ':{text}' (1 2 4 8 16 32 64, '.' dotted, 't' triplet)")
    beats = 4.0 / int(m.group(1))
    if m.group(2):
        beats *= 1.5
    if m.group(3):
        beats *= 2.0 / 3.0
    return beats


def events(track, phrases, beats_per_bar, path):
    tokens = expand(track.score, phrases, path)
    beat, length, velocity = 0.0, 1.0, 1.0
    out = []
    for tok, line in tokens:
        if tok == "|":
            off = beat % beats_per_bar
            if min(off, beats_per_bar - off) > EPS:
                raise RecipeError(path, line, f"track {track.name}: bar line at beat {beat:g}, "
                                              f"{off:g} beats into a bar")
            continue
        if re.fullmatch(r"v\d+", tok):
            velocity = int(tok[1:]) / 100.0
            continue
        head, colon, len_text = tok.partition(":")
        accent = head.endswith("!") or len_text.endswith("!")
        head, len_text = head.rstrip("!"), len_text.rstrip("!")
        if colon:
            length = parse_length(len_text, path, line)
        if head == "r":
            beat += length
        elif head == "~":
            if not out:
                raise RecipeError(path, line, "a tie '~' needs a note before it")
            out[-1].beats += length
            beat += length
        else:
            keys = [_key(part, track, path, line) for part in head.split("+")]
            out.append(Event(beat, keys, length, velocity * (1.25 if accent else 1.0), line))
            beat += length
    return out, beat


def _key(text, track, path, line):
    if text in track.kit:
        return text
    midi = note_to_midi(text)
    if midi is None:
        what = "kit symbol or note" if track.kit else "note"
        raise RecipeError(path, line, f"track {track.name}: '{text}' is not a {what}")
    return midi + track.transpose
