#!/usr/bin/env python3
"""Opens the browser build in headless Chromium and checks that the game runs in it.

Serves the build folder on 127.0.0.1, drives Chromium over the DevTools protocol (through
--remote-debugging-pipe, so nothing but the standard library is needed) and checks, on a fresh
profile: the page reaches the running game without an error, a screenshot shows the drawn scene
(not a blank or single-colour canvas), the canvas follows the page's size and pixel ratio, the
preferences the game holds are written to local
storage when the page is left and read back after a reload, and a finger's tap in level 1 (the
page's ?level=1) selects the cube under it, H there shows a hint found on a worker thread, and
with ?autoplay=1 the game wins a round by itself, whose level and money a reload finds; a
click on the main menu's play button, the page's first, starts its audio and plays the click sound;
the keyboard's Enter and Esc and a scripted standard gamepad's buttons start, pause and resume a
round from the main menu, and the pad's left stick, once past its dead zone, picks a cube in level 1.
With --serve PORT it only serves the folder (with the headers the page needs) for playing. Prints the cold load time (page
start to the running game) and exits non-zero on the first failed check.

Usage: browser_check.py BUILD_DIR [--screenshot FILE] [--loads N] | BUILD_DIR --serve PORT
"""
import argparse
import base64
import fcntl
import functools
import http.server
import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

CHROMIUM_FLAGS = [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--no-sandbox",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--remote-debugging-pipe",
]
WINDOW = (540, 960)
STORE_KEY = "quillmoor.preferences"
# A point on level 1's rolling cube in the view of a WINDOW-sized page (CSS pixels from the
# top-left); the cube is left of the two waypoints.
LEVEL_1_CUBE = (185, 370)
# The main menu's play button in the view of a WINDOW-sized page.
MENU_PLAY = (270, 600)
START_TIMEOUT = 90.0
AUTOPLAY_TIMEOUT = 120.0
# How long a key or button press may take to move the round on, and how long the page gets to take
# one before it is pressed again (a screen that is still coming in ignores presses).
ROUND_TIMEOUT = 15.0
PRESS_AGAIN_AFTER = 2.0
# The standard gamepad layout's buttons.
PAD_A, PAD_B, PAD_START = 0, 1, 9
# A pad of the standard layout the page's navigator.getGamepads() hands out instead of the real
# ones (headless Chromium has none), with every button up and both sticks at rest. padReads counts
# the game's reads of it (one a frame).
SCRIPTED_PAD = """(() => {
  const pad = {id: 'scripted pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
               axes: [0, 0, 0, 0],
               buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}))};
  window.scriptedPad = pad;
  window.padReads = 0;
  Object.defineProperty(navigator, 'getGamepads', {
    configurable: true, value: () => { ++window.padReads; return [pad, null, null, null]; }});
})()"""


class CheckFailed(Exception):
    pass


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def end_headers(self):
        # The game's threads share memory, which browsers give only to cross-origin isolated pages.
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    def log_message(self, *args):
        pass


class DevTools:
    """The DevTools protocol over Chromium's pipe: NUL-terminated JSON messages on fds 3 and 4."""

    def __init__(self, chromium, profile):
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        flags = CHROMIUM_FLAGS + [f"--user-data-dir={profile}", f"--window-size={WINDOW[0]},{WINDOW[1]}"]

        def child_fds():
            # Moved out of the way first: either end may itself be fd 3 or 4.
            reading = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
            writing = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        self.process = subprocess.Popen(
            [chromium, *flags, "about:blank"],
            # 3 and 4 are kept open in the child once the pipe ends are moved there.
            pass_fds=(3, 4, to_browser_r, from_browser_w),
            preexec_fn=child_fds,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        self.session = None

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def _read_message(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise CheckFailed("Chromium closed the DevTools pipe (did it start?)")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=True, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read_message()
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise CheckFailed(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.events.append(reply)

    def attach_to_page(self):
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", session=False, targetId=page["targetId"], flatten=True)[
            "sessionId"
        ]
        self.call("Runtime.enable")
        self.call("Page.enable")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise CheckFailed(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def page_errors(self):
        errors = []
        for event in self.events:
            if event.get("method") == "Runtime.exceptionThrown":
                errors.append(event["params"]["exceptionDetails"].get("exception", {}).get("description", "?"))
        return errors

    def console_lines(self):
        lines = []
        for event in self.events:
            if event.get("method") == "Runtime.consoleAPICalled":
                args = event["params"]["args"]
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        return lines


def wait_for_game(tools, started):
    """Seconds from `started` until the page says the game runs."""
    while time.monotonic() - started < START_TIMEOUT:
        state = tools.evaluate("[document.body && document.body.dataset.game, document.body && document.body.dataset.failed]")
        if state and state[1]:
            raise CheckFailed(f"the page reports a failure: {state[1]}")
        if tools.page_errors():
            raise CheckFailed(f"the page threw: {tools.page_errors()[0]}")
        if state and state[0] == "running":
            return time.monotonic() - started
        time.sleep(0.05)
    raise CheckFailed(f"the game did not start within {START_TIMEOUT:.0f} s; console: {tools.console_lines()[-10:]}")


def load(tools, url):
    started = time.monotonic()
    tools.call("Page.navigate", url=url)
    return wait_for_game(tools, started)


def png_pixels(data):
    """Width, height and RGB(A) rows of an 8-bit, non-interlaced PNG (what Chromium writes)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise CheckFailed("the screenshot is not a PNG")
    position, idat = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position : position + 8])
        body = data[position + 8 : position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    if depth != 8 or colour not in (2, 6):
        raise CheckFailed(f"unexpected screenshot format (depth {depth}, colour type {colour})")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def check_scene_drawn(png):
    """The screenshot holds a drawn scene: many colours, spread over the middle of the view."""
    width, height, channels, rows = png_pixels(png)
    colours = set()
    middle = rows[height // 4 : 3 * height // 4]
    for row in middle[::4]:
        for x in range(width // 4, 3 * width // 4, 4):
            colours.add(row[x * channels : x * channels + 3])
    if len(colours) < 50:
        raise CheckFailed(f"the screenshot's middle has {len(colours)} colours: nothing seems drawn")
    return len(colours)


def yellow_share(png):
    """The share of the view that is the selection's yellow (the star is yellow too, but small)."""
    width, height, channels, rows = png_pixels(png)
    yellow = total = 0
    for row in rows[::2]:
        for x in range(0, width, 2):
            r, g, b = row[x * channels : x * channels + 3]
            yellow += r > 200 and g > 160 and b < 150
            total += 1
    return yellow / total


def screenshot(tools):
    return base64.b64decode(tools.call("Page.captureScreenshot", format="png")["data"])


def check_touch_selects_cube(tools, url):
    """A finger's tap on level 1's rolling cube selects it: the white cube turns yellow (a good
    part of the view turns the selection's yellow). The tap
    comes through the browser's own touch events, as on a phone, and the browser sends no mouse
    copies of it (the game cancels them)."""
    tools.call("Page.navigate", url=url + "?level=1")
    wait_for_game(tools, time.monotonic())
    tools.evaluate(
        "window.mouseCopies = 0; ['mousedown', 'mouseup'].forEach(kind => "
        "document.getElementById('canvas').addEventListener(kind, () => ++window.mouseCopies))"
    )
    time.sleep(0.5)
    before = yellow_share(screenshot(tools))
    tools.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": LEVEL_1_CUBE[0], "y": LEVEL_1_CUBE[1]}])
    time.sleep(0.2)
    tools.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    time.sleep(0.5)
    after = yellow_share(screenshot(tools))
    copies = tools.evaluate("window.mouseCopies")
    if copies:
        raise CheckFailed(f"a tap also arrived as {copies} mouse events")
    if after < before + 0.01:
        raise CheckFailed(f"tapping level 1's cube did not select it: {before:.1%} of the view yellow before, {after:.1%} after")
    return before, after


def audio_state(tools):
    return tools.evaluate(
        "(a => a ? [a.context.state, a.framesHeard] : null)(window.Module && Module.quillmoorAudio)"
    )


def check_click_plays_sound(tools, url):
    """A click on the main menu's play button is the player's first touch of the page: it
    lets the page's audio start, and the button's click sound is mixed into it (frames that are
    not silence reach the audio output). Before the tap nothing may have been heard."""
    tools.call("Page.navigate", url=url)
    wait_for_game(tools, time.monotonic())
    # The menu takes its buttons' clicks once it has come in.
    time.sleep(1.5)
    state = audio_state(tools)
    if state is None:
        raise CheckFailed("the page has no audio")
    if state[1] != 0:
        raise CheckFailed(f"{state[1]} frames of sound were heard before the page was touched")
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        tools.call(
            "Input.dispatchMouseEvent", type=kind, x=MENU_PLAY[0], y=MENU_PLAY[1], button="left", clickCount=1
        )
        time.sleep(0.1)
    deadline = time.monotonic() + 5.0
    while (state := audio_state(tools))[0] != "running" or state[1] == 0:
        if time.monotonic() > deadline:
            raise CheckFailed(f"tapping the play button gave audio {state[0]!r} with {state[1]} frames of sound")
        time.sleep(0.1)
    return state[1]


def check_canvas_follows_page(tools):
    """The drawing buffer follows the canvas's size on the page times the device pixel ratio, on a
    phone-like screen of twice the density and after the page changes size."""
    for width, height, ratio in ((390, 700, 2), (700, 390, 2), (WINDOW[0], 817, 1)):
        tools.call(
            "Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio, mobile=False
        )
        wanted = [width * ratio, height * ratio]
        deadline = time.monotonic() + 5.0
        while True:
            got = tools.evaluate("(c => [c.width, c.height])(document.getElementById('canvas'))")
            if got == wanted:
                break
            if time.monotonic() > deadline:
                raise CheckFailed(f"a {width} x {height} page at ratio {ratio} has a {got} canvas, not {wanted}")
            time.sleep(0.05)
    tools.call("Emulation.clearDeviceMetricsOverride")


def check_hint_shows(tools, url):
    """H asks for a hint in level 1: the search runs on a worker thread, and its answer lights a
    cube up (more of the view turns yellow). A build whose threads cannot start hangs here."""
    tools.call("Page.navigate", url=url + "?level=1")
    wait_for_game(tools, time.monotonic())
    time.sleep(0.5)
    before = yellow_share(screenshot(tools))
    for kind in ("keyDown", "keyUp"):
        tools.call("Input.dispatchKeyEvent", type=kind, code="KeyH", key="h", windowsVirtualKeyCode=72)
        time.sleep(0.1)
    return before, wait_for_more_yellow(tools, before, 10.0, "no hint showed after H")


def wait_for_more_yellow(tools, before, seconds, failure):
    """Screenshots until the view is at least a point more yellow than `before` (a selection or a
    hint showed); its share then, or CheckFailed with `failure` after `seconds`."""
    deadline = time.monotonic() + seconds
    while (after := yellow_share(screenshot(tools))) < before + 0.01:
        if time.monotonic() > deadline:
            raise CheckFailed(f"{failure}: {before:.1%} of the view yellow before, {after:.1%} after")
        time.sleep(0.2)
    return after


def round_state(tools):
    """Where the page says the round stands: "playing", "paused", "over" or None before any."""
    return tools.evaluate("document.body.dataset.round || null")


def press_key(tools, code, key, virtual_key):
    for kind in ("keyDown", "keyUp"):
        tools.call("Input.dispatchKeyEvent", type=kind, code=code, key=key, windowsVirtualKeyCode=virtual_key)


def install_scripted_pad(tools):
    tools.evaluate(SCRIPTED_PAD)
    pad_frames(tools, 2)


def pad_frames(tools, frames):
    """Waits until the game has read the scripted pad `frames` more times."""
    wanted = tools.evaluate("window.padReads") + frames
    deadline = time.monotonic() + 5.0
    while (reads := tools.evaluate("window.padReads")) < wanted:
        if time.monotonic() > deadline:
            raise CheckFailed(f"the game read the scripted pad {reads} times, not the {wanted} awaited")
        time.sleep(0.02)


def press_pad_button(tools, button):
    """Holds `button` of the scripted pad down for a few frames, then lets it go."""
    for down in (True, False):
        state = "true, 1" if down else "false, 0"
        tools.evaluate(f"(b => [b.pressed, b.value] = [{state}])(scriptedPad.buttons[{button}])")
        pad_frames(tools, 3)


def press_until_round(tools, wanted, press, what):
    """Presses (`press()`, what the message calls `what`) until the round stands at `wanted`,
    again every PRESS_AGAIN_AFTER seconds while the screen may still be coming in."""
    deadline = time.monotonic() + ROUND_TIMEOUT
    while True:
        press()
        again = time.monotonic() + PRESS_AGAIN_AFTER
        while (state := round_state(tools)) != wanted:
            if tools.page_errors():
                raise CheckFailed(f"the page threw after {what}: {tools.page_errors()[0]}")
            if time.monotonic() > deadline:
                raise CheckFailed(f"{what} did not make the round {wanted!r} within {ROUND_TIMEOUT:.0f} s ({state!r})")
            if time.monotonic() > again:
                break
            time.sleep(0.05)
        else:
            return


def check_keys_and_pad_drive_rounds(tools, url):
    """On the main menu Enter presses the focused PLAY and a round starts, Esc pauses it and Esc on
    the pause card plays on, all through the page's keyboard events; then a scripted standard pad
    does the same with its buttons: Start and B pause (as Esc), A presses the pause card's focused
    RESUME. The page's data-round tells each step."""
    tools.call("Page.navigate", url=url)
    wait_for_game(tools, time.monotonic())
    if round_state(tools) is not None:
        raise CheckFailed(f"the main menu says a round is {round_state(tools)!r}")
    install_scripted_pad(tools)
    enter = functools.partial(press_key, tools, "Enter", "Enter", 13)
    escape = functools.partial(press_key, tools, "Escape", "Escape", 27)
    steps = [
        ("playing", enter, "Enter on the main menu"),
        ("paused", escape, "Esc in the round"),
        ("playing", escape, "Esc on the pause card"),
        ("paused", functools.partial(press_pad_button, tools, PAD_START), "the pad's Start in the round"),
        ("playing", functools.partial(press_pad_button, tools, PAD_A), "the pad's A on the pause card"),
        ("paused", functools.partial(press_pad_button, tools, PAD_B), "the pad's B in the round"),
    ]
    for wanted, press, what in steps:
        press_until_round(tools, wanted, press, what)
    return [wanted for wanted, _, _ in steps]


def check_stick_selects_cube(tools, url):
    """In level 1 (nothing selected) the scripted pad's left stick held inside its dead zone does
    nothing; pushed right past it, briefly, it is an arrow key, which picks a cube: the view turns
    more yellow, as when a tap selects one."""
    tools.call("Page.navigate", url=url + "?level=1")
    wait_for_game(tools, time.monotonic())
    install_scripted_pad(tools)
    time.sleep(0.5)
    before = yellow_share(screenshot(tools))
    tools.evaluate("scriptedPad.axes[0] = 0.4")
    pad_frames(tools, 10)
    if (resting := yellow_share(screenshot(tools))) >= before + 0.01:
        raise CheckFailed(f"the stick inside its dead zone picked a cube ({before:.1%} -> {resting:.1%} yellow)")
    # Let go well before the arrow would repeat (and roll the picked cube).
    tools.evaluate("scriptedPad.axes[0] = 0.9")
    pad_frames(tools, 3)
    tools.evaluate("scriptedPad.axes[0] = 0")
    return before, wait_for_more_yellow(tools, before, 5.0, "the stick picked no cube")


def check_autoplay_wins(tools, url, saved):
    """With ?autoplay=1 the game plays a round itself through pointer input and wins it: the title
    says "won" and names the level reached. Then, loaded as a player would, the store holds that
    level and more money than before the round."""
    tools.call("Page.navigate", url=url + "?autoplay=1")
    wait_for_game(tools, time.monotonic())
    deadline = time.monotonic() + AUTOPLAY_TIMEOUT
    while "won" not in (title := tools.evaluate("document.title")):
        if tools.page_errors():
            raise CheckFailed(f"the page threw while playing itself: {tools.page_errors()[0]}")
        if time.monotonic() > deadline:
            raise CheckFailed(f"no round was won within {AUTOPLAY_TIMEOUT:.0f} s (title {title!r})")
        time.sleep(0.2)
    level = int(title.rsplit("level=", 1)[1])
    tools.call("Page.navigate", url=url)
    wait_for_game(tools, time.monotonic())
    after = json.loads(tools.evaluate(f"localStorage.getItem('{STORE_KEY}')"))["values"]
    before_level, before_money = saved["Level"]["int"], saved["Money"]["int"]
    if after["Level"] != {"int": level} or level <= before_level:
        raise CheckFailed(f"the title says level={level}, the store holds {after['Level']} (level {before_level} before)")
    if after["Money"]["int"] <= before_money:
        raise CheckFailed(f"the won round's money is not in the store: {after['Money']} (was {before_money})")
    return title, before_level, level, before_money, after["Money"]["int"]


def reload(tools):
    tools.call("Page.reload")
    wait_for_game(tools, time.monotonic())
    saved = tools.evaluate(f"localStorage.getItem('{STORE_KEY}')")
    if not saved:
        raise CheckFailed("nothing was saved to local storage when the page was left")
    return json.loads(saved)["values"]


def check_reload_keeps_store(tools):
    """Leaving the page saves the store, and the next load reads it: money put into the saved
    store between two loads is still there after the game has run and been left again (a game
    that started afresh would have written its starting money over it)."""
    values = reload(tools)
    if "Money" not in values:
        raise CheckFailed(f"the saved preferences hold no money: {sorted(values)}")
    planted = {"int": 4321}
    values["Money"] = planted
    tools.evaluate(f"localStorage.setItem('{STORE_KEY}', JSON.stringify({json.dumps({'values': values})}))")
    reload(tools)
    after = reload(tools)
    if after.get("Money") != planted:
        raise CheckFailed(f"the money saved before a reload came back as {after.get('Money')}, not {planted}")
    return after


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--screenshot", help="where to save the screenshot of the running game")
    parser.add_argument("--loads", type=int, default=1, help="cold loads to time (fresh profile each)")
    parser.add_argument("--serve", type=int, metavar="PORT", help="only serve BUILD_DIR on 127.0.0.1:PORT")
    args = parser.parse_args()
    if args.serve is not None:
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", args.serve), functools.partial(QuietHandler, directory=args.build_dir)
        )
        print(f"browser_check: serving {args.build_dir} on http://127.0.0.1:{args.serve}/ (Ctrl+C ends)")
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
        return 0

    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("browser_check: chromium is not installed", file=sys.stderr)
        return 2
    for name in ("index.html", "quillmoor.js", "quillmoor.wasm", "quillmoor.data"):
        if not os.path.isfile(os.path.join(args.build_dir, name)):
            print(f"browser_check: {args.build_dir}/{name} is missing (run make web)", file=sys.stderr)
            return 2

    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=args.build_dir)
    )
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    load_times = []
    try:
        for attempt in range(args.loads):
            # Chromium's helper processes may still be writing the profile as the browser ends.
            with tempfile.TemporaryDirectory(prefix="quillmoor-chromium-", ignore_cleanup_errors=True) as profile:
                tools = DevTools(chromium, profile)
                try:
                    tools.attach_to_page()
                    load_times.append(load(tools, url))
                    if attempt > 0:
                        continue
                    time.sleep(1.0)
                    shot = screenshot(tools)
                    if args.screenshot:
                        with open(args.screenshot, "wb") as out:
                            out.write(shot)
                    colours = check_scene_drawn(shot)
                    print(f"browser_check: the game runs; the screenshot's middle has {colours} colours")
                    check_canvas_follows_page(tools)
                    print("browser_check: the canvas follows the page's size and pixel ratio")
                    frames = check_click_plays_sound(tools, url)
                    print(f"browser_check: a click started the audio; the play button's click gave {frames} frames of sound")
                    values = check_reload_keeps_store(tools)
                    print(f"browser_check: reload kept {len(values)} preferences: {sorted(values)[:6]}")
                    title, level_from, level_to, money_from, money_to = check_autoplay_wins(tools, url, values)
                    print(
                        f"browser_check: autoplay: {title!r}; after a reload the store holds level {level_to} "
                        f"(was {level_from}) and money {money_to} (was {money_from})"
                    )
                    before, after = check_touch_selects_cube(tools, url)
                    print(f"browser_check: a tap selected level 1's cube ({before:.1%} -> {after:.1%} of the view yellow)")
                    before, after = check_hint_shows(tools, url)
                    print(f"browser_check: H showed a hint ({before:.1%} -> {after:.1%} of the view yellow)")
                    states = check_keys_and_pad_drive_rounds(tools, url)
                    print(f"browser_check: keys and a scripted pad took the round {' -> '.join(states)}")
                    before, after = check_stick_selects_cube(tools, url)
                    print(f"browser_check: the pad's stick picked a cube ({before:.1%} -> {after:.1%} yellow)")
                finally:
                    tools.close()
    except CheckFailed as failure:
        print(f"browser_check: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        server.shutdown()
    print(
        f"browser_check: cold load to the running game: median {statistics.median(load_times):.2f} s "
        f"over {len(load_times)} load(s) (fastest {min(load_times):.2f} s, slowest {max(load_times):.2f} s)"
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())
