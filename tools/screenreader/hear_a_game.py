#!/usr/bin/python3
"""Plays a short scripted game of Kavrel under the Orca screen reader and
prints what Orca spoke, key by key.

Everything runs headless in a folder of its own: an X server (Xvfb), a session
bus, the accessibility bus, a window manager, speech-dispatcher with a silent
sound device, Orca with its debug log, and the game in a working directory
holding a vocabulary of every three-letter string, so that any three letters
in a row form a word. The game's letters are drawn at random; the script reads
the rack through the accessibility bus and takes letters by their button's
number, never the joker. At the end it lists the Top 10 view's labels as the
accessibility bus shows them.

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
        with open(self.log, "rb") as f:
            f.seek(offset)
            text = f.read().decode("utf-8", "replace")
        said = re.findall(r"SPEECH OUTPUT: '(.*?)'", text)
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
    words = [a + b + c for a in LETTERS for b in LETTERS for c in LETTERS]
    with open(os.path.join(work, "English.ix" if english else "Deutsch.ix"), "wb") as f:
        f.write("\r\n".join(words).encode("cp1252") + b"\r\n")
    with open(os.path.join(work, "Kavrel.ini"), "wb") as f:
        f.write(b"english\r\n" if english else b"deutsch\r\n")
    return work


def rack(env):
    """The letter buttons' names as the accessibility bus shows them."""
    probe = ("import pyatspi,sys\n"
             "d=pyatspi.Registry.getDesktop(0)\n"
             "def walk(o):\n"
             "  try:\n"
             "    if o.getRoleName()=='push button' and ':' in o.name: print(o.name)\n"
             "    for c in o: walk(c)\n"
             "  except Exception: pass\n"
             "for a in d:\n"
             "  if a and a.name=='kavrel': walk(a)\n")
    out = subprocess.run(["/usr/bin/python3", "-c", probe], env=env, capture_output=True,
                         text=True, timeout=60).stdout
    return [line for line in out.splitlines() if line]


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


def take_key(env, avoid_joker=True):
    """The digit of the first button that does not hold the joker."""
    for name in rack(env):
        number, sign = re.match(r"\D*(\d+): (.*)", name).groups()
        if not (avoid_joker and sign == "Joker"):
            return number
    return "1"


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
    total_errors = 0
    try:
        session.up()
        work = game_folder(folder, args.english)
        env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        start = session.log_size()
        session.processes.append(subprocess.Popen([game], cwd=work, env=env,
                                                  start_new_session=True,
                                                  stdout=subprocess.DEVNULL,
                                                  stderr=subprocess.DEVNULL))
        time.sleep(6)

        def step(what, keys, wait=1.5):
            nonlocal total_errors
            before = session.log_size()
            for key in keys:
                session.key(key)
                time.sleep(0.4)
            time.sleep(wait)
            said, errors = session.spoken_since(before)
            total_errors += errors
            print(f"{what} [{' '.join(keys)}]")
            for line in said:
                print(f"    {line}")
            if errors:
                print(f"    ({errors} name changes Orca could not speak)")

        said, _ = session.spoken_since(start)
        print("start")
        for line in said:
            print(f"    {line}")
        game_menu, level_menu = ("alt+g", "alt+l") if args.english else ("alt+s", "alt+l")
        step("level: three letters", [level_menu, "3"])
        step("level: nine letters", [level_menu, "9"])
        step("to the word length", ["Tab"] * 13, wait=1)
        step("words from four letters", ["Down"])
        step("words from three letters", ["Up"])
        step("back to the board", ["shift+Tab"] * 13, wait=1)
        step("take a letter", [take_key(env)])
        step("cursor two cells left", ["Left", "Left"])
        step("drop", ["space"])
        step("take a letter", [take_key(env)])
        step("cursor right", ["Right"])
        step("drop", ["Return"])
        step("take a letter", [take_key(env)])
        step("cursor right", ["Right"])
        step("drop: a word", ["space"], wait=3)
        # The letter budget spent on picks, then a drop where no word forms.
        subprocess.run(["xdotool", "key", "--delay", "40"] + [take_key(env)] * 123,
                       env=session.env, check=True)
        step("to A1", ["Up"] * 6 + ["Left"] * 6)
        step("drop: the end of the game", ["space"], wait=3)
        before = session.log_size()
        subprocess.run(["xdotool", "type", "--delay", "120", "Tastatur"], env=session.env,
                       check=True)
        time.sleep(1.5)
        print("type the name [Tastatur]")
        for line in session.spoken_since(before)[0]:
            print(f"    {line}")
        step("enter it", ["Return"], wait=2)
        step("new game", ["F2"])
        step("Top 10", ["F4"])
        print("    Top 10 labels on the accessibility bus: "
              + labels_of(env, "Kavrel Top 10"))
        step("close the Top 10", ["Escape"])
        step("add a word", ["ctrl+s"])
        step("cancel", ["Escape"])
        step("about", ["F9"])
        step("close the about dialog", ["Escape"])
        print("the game's locale on the accessibility bus: " + locale_of(env))
        print(f"name changes Orca could not speak in all: {total_errors}")
    finally:
        session.down()
        if args.keep:
            print(f"kept: {folder}")
        else:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
