#!/usr/bin/env python3
"""Kills the IDE (SIGKILL) with unsaved edits and gets them back at the next start.

The IDE runs in the real window (Xvfb, openbox, the xcb platform) and gets
real keys from xdotool: text typed into a source file and into a new,
untitled document; a pause lets the recovery copies be written; then the
process is killed. The next start must ask about both copies; "Recover"
brings both texts back as unsaved edits (the file on disk untouched until the
user saves), and saving writes them.

Usage: recovery_test.py PROGRAM_FOLDER   (the build's bin/, holding corvane)
Exit 0: passed; 1: failed; 77: this machine cannot run it (the reason is printed).
"""
import os
import shutil
import signal
import stat
import sys
import tempfile
import time

from typing_test import SKIP, Display, Ide, IdeDied, save_as, wait_for_file

QUESTION = "^Recover unsaved changes$"
# The copy is written two seconds after typing pauses.
COPY_WAIT = 4.0


def recovery_folder(work):
    return os.path.join(work, "state", "corvane", "recovery")


def copies(work):
    folder = recovery_folder(work)
    return sorted(name for name in os.listdir(folder) if name.endswith(".cvrecovery")) if os.path.isdir(folder) else []


def kill(ide):
    ide.process.send_signal(signal.SIGKILL)
    ide.process.wait()


def answer_recover(ide):
    """The question's buttons are Recover, Discard, Later; Later has the focus."""
    question = ide.find_window(QUESTION, timeout=30)
    ide.focus(question)
    ide.key("shift+Tab", "shift+Tab", "space")
    ide.settle("recovering a copy", 1.0)


def check(failures, what, got, expected):
    if got != expected:
        failures.append("%s:\n--- expected\n%r\n--- got\n%r" % (what, expected, got))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    program_folder = os.path.abspath(sys.argv[1])
    missing = [tool for tool in ("Xvfb", "xdotool", "openbox") if not shutil.which(tool)]
    if missing:
        print("SKIPPED: this machine lacks " + ", ".join(missing) + " (scripts/install-deps.sh installs them)")
        return SKIP
    work = tempfile.mkdtemp(prefix="corvane-recovery.")
    display = Display(work)
    ide = None
    failures = []
    try:
        game = os.path.join(work, "game.prg")
        on_disk = b"program game;\nbegin\nend\n"
        with open(game, "wb") as f:
            f.write(on_disk)

        ide = Ide(program_folder, display, work, game)
        ide.key("ctrl+End")
        ide.type("// first edit")
        ide.key("ctrl+n")
        ide.settle("opening a new document")
        ide.type("// second edit")
        ide.settle("waiting for the recovery copies", COPY_WAIT)
        written = copies(work)
        check(failures, "recovery copies before the kill", len(written), 2)
        for name in written:
            mode = stat.S_IMODE(os.stat(os.path.join(recovery_folder(work), name)).st_mode)
            check(failures, "mode of " + name, oct(mode), oct(0o600))
        kill(ide)
        ide.log.close()

        ide = Ide(program_folder, display, work, wait_for_main=False)
        answer_recover(ide)
        answer_recover(ide)
        ide.focus(ide.window)
        check(failures, "game.prg before saving the recovered text", open(game, "rb").read(), on_disk)
        # The untitled document was recovered last: it is the active one.
        second = os.path.join(work, "second.prg")
        save_as(ide, second)
        ide.key("ctrl+Tab")
        ide.settle("switching to game.prg", 0.8)
        ide.key("ctrl+s")
        ide.settle("saving game.prg")
        check(failures, "game.prg after saving", wait_for_file(game, on_disk + b"// first edit"),
              on_disk + b"// first edit")
        check(failures, "second.prg after saving", wait_for_file(second, b"// second edit"), b"// second edit")
        time.sleep(0.5)
        check(failures, "recovery copies after saving both", copies(work), [])
        ide.check_alive("saving the recovered documents")
        if failures:
            print("FAILED: " + "\n".join(failures))
            return 1
        print("ok: two documents' unsaved edits came back after SIGKILL, and saved as typed")
        return 0
    except (IdeDied, RuntimeError) as error:
        print("FAILED: %s\n--- the IDE's output (end)\n%s" % (error, ide.log_tail() if ide else ""))
        return 1
    finally:
        if ide:
            ide.close()
        display.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
