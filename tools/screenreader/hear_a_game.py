#!/usr/bin/python3
"""Plays a scripted game of Kavrel by keyboard alone under the Orca screen
reader and prints what Orca spoke, key by key.

Everything runs headless in a folder of its own: an X server (Xvfb), a session
bus, the accessibility bus, a window manager, speech-dispatcher with a silent
sound device, Orca with its debug log, and the game in a working directory
holding a vocabulary of every four-letter string, so that any four letters in
a row form a word. Both settings are changed before the first letter: words
of four letters or more, and the level of six letters. The game's letters are
drawn at random; the script reads the rack through the accessibility bus and
takes letters by their button's number.

The game passes every piece of news a blind player must hear: the letters
left (F3), a key for a letter not on the rack, a digit for a hidden button, a
drop with an empty hand and one on an occupied cell, letters placed, a word
found, a key while the letters are closed, the end of the clearing, the joker
(played as soon as the rack offers one) refused on an empty cell and erasing a
letter, few letters left after a drop, the end of the game, the name entry,
the Top 10 view, a trip through the menus, a new game, the add-word box and
the about dialog. Orca's "where am I" (keypad Enter) checks where the focus
rests after the end of the game and after the menus and dialogs. Speech cut
off by anything but a key press is marked "[speech cut]".

Needs Debian's orca, speech-dispatcher, espeak-ng, at-spi2-core, dbus-x11,
xvfb, openbox, xdotool and python3-pyatspi; as root it installs what is
missing. Not part of ./test.

Usage: tools/screenreader/hear_a_game.py [--build DIR] [--english] [--keep]
  --build DIR   the build folder holding kavrel (default: build)
  --english     an English game (default: German)
  --keep        keep the temporary folder with Orca's whole log
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PACKAGES = ["orca", "speech-dispatcher", "espeak-ng", "speech-dispatcher-espeak-ng", "dbus",
            "libglib2.0-bin",
            "at-spi2-core", "dbus-x11", "xvfb", "openbox", "xdotool", "python3-pyatspi"]
LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + ["\u00c4", "\u00d6", "\u00dc"]


def install_missing():
    missing = [p for p in PACKAGES
               if subprocess.run(["dpkg-query", "-W", "-f=${Status}", p], capture_output=True,
                                 text=True).stdout.find("install ok installed") < 0]
    if not missing:
        return
    if os.geteuid() != 0:
        sys.exit("missing packages; run as root or: sudo apt-get install " + " ".join(missing))
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update", "-qq"], check=True, env=env)
    subprocess.run(["apt-get", "-o", "DPkg::Lock::Timeout=900", "install", "-y", "-qq",
                    "--no-install-recommends"] + missing, check=True, env=env)


class Session:
    """The headless desktop: every process it starts is ended by its id."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        home = os.path.join(folder, "home")
        runtime = os.path.join(folder, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
        self.env.pop("QT_QPA_PLATFORM", None)
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")  # no sound device: Orca would hang
        conf = os.path.join(home, ".config", "speech-dispatcher")
        os.makedirs(conf)
        with open("/etc/speech-dispatcher/speechd.conf") as src, \
                open(os.path.join(conf, "speechd.conf"), "w") as dst:
            dst.write(re.sub(r"(?m)^#* *AudioOutputMethod.*$", 'AudioOutputMethod "alsa"',
                             src.read()))

    def start(self, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def up(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read, 64)
            if not chunk:
                sys.exit("Xvfb did not start")
            display += chunk
        os.close(read)
        display = display.decode().strip()
        self.env["DISPLAY"] = ":" + display
        bus = subprocess.run(["dbus-launch", "--sh-syntax"], env=self.env, capture_output=True,
                             text=True, check=True).stdout
        for name, value in re.findall(r"(\w+)='?([^';\n]*)'?;", bus):
            self.env[name] = value
        self.bus_pid = int(self.env["DBUS_SESSION_BUS_PID"])
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   stderr=subprocess.DEVNULL)
        self.start(["openbox"], stderr=subprocess.DEVNULL)
        time.sleep(2)
        subprocess.run(["spd-say", "-w", "Test"], env=self.env, check=True, timeout=60)
        self.log = os.path.join(self.folder, "orca.log")
        # Orca's debug file is block-buffered; through a terminal it is line by line.
        self.start(["script", "-qfc", "orca --replace --debug-file=/dev/tty", self.log],
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        time.sleep(6)

    def down(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass

    def key(self, name):
        """One key as a person presses it: modifiers held a moment."""
        parts = name.split("+")
        run = lambda *a: subprocess.run(["xdotool"] + list(a), env=self.env, check=True)
        for modifier in parts[:-1]:
            run("keydown", modifier)
            time.sleep(0.2)
        run("keydown", parts[-1])
        time.sleep(0.12)
        run("keyup", parts[-1])
        for modifier in reversed(parts[:-1]):
            time.sleep(0.15)
            run("keyup", modifier)

    def spoken_since(self, offset):
        """What Orca said since `offset` of its log, in order, with a mark
        where it cut its own speech off for anything but a key press."""
        with open(self.log, "rb") as f:
            f.seek(offset)
            text = f.read().decode("utf-8", "replace")
        said = []
        since_key = 1000
        for line in text.splitlines():
            since_key += 1
            if "PROCESS ATSPI_KEY_PRESSED_EVENT" in line:
                since_key = 0
            elif "Interrupting presentation" in line and since_key > 8 and said:
                said.append("[speech cut]")
            else:
                spoken = re.search(r"SPEECH OUTPUT: '(.*?)'", line)
                if spoken:
                    said.append(spoken.group(1))
        errors = text.count("bad content sent to speak")
        return said, errors

    def log_size(self):
        return os.path.getsize(self.log)


def game_folder(folder, english):
    work = os.path.join(folder, "game")
    os.makedirs(work)
    for name in ("welldone.wav", "KavrelD.html", "KavrelE.html", "kavrel-help.css"):
        source = os.path.join(ROOT, "data", name)
        if os.path.exists(source):
            shutil.copy(source, work)
    words = [a + b + c + d for a in LETTERS for b in LETTERS for c in LETTERS for d in LETTERS]
    with open(os.path.join(work, "English.ix" if english else "Deutsch.ix"), "wb") as f:
        f.write("\r\n".join(words).encode("cp1252") + b"\r\n")
    with open(os.path.join(work, "Kavrel.ini"), "wb") as f:
        f.write(b"english\r\n" if english else b"deutsch\r\n")
    return work


def rack(env):
    """The shown letter buttons as the accessibility bus names them: a list of
    (number, sign), the joker as "Joker"."""
    probe = ("import pyatspi,sys\n"
             "d=pyatspi.Registry.getDesktop(0)\n"
             "def walk(o):\n"
             "  try:\n"
             "    if o.getRoleName()=='push button' and ':' in o.name and \\\n"
             "       o.getState().contains(pyatspi.STATE_SHOWING): print(o.name)\n"
             "    for c in o: walk(c)\n"
             "  except Exception: pass\n"
             "for a in d:\n"
             "  if a and a.name=='kavrel': walk(a)\n")
    out = subprocess.run(["/usr/bin/python3", "-c", probe], env=env, capture_output=True,
                         text=True, timeout=60).stdout
    found = [re.match(r"\D*(\d+): (.*)", line) for line in out.splitlines()]
    return [m.groups() for m in found if m]


def labels_of(env, title):
    probe = ("import pyatspi\n"
             "d=pyatspi.Registry.getDesktop(0)\n"
             "def walk(o,out):\n"
             "  if o.getRoleName() in ('label','push button'): out.append(o.name)\n"
             "  for c in o: walk(c,out)\n"
             "for a in d:\n"
             "  if a and a.name=='kavrel':\n"
             "    for w in a:\n"
             f"      if w.name=={title!r}:\n"
             "        out=[]; walk(w,out); print(' | '.join(out))\n")
    return subprocess.run(["/usr/bin/python3", "-c", probe], env=env, capture_output=True,
                          text=True, timeout=60).stdout.strip()


def locale_of(env):
    """What the game answers the accessibility bus's question for its language."""
    address = subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus",
                              "--print-reply=literal", "/org/a11y/bus",
                              "org.a11y.Bus.GetAddress"], env=env, capture_output=True,
                             text=True, timeout=60).stdout.strip()

    def call(name, method, *arguments):
        return subprocess.run(["gdbus", "call", "--address", address, "--dest", name,
                               "--object-path", "/org/a11y/atspi/accessible/root", "--method",
                               method] + list(arguments), env=env, capture_output=True,
                              text=True, timeout=60).stdout.strip()

    children = call("org.a11y.atspi.Registry", "org.a11y.atspi.Accessible.GetChildren")
    for name in re.findall(r"'(:[0-9.]+)'", children):
        if "kavrel" in call(name, "org.freedesktop.DBus.Properties.Get",
                            "org.a11y.atspi.Accessible", "Name"):
            return call(name, "org.a11y.atspi.Application.GetLocale", "uint32 0")
    return "(the game was not found on the accessibility bus)"


def take_key(env):
    """The digit of the first shown button that does not hold the joker."""
    for number, sign in rack(env):
        if sign != "Joker":
            return number
    return "2"  # the middle column is shown at every level


class Player:
    """Presses keys as a player does and prints what Orca said for each step;
    keeps track of the board cursor, which the first letter key shows in G7."""

    def __init__(self, session, env):
        self.session = session
        self.env = env
        self.errors = 0
        self.cursor = None

    def step(self, what, keys, wait=1.5):
        before = self.session.log_size()
        for key in keys:
            self.session.key(key)
            time.sleep(0.4)
        time.sleep(wait)
        said, errors = self.session.spoken_since(before)
        self.errors += errors
        print(f"{what} [{' '.join(keys)}]")
        for line in said:
            print(f"    {line}")
        if errors:
            print(f"    ({errors} name changes Orca could not speak)")
        return said

    def take(self, what="take a letter", key=None):
        key = key or take_key(self.env)
        said = self.step(what, [key])
        self.cursor = self.cursor or (7, 7)
        return said

    def keys_to(self, row, column):
        """Arrow keys from the cursor to (row, column): up or down first, then
        along the row; both lines must be full lines of the board."""
        r, c = self.cursor
        keys = (["Up"] * (r - row) + ["Down"] * (row - r) + ["Left"] * (c - column) +
                ["Right"] * (column - c))
        self.cursor = (row, column)
        return keys

    def drop_at(self, what, row, column, key="space", wait=1.5):
        return self.step(what, self.keys_to(row, column) + [key], wait)

    def burn(self, count):
        """Takes `count` letters at once, none of them dropped."""
        if count > 0:
            subprocess.run(["xdotool", "key", "--delay", "40"] + [take_key(self.env)] * count,
                           env=self.session.env, check=True)
            time.sleep(2)

    def letters_left(self, what="letters left"):
        said = " ".join(self.step(what, ["F3"]))
        if re.search(r"Keine Buchstaben|No letters", said):
            return 0
        found = re.findall(r"(?:Noch (\d+) Buchstabe|(\d+) letters? left)", said)
        return int(next(n for n in found[-1] if n)) if found else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--english", action="store_true")
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()
    game = os.path.join(os.path.abspath(args.build), "kavrel")
    if not os.access(game, os.X_OK):
        sys.exit(f"missing {game}: build the game first")
    install_missing()

    folder = tempfile.mkdtemp(prefix="kavrel-orca-")
    session = Session(folder)
    try:
        session.up()
        work = game_folder(folder, args.english)
        env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        start = session.log_size()
        session.processes.append(subprocess.Popen([game], cwd=work, env=env,
                                                  start_new_session=True,
                                                  stdout=subprocess.DEVNULL,
                                                  stderr=subprocess.DEVNULL))
        time.sleep(8)
        said, _ = session.spoken_since(start)
        print("start")
        for line in said:
            print(f"    {line}")
        p = Player(session, env)
        where_am_i = "KP_Enter"

        # Both settings, before the first letter.
        p.step("to the word length", ["Tab"] * 13, wait=1)
        p.step("words of four letters or more", ["Down"])
        p.step("back to the board", ["shift+Tab"] * 13, wait=1)
        p.step("level: three letters", ["alt+l", "3"])
        p.step("level: six letters", ["alt+l", "6"])
        p.step("where am I, after the menu", [where_am_i])
        p.letters_left()

        # Keys that take nothing, and a drop with nothing in hand.
        shown = {sign for _, sign in rack(env)}
        missing = next(c for c in "QXYJVWZKFPBM" if c not in shown)
        p.take("a letter not on the rack", missing.lower())
        p.step("a digit for a button the level hides", ["3"])
        p.step("drop with nothing in hand", ["space"])

        # A word of four letters in row G, with a drop on an occupied cell.
        p.take()
        p.drop_at("drop in G4", 7, 4)
        p.take()
        p.drop_at("drop in G5", 7, 5, key="Return")
        p.take()
        p.drop_at("drop on G5 again: occupied", 7, 5)
        p.drop_at("drop in G6", 7, 6)
        p.take()
        p.drop_at("drop in G7: a word", 7, 7, wait=0.3)
        p.step("a letter while the word is marked", ["2"], wait=0.2)
        p.step("the end of the clearing", [], wait=3)

        # The joker, as soon as the rack offers one: words until it does.
        for _ in range(10):
            if any(sign == "Joker" for _, sign in rack(env)):
                break
            for column in (4, 5, 6, 7):
                p.take()
                p.drop_at(f"drop in G{column}", 7, column, wait=0.5)
            p.step("the end of the clearing", [], wait=3)
        if any(sign == "Joker" for _, sign in rack(env)):
            p.take()
            p.drop_at("drop in G4", 7, 4)
            p.take("take the joker", "plus")
            p.drop_at("the joker on the empty G5", 7, 5)
            p.drop_at("the joker on G4", 7, 4)
        else:
            print("(the rack never offered the joker)")

        # Few letters left, and the end of the game.
        left = p.letters_left()
        while left is not None and left > 3:
            p.burn(left - 3)
            left = p.letters_left()
        p.take()
        p.drop_at("drop in A1", 1, 1)
        p.take()
        p.drop_at("drop in A3", 1, 3)
        p.take()
        p.letters_left("letters left with the last letter in hand")
        p.drop_at("drop in A5: the end of the game", 1, 5, wait=3)
        before = session.log_size()
        subprocess.run(["xdotool", "type", "--delay", "120", "Tastatur"], env=session.env,
                       check=True)
        time.sleep(1.5)
        print("type the name [Tastatur]")
        for line in session.spoken_since(before)[0]:
            print(f"    {line}")
        p.step("enter it", ["Return"], wait=2)
        p.step("where am I, after the end of the game", [where_am_i])
        p.step("a letter after the end", ["2"])

        p.step("Top 10", ["F4"], wait=3)
        print("    Top 10 labels on the accessibility bus: "
              + labels_of(env, "Kavrel Top 10"))
        p.step("close the Top 10", ["Escape"])
        p.step("where am I, after the Top 10", [where_am_i])
        game_menu = "alt+g" if args.english else "alt+s"
        p.step("a trip through the menus", [game_menu, "Right", "Right", "Escape", "Escape"])
        p.step("where am I, after the menus", [where_am_i])
        p.step("new game", ["F2"], wait=3)
        p.step("add a word", ["ctrl+s"])
        p.step("cancel", ["Escape"])
        p.step("about", ["F9"])
        p.step("close the about dialog", ["Escape"])
        p.step("where am I, after the dialogs", [where_am_i])
        print("the game's locale on the accessibility bus: " + locale_of(env))
        print(f"name changes Orca could not speak in all: {p.errors}")
    finally:
        session.down()
        if args.keep:
            print(f"kept: {folder}")
        else:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
