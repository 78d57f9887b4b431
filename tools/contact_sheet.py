#!/usr/bin/env python3
"""Draws every built PNG as a thumbnail with its name, a few pages of them: <dest>/page-N.png.

Usage: contact_sheet.py --assets <build>/assets --dest <build>/contact-sheet [--per-page 24]
Each page is an SVG that embeds the pictures and is rasterised with rsvg-convert, so the
names render with the shipped fonts (through the pipeline's fonts.conf when it exists).
"""
import argparse
import base64
import math
import os
import pathlib
import struct
import subprocess
import sys
from xml.sax.saxutils import escape

CELL_W, CELL_H, THUMB_H, COLS, LABEL_H = 270, 360, 300, 6, 40
CHECKER = ('<pattern id="c" width="20" height="20" patternUnits="userSpaceOnUse">'
           '<rect width="20" height="20" fill="#ddd"/><rect width="10" height="10" fill="#fff"/>'
           '<rect x="10" y="10" width="10" height="10" fill="#fff"/></pattern>')


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def page_svg(items, root):
    rows = math.ceil(len(items) / COLS)
    width, height = COLS * CELL_W, rows * CELL_H
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{width}" height="{height}"><defs>{CHECKER}</defs>'
             f'<rect width="{width}" height="{height}" fill="#f4f4f4"/>']
    for i, path in enumerate(items):
        x, y = (i % COLS) * CELL_W, (i // COLS) * CELL_H
        w, h = png_size(path)
        scale = min((CELL_W - 20) / w, THUMB_H / h, 1.0)
        tw, th = w * scale, h * scale
        tx, ty = x + (CELL_W - tw) / 2, y + 10 + (THUMB_H - th) / 2
        data = base64.b64encode(path.read_bytes()).decode()
        name = escape(path.relative_to(root).as_posix())
        parts.append(f'<rect x="{tx:.1f}" y="{ty:.1f}" width="{tw:.1f}" height="{th:.1f}" fill="url(#c)"/>'
                     f'<image x="{tx:.1f}" y="{ty:.1f}" width="{tw:.1f}" height="{th:.1f}" '
                     f'xlink:href="data:image/png;base64,{data}"/>'
                     f'<text x="{x + CELL_W / 2}" y="{y + THUMB_H + 30}" font-family="Noto Sans CJK JP" '
                     f'font-size="14" text-anchor="middle">{name} ({w}×{h})</text>')
    parts.append("</svg>")
    return "".join(parts)


def write_pages(pictures, root, dest, per_page, fonts_conf=None):
    """Draws the pictures (paths under root, named relative to it) as dest/page-N.png; 0 or 1."""
    dest.mkdir(parents=True, exist_ok=True)
    for old in dest.glob("page-*.png"):
        old.unlink()
    if not pictures:
        print(f"no pictures under {root}")
        return 0
    env = dict(os.environ)
    if fonts_conf and fonts_conf.exists():
        env["FONTCONFIG_FILE"] = str(fonts_conf)
    pages = [pictures[i:i + per_page] for i in range(0, len(pictures), per_page)]
    for number, items in enumerate(pages, 1):
        svg = dest / f"page-{number}.svg"
        svg.write_text(page_svg(items, root), encoding="utf-8")
        out = dest / f"page-{number}.png"
        res = subprocess.run(["rsvg-convert", "-o", str(out), str(svg)], env=env, capture_output=True, text=True)
        svg.unlink()
        if res.returncode != 0:
            print(f"error: page {number}: {res.stderr.strip()}", file=sys.stderr)
            return 1
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", required=True)
    ap.add_argument("--dest", required=True)
    ap.add_argument("--per-page", type=int, default=24)
    args = ap.parse_args()
    root, dest = pathlib.Path(args.assets), pathlib.Path(args.dest)
    status = write_pages(sorted(root.rglob("*.png")), root, dest, args.per_page,
                         root.parent / "asset-work" / "fonts.conf")
    for page in sorted(dest.glob("page-*.png")):
        print(page)
    return status


if __name__ == "__main__":
    sys.exit(main())
