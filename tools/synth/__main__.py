"""Renders one recipe for a quick look: python3 -m synth RECIPE -o OUT.wav|OUT.ogg (run from tools/)."""
import argparse
import sys
import time

from . import encode, recipe, render


def main():
    ap = argparse.ArgumentParser(prog="python3 -m synth")
    ap.add_argument("recipe")
    ap.add_argument("-o", "--out", required=True, help="a .wav or .ogg file")
    args = ap.parse_args()
    kind = "music" if args.recipe.endswith(".tune") else "effect"
    started = time.monotonic()
    try:
        channels = render.render(recipe.load(args.recipe, kind))
    except recipe.RecipeError as e:
        sys.exit(f"error: {e}")
    if args.out.endswith(".ogg"):
        encode.write_ogg(args.out, channels)
    else:
        encode.write_wav(args.out, channels)
    seconds = len(channels[0]) / render.SR
    print(f"{args.out}: {seconds:.2f} s, {len(channels)} ch, rendered in {time.monotonic() - started:.2f} s")


main()
