#!/usr/bin/env python3
"""Types Fenix programs key by key into the real IDE window, as a person does.

The IDE runs on its own Xvfb display with a window manager (openbox), on the
xcb platform; xdotool sends real key events. After every line the IDE must
still be alive; at the end each saved file must hold exactly the bytes that
the typing produced.

Usage: typing_test.py PROGRAM_FOLDER   (the build's bin/, holding corvane)
Exit 0: passed; 1: failed; 77: this machine cannot run it (the reason is printed).
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
KEY_DELAY_MS = "12"


class IdeDied(Exception):
    pass


class Display:
    """An Xvfb display with openbox on it."""

    def __init__(self, work):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        self.wm = subprocess.Popen(["openbox"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)

    def close(self):
        for process in (self.wm, self.xvfb):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


class Ide:
    """The IDE started on a copy of the program folder, and the keys sent to it."""

    def __init__(self, program_folder, display, work, *files, wait_for_main=True):
        self.display = display
        home = os.path.join(work, "home")
        # A second start in the same folder finds the program folder as the first left it.
        if not os.path.isdir(home):
            shutil.copytree(program_folder, home, symlinks=True)
            with open(os.path.join(home, "Config.ini"), "wb") as config:
                config.write(b"[General]\r\nAskFileRegister=NO\r\n")
        env = dict(display.env, CORVANE_HOME=home, QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(work, "cfg"), XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_STATE_HOME=os.path.join(work, "state"), XDG_CACHE_HOME=os.path.join(work, "cache"))
        # The IDE is killed at the end: a leak report then means nothing.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        self.log_path = os.path.join(work, "ide.log")
        self.log = open(self.log_path, "ab")
        self.process = subprocess.Popen([os.path.join(home, "corvane"), *files], env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.window = self.find_window("^Corvane", timeout=60)
        if wait_for_main:
            time.sleep(1.0)
            self.focus(self.window)

    def window_point(self, across, down):
        """A point of the main window, as fractions of its width and height, on the screen."""
        values = dict(line.split("=") for line in
                      self.xdotool("getwindowgeometry", "--shell", self.window).split() if "=" in line)
        return (int(values["X"]) + int(int(values["WIDTH"]) * across),
                int(values["Y"]) + int(int(values["HEIGHT"]) * down))

    def focus(self, window):
        self.xdotool("windowactivate", "--sync", window)
        self.xdotool("windowfocus", "--sync", window)
        time.sleep(0.3)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.display.env, capture_output=True, text=True).stdout

    def find_window(self, pattern, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.check_alive("starting")
            found = self.xdotool("search", "--onlyvisible", "--name", pattern).split()
            if found:
                return found[0]
            time.sleep(0.2)
        raise RuntimeError("no window named %r appeared" % pattern)

    def check_alive(self, doing):
        if self.process.poll() is not None:
            raise IdeDied("the IDE died (exit %s) after %s" % (self.process.returncode, doing))

    def type(self, text):
        self.xdotool("type", "--delay", KEY_DELAY_MS, text)

    def key(self, *keys):
        self.xdotool("key", "--delay", KEY_DELAY_MS, *keys)

    def settle(self, doing, seconds=0.4):
        time.sleep(seconds)
        self.check_alive(doing)

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()
        self.log.close()

    def log_tail(self):
        with open(self.log_path, "rb") as log:
            return log.read()[-6000:].decode("utf-8", "replace")


class Typist:
    """Types lines as a person does: the editor keeps the previous line's
    indentation after Enter, so deeper lines get blanks and shallower ones
    backspaces. Keeps the text the document must hold."""

    def __init__(self, ide):
        self.ide = ide
        self.lines = [""]

    def auto_indent(self):
        # The editor copies the indentation of the nearest line above that is not empty.
        for line in reversed(self.lines[:-1]):
            if line:
                return len(line) - len(line.lstrip(" "))
        return 0

    def indent_to(self, wanted):
        have = len(self.lines[-1])
        if wanted < have:
            self.backspace(have - wanted)
        elif wanted > have:
            self.add(" " * (wanted - have))

    def add(self, text):
        self.ide.type(text)
        self.lines[-1] += text

    def backspace(self, count):
        self.ide.key(*["BackSpace"] * count)
        self.lines[-1] = self.lines[-1][:-count]

    def end_line(self, doing):
        # A completion list may be open on the last word: Escape closes it, so Enter ends the line.
        self.ide.key("Escape", "Return")
        self.lines.append("")
        self.lines[-1] = " " * self.auto_indent()
        self.ide.settle(doing)

    def line(self, text):
        """Types one line, its indentation included, and Enter; on a line
        begun already, types the rest of it."""
        if not self.lines[-1].strip(" "):
            self.indent_to(len(text) - len(text.lstrip(" ")))
            text = text.lstrip(" ")
        self.add(text)
        self.end_line("typing %r and Enter" % text)

    def complete(self, prefix, word):
        """Types the start of a word, waits for the completion list and takes its entry with Enter."""
        self.add(prefix)
        time.sleep(0.8)
        self.ide.key("Return")
        self.lines[-1] = self.lines[-1][: len(self.lines[-1]) - len(prefix)] + word
        self.ide.settle("accepting the completion of %r" % prefix)

    def text(self, eol):
        return eol.join(self.lines)


def wait_for_file(path, expected, timeout=20):
    deadline = time.time() + timeout
    data = None
    while time.time() < deadline:
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError:
            data = None
        if data == expected:
            return data
        time.sleep(0.3)
    return data


def save_as(ide, path):
    ide.key("ctrl+s")
    dialog = ide.find_window("Save|save", timeout=30)
    ide.xdotool("windowfocus", "--sync", dialog)
    time.sleep(0.5)
    ide.key("ctrl+a")
    ide.type(path)
    ide.key("Return")
    time.sleep(1.0)
    ide.check_alive("saving as " + path)


def type_game(typist):
    """A game's main program: declarations of every kind, processes, a call tip, completion."""
    for text in ["program typed_game;",
                 "const",
                 "  max_enemies = 10;",
                 "end",
                 "global",
                 "  int ship_energy = 100;",
                 "  int score;",
                 "end",
                 "local",
                 "  int speed;",
                 "end",
                 "",
                 "process spawn_enemy(x, y)",
                 "private",
                 "  int wobble = 2;",
                 "begin",
                 "  loop",
                 "    x += wobble;"]:
        typist.line(text)
    # A call tip opens on "(" and closes at the end of the call.
    typist.line("    say(\"enemy at \" + x);")
    typist.line("    frame;")
    typist.line("  end")
    typist.line("end")
    typist.line("")
    # A slip of the fingers, mended with backspaces.
    typist.add("process sihp")
    typist.backspace(3)
    typist.line("hip()")
    typist.line("begin")
    typist.line("  ship_energy -= 1;")
    typist.line("  frame;")
    typist.line("end")
    typist.line("")
    typist.line("begin")
    typist.line("  ship();")
    # The process's name from the completion list, its call tip on "(".
    typist.indent_to(2)
    typist.complete("spawn_en", "spawn_enemy")
    typist.add("(10, 20);")
    typist.end_line("finishing the completed line")
    typist.line("end")


def type_library(typist):
    """An include: a type, a function and a process."""
    for text in ["type point",
                 "  int px;",
                 "  int py;",
                 "end",
                 "",
                 "function int distance(int a, int b)",
                 "private",
                 "  int d;",
                 "begin",
                 "  d = a - b;",
                 "  if (d < 0) d = -d; end",
                 "  return d;",
                 "end"]:
        typist.line(text)


def rename_declaration(ide, typist, line_index, old, new, leave_by):
    """Goes to a declaration line, renames the name at its end and moves the caret away."""
    ide.key("ctrl+Home")
    ide.key(*["Down"] * line_index)
    ide.key("End")
    line = typist.lines[line_index]
    tail = line[line.index(old) + len(old):]
    ide.key(*["Left"] * len(tail))
    ide.key(*["BackSpace"] * len(old))
    ide.type(new)
    typist.lines[line_index] = line.replace(old, new, 1)
    ide.settle("renaming %s to %s" % (old, new))
    ide.key(*leave_by)
    ide.settle("moving the caret away from the renamed %s" % new)
    ide.key("ctrl+End")


def program_folder_or_skip(doc):
    """The program folder named on the command line; None after saying why
    the test cannot run (exit code in the second place)."""
    if len(sys.argv) != 2:
        print(doc)
        return None, 2
    missing = [tool for tool in ("Xvfb", "xdotool", "openbox") if not shutil.which(tool)]
    if missing:
        print("SKIPPED: this machine lacks " + ", ".join(missing) + " (scripts/install-deps.sh installs them)")
        return None, SKIP
    return os.path.abspath(sys.argv[1]), 0


class Session:
    """What a window test holds while it runs: its display and work folder,
    the IDE it started last (closed at the end) and the failures it found."""

    def __init__(self, display, work):
        self.display = display
        self.work = work
        self.ide = None
        self.failures = []


def run_window_test(doc, prefix, body):
    """Runs body(program_folder, session) on a display of its own in a fresh
    work folder; body returns what passed. Prints "ok: ..." or the failures
    (with the end of the IDE's output when it died), always cleans up, and
    returns the exit status."""
    program_folder, status = program_folder_or_skip(doc)
    if program_folder is None:
        return status
    work = tempfile.mkdtemp(prefix=prefix)
    session = Session(Display(work), work)
    try:
        passed = body(program_folder, session)
        if session.failures:
            print("FAILED: " + "\n".join(session.failures))
            return 1
        print("ok: " + passed)
        return 0
    except (IdeDied, RuntimeError) as error:
        print("FAILED: %s\n%s\n--- the IDE's output (end)\n%s"
              % (error, "\n".join(session.failures), session.ide.log_tail() if session.ide else ""))
        return 1
    finally:
        if session.ide:
            session.ide.close()
        session.display.close()
        shutil.rmtree(work, ignore_errors=True)


def type_into_two_documents(program_folder, session):
    work, display = session.work, session.display
    game = os.path.join(work, "game.prg")
    open(game, "wb").close()
    ide = session.ide = Ide(program_folder, display, work, game)

    first = Typist(ide)
    type_game(first)
    # An edit undone: typed away from the last edit, so it is one step.
    ide.key("ctrl+Home")
    ide.type("junk")
    ide.settle("typing junk")
    ide.key("ctrl+z")
    ide.settle("undo")
    ide.key("ctrl+End")
    # The global renamed, then the caret leaves its line: the inspector rescans.
    rename_declaration(ide, first, 6, "score", "points", ["Down"])
    # An error typed, then a pause: the background check (on, with the
    # compiler on PATH) marks it in the window while typing goes on.
    first.line("not_a_process(1);")
    ide.settle("pausing on a typed error while the check marks it", 1.5)
    first.line("// after the error")
    ide.key("ctrl+s")
    eol = b"\n"
    game_text = first.text("\n").encode()
    saved = wait_for_file(game, game_text)
    if saved != game_text:
        eol = b"\r\n"
        game_text = first.text("\r\n").encode()
        saved = wait_for_file(game, game_text, timeout=2)
    if saved != game_text:
        session.failures.append("game.prg does not hold what was typed.\n--- expected\n%s\n--- saved\n%s"
                                % (game_text.decode(), (saved or b"").decode("utf-8", "replace")))
        return ""

    # A second document, switched to and from while the inspector shows the program.
    ide.key("ctrl+n")
    ide.settle("opening a new document")
    second = Typist(ide)
    type_library(second)
    library = os.path.join(work, "library.inc")
    save_as(ide, library)
    ide.key("ctrl+Tab")
    ide.settle("switching to the first tab", 0.8)
    ide.key("ctrl+End")
    first.line("// back in the game")
    ide.key("ctrl+Tab")
    ide.settle("switching to the second tab", 0.8)
    rename_declaration(ide, second, 7, "d", "delta", ["Up", "Up"])
    ide.key("ctrl+s")
    ide.key("ctrl+Tab")
    ide.settle("switching back", 0.8)
    ide.key("ctrl+s")
    ide.settle("saving")

    for path, typist in ((game, first), (library, second)):
        expected = typist.text(eol.decode()).encode()
        got = wait_for_file(path, expected)
        if got != expected:
            session.failures.append("%s does not hold what was typed.\n--- expected\n%s\n--- saved\n%s"
                                    % (os.path.basename(path), expected.decode(),
                                       (got or b"").decode("utf-8", "replace")))
    ide.check_alive("saving both documents")
    return "%d lines typed into two documents, the IDE alive, both saved as typed" % (
        len(first.lines) + len(second.lines))


def main():
    return run_window_test(__doc__, "corvane-typing.", type_into_two_documents)


if __name__ == "__main__":
    sys.exit(main())
