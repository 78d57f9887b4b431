#!/usr/bin/env python3
"""The browser build played in headless chromium, as a player on a phone would.

Serves the built site folder locally, opens it on a phone-sized page (390 x 844 CSS pixels at
device pixel ratio 3) with touch, taps through the title and the select screen into stage 1, plays
it to the clear with touches and swipes, reloads the page and finds the progress kept. It also
checks that sound starts with the first touch and that a browser without WebAssembly or WebGL
gets a plain message, and writes screenshots (the phone and a tablet) and
the time from navigation to the title into the output folder.

    tests/web/browser_play.py --site build/web/site [--out DIR]

Exit 77 (CTest's skip) when there is no site folder or no chromium, saying so.
"""

import argparse
import json
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from chromium import Chromium, ChromiumError, SiteServer, find_chromium  # noqa: E402

SKIP = 77
SITE_FILES = ("index.html", "page.js", "clockout-caper.js", "clockout-caper.wasm", "game-data.js", "game-data.data")
PHONE = (390, 844, 3)
TABLET = (768, 1024, 2)
SETTLE = 1.2  # a paged view's glide, a fade, a panel's tween


class Failure(Exception):
    pass


class Player:
    def __init__(self, browser, width, height, out):
        self.browser = browser
        self.out = out
        self.width = width
        self.height = height

    def probe(self, function, *arguments):
        call = "Module.ccall(%s, 'string', %s, %s)" % (
            json.dumps(function), json.dumps(["string"] * len(arguments)), json.dumps(list(arguments)))
        return json.loads(self.browser.evaluate(
            "(typeof Module === 'object' && Module.calledRun) ? %s : 'null'" % call))

    def scene(self):
        return self.probe("probeScene")

    def store(self, key):
        return self.browser.evaluate(
            "Module.ccall('probeStore', 'number', ['string', 'number'], [%s, 0])" % json.dumps(key))

    def wait_for(self, what, check, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.browser.crashed():
                break
            value = check()
            if value:
                return value
            time.sleep(0.05)
        if self.out:
            self.browser.screenshot(str(self.out / "failure.png"))
        shown = self.browser.evaluate("document.getElementById('cover').hidden ? '' : "
                                      "document.getElementById('message').textContent")
        raise Failure("waited %g s for %s; the page shows %s; its console said: %s" % (
            timeout, what, repr(shown) if shown else "the game", "\n  ".join(self.browser.console[-8:]) or "nothing"))

    def wait_scene(self, name, timeout=30.0):
        self.wait_for("the scene " + name, lambda: self.scene() == name, timeout)

    def locate(self, selector):
        where = self.probe("probeLocate", selector)
        return where if where and "error" not in where and where["shown"] else None

    def on_screen(self, where):
        return 0 <= where["x"] <= self.width and 0 <= where["y"] <= self.height

    def reachable(self, selector):
        """Where to touch the object, once it is on screen and nothing covers it."""
        where = self.locate(selector)
        return where if where and where["reached"] and self.on_screen(where) else None

    def resting(self, selector, reached=True):
        """Where the object is once it has stopped moving (a page's glide, a panel's tween)."""
        look = self.reachable if reached else self.locate
        first = look(selector)
        if not first:
            return None
        time.sleep(0.15)
        second = look(selector)
        if second and abs(second["x"] - first["x"]) < 0.5 and abs(second["y"] - first["y"]) < 0.5:
            return second
        return None

    def tap(self, selector):
        where = self.wait_for(selector + " to take a touch", lambda: self.resting(selector), timeout=15)
        self.browser.touch("touchStart", [(where["x"], where["y"])])
        time.sleep(0.05)
        self.browser.touch("touchEnd", [])
        time.sleep(0.3)

    def swipe(self, towards_left):
        y = self.height * 0.45
        start, end = (self.width * 0.8, self.width * 0.2) if towards_left else (self.width * 0.2, self.width * 0.8)
        self.browser.touch("touchStart", [(start, y)])
        for step in range(1, 9):
            time.sleep(0.016)
            self.browser.touch("touchMove", [(start + (end - start) * step / 8, y)])
        self.browser.touch("touchEnd", [])

    def seek(self, selector, pages=8):
        """Swipes the room's pages towards the object until it is on screen."""
        for _ in range(pages):
            where = self.wait_for(selector + " at rest", lambda: self.resting(selector, reached=False), timeout=15)
            if self.on_screen(where):
                return
            self.swipe(towards_left=where["x"] > self.width)
        raise Failure("%s stayed off screen after %d swipes" % (selector, pages))

    def drag(self, selector, onto):
        end = self.wait_for(onto + " to take a touch", lambda: self.resting(onto), timeout=15)
        start = self.wait_for(selector + " to take a touch", lambda: self.resting(selector), timeout=15)
        self.browser.touch("touchStart", [(start["x"], start["y"])])
        steps = 40
        for step in range(1, steps + 1):
            time.sleep(0.03)
            x = start["x"] + (end["x"] - start["x"]) * step / steps
            y = start["y"] + (end["y"] - start["y"]) * step / steps
            self.browser.touch("touchMove", [(x, y)])
        time.sleep(0.5)
        self.browser.touch("touchEnd", [])
        time.sleep(0.5)


def open_game(browser, url, shape, out):
    width, height, scale = shape
    browser.open_page(width, height, scale)
    started = time.monotonic()
    browser.navigate(url)
    player = Player(browser, width, height, out)
    # The title is there once its start button takes a touch: the splash before it has gone.
    player.wait_for("the title", lambda: player.reachable("@onTapStart"), timeout=90)
    return player, time.monotonic() - started


# A browser that lacks what the game needs: the page must say so, not hang on its progress bar.
LACKING = [
    (("--js-flags=--jitless",), "no WebAssembly"),  # V8 without its compilers has no WebAssembly
    (("--disable-webgl", "--disable-3d-apis"), "WebGL is off or missing"),
]


def check_lacking(url, executable):
    for arguments, wanted in LACKING:
        browser = Chromium(executable, extra_arguments=arguments)
        try:
            browser.open_page(*PHONE)
            browser.navigate(url)
            player = Player(browser, PHONE[0], PHONE[1], None)
            said = lambda: browser.evaluate("(document.getElementById('message') || {}).textContent || ''")
            player.wait_for("the page to say " + repr(wanted), lambda: wanted in said(), timeout=15)
        finally:
            browser.close()


def play(site, out, executable):
    server = SiteServer(site)
    browser = Chromium(executable)
    report = {}
    try:
        # English, so the texts match the desktop's playscripts; the game reads the page's language.
        url = server.url + "index.html?arg=--device-lang&arg=English"
        player, report["navigation_to_title_seconds"] = open_game(browser, url, PHONE, out)
        time.sleep(SETTLE)
        browser.screenshot(str(out / "phone-title.png"))
        if player.store("CLEARED_SCENE_1") != 0:
            raise Failure("a fresh profile already has stage 1 cleared")

        player.tap("@onTapStart")
        sound = browser.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
        if sound != "running":
            raise Failure("sound did not start with the first touch (its state: %s)" % sound)
        player.wait_scene("select")
        time.sleep(SETTLE)
        player.tap("@onTapStage(1)")
        player.wait_scene("stage1")
        player.wait_for("the how-to", lambda: player.locate("howtoPanel"))
        time.sleep(SETTLE)
        player.tap("@onTapNext")
        player.tap("@onTapNext")
        player.wait_for("the how-to to close", lambda: not player.locate("howtoPanel"), timeout=10)
        time.sleep(SETTLE)
        browser.screenshot(str(out / "phone-stage1.png"))

        player.seek("@onTapPot")
        player.tap("@onTapPot")
        player.tap("@onTapKey")
        player.tap("@onTapItemGetOk")
        time.sleep(SETTLE)
        player.seek("@onTapDoor")
        player.drag("tag:item/key", "@onTapDoor")
        player.tap("@onTapDoor")
        player.wait_for("the clear panel", lambda: player.locate("clearPanel"), timeout=10)
        if player.store("CLEARED_SCENE_1") != 1:
            raise Failure("stage 1 was cleared but the store does not say so")
        time.sleep(SETTLE)
        browser.screenshot(str(out / "phone-clear.png"))
        # The save reaches IndexedDB asynchronously; a real player closing the tab now keeps it too,
        # since IndexedDB commits what it was given. Wait until it has been written.
        player.wait_for("the save to reach IndexedDB",
                        lambda: not browser.evaluate("!!(Module.dataFolderSync && Module.dataFolderSync.running)"))

        browser.reload()
        player.wait_for("the title", lambda: player.reachable("@onTapStart"), timeout=90)
        if player.store("CLEARED_SCENE_1") != 1:
            raise Failure("after a reload the store lost the clear of stage 1")
        player.tap("@onTapStart")
        player.wait_scene("select")
        player.wait_for("stage 2 open on the select screen", lambda: player.locate("@onTapStage(2)"), timeout=10)
        time.sleep(SETTLE)
        browser.screenshot(str(out / "phone-select-after-reload.png"))

        check_lacking(url, executable)

        tablet = Chromium(executable)
        try:
            _, report["tablet_navigation_to_title_seconds"] = open_game(tablet, url, TABLET, out)
            time.sleep(SETTLE)
            tablet.screenshot(str(out / "tablet-title.png"))
        finally:
            tablet.close()
    finally:
        browser.close()
        server.close()
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, type=pathlib.Path)
    parser.add_argument("--out", type=pathlib.Path, help="screenshots and timings (default: beside the site)")
    args = parser.parse_args()
    if not all((args.site / name).is_file() for name in SITE_FILES):
        print("skipped: no browser build in %s (cmake --preset web && cmake --build --preset web)" % args.site)
        return SKIP
    executable = find_chromium()
    if not executable:
        print("skipped: chromium is not installed (tools/install-deps.sh --web)")
        return SKIP
    out = args.out or args.site.parent / "browser-test"
    out.mkdir(parents=True, exist_ok=True)
    try:
        report = play(args.site, out, executable)
    except (Failure, ChromiumError) as failure:
        print("FAILED: %s" % failure)
        return 1
    (out / "timings.json").write_text(json.dumps(report, indent=2) + "\n")
    print("passed: stage 1 cleared in chromium with touches, and kept across a reload")
    for name, value in report.items():
        print("  %s: %.2f" % (name, value))
    print("  screenshots in %s" % out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
