#!/usr/bin/env python3
"""Kills the IDE (SIGKILL) with unsaved edits and gets them back at the next start.

The IDE runs in the real window (Xvfb, openbox, the xcb platform) and gets
real keys from xdotool. It opens a project, adds a new source to it (Project
> Add Files), adds an item to its tracker (the tracker panel's menu), types
into the new source and into a new, untitled document; a pause lets the
project's files and the recovery copies be written; then the process is
killed. The project's file must hold the new file and the tracker item. The
next start must ask about both copies; "Recover" brings both texts back as
unsaved edits (the file on disk untouched until the user saves), and saving
writes them.

Usage: recovery_test.py PROGRAM_FOLDER   (the build's bin/, holding corvane)
Exit 0: passed; 1: failed; 77: this machine cannot run it (the reason is printed).
"""
import os
import signal
import stat
import subprocess
import sys
import time

from typing_test import Ide, run_window_test, save_as, wait_for_file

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


def add_new_source(ide, path):
    """Project > Add Files, the kind "PRG source", then its name in the save dialog."""
    ide.key("alt+p")
    ide.settle("opening the Project menu")
    ide.key("a")
    dialog = ide.find_window("^Open$", timeout=30)
    ide.focus(dialog)
    ide.key("Return")
    save = ide.find_window("^Save As$", timeout=30)
    ide.focus(save)
    ide.key("ctrl+a")
    ide.type(path)
    ide.key("Return")
    ide.settle("adding " + path, 1.0)


def add_tracker_item(ide, summary):
    """Project > Tracker, then "Add Item..." from the tracker table's menu."""
    ide.key("alt+p")
    ide.settle("opening the Project menu")
    ide.key("t")
    ide.settle("showing the tracker", 1.0)
    # The tracker panel is docked below the documents, right of the middle.
    x, y = ide.window_point(0.5, 0.83)
    ide.xdotool("mousemove", str(x), str(y), "click", "3")
    ide.settle("opening the tracker's menu")
    ide.key("Down", "Return")
    dialog = ide.find_window("^Tracker item$", timeout=30)
    ide.focus(dialog)
    ide.key("alt+s", "ctrl+a")
    ide.type(summary)
    ide.key("Return")
    ide.settle("adding a tracker item")


def cli(program_folder, *args):
    return subprocess.run([os.path.join(program_folder, "corvane-cli"), *args], capture_output=True, text=True).stdout


def check(failures, what, got, expected):
    if got != expected:
        failures.append("%s:\n--- expected\n%r\n--- got\n%r" % (what, expected, got))


def kill_and_recover(program_folder, session):
    work, display, failures = session.work, session.display, session.failures
    project = os.path.join(work, "p.cvp")
    cli(program_folder, "project", "new", project)
    added = os.path.join(work, "added.prg")

    ide = session.ide = Ide(program_folder, display, work, project)
    add_new_source(ide, added)
    add_tracker_item(ide, "Ship explodes twice")
    ide.focus(ide.window)
    # The new source is the active document: a click puts the caret in it.
    x, y = ide.window_point(0.5, 0.3)
    ide.xdotool("mousemove", str(x), str(y), "click", "1")
    ide.settle("clicking into added.prg")
    ide.type("// first edit")
    ide.key("ctrl+n")
    ide.settle("opening a new document")
    ide.type("// second edit")
    ide.settle("waiting for the recovery copies and the project's files", COPY_WAIT)
    written = copies(work)
    check(failures, "recovery copies before the kill", len(written), 2)
    for name in written:
        mode = stat.S_IMODE(os.stat(os.path.join(recovery_folder(work), name)).st_mode)
        check(failures, "mode of " + name, oct(mode), oct(0o600))
    kill(ide)
    ide.log.close()
    shown = cli(program_folder, "project", "show", project)
    check(failures, "the added file in the project after the kill", "added.prg" in shown, True)
    check(failures, "the tracker item in the project after the kill",
          "Ship explodes twice" in cli(program_folder, "tracker", "list", project), True)

    ide = session.ide = Ide(program_folder, display, work, wait_for_main=False)
    answer_recover(ide)
    answer_recover(ide)
    ide.focus(ide.window)
    check(failures, "added.prg before saving the recovered text", open(added, "rb").read(), b"")
    # The untitled document was recovered last: it is the active one.
    second = os.path.join(work, "second.prg")
    save_as(ide, second)
    ide.key("ctrl+Tab")
    ide.settle("switching to added.prg", 0.8)
    ide.key("ctrl+s")
    ide.settle("saving added.prg")
    check(failures, "added.prg after saving", wait_for_file(added, b"// first edit"), b"// first edit")
    check(failures, "second.prg after saving", wait_for_file(second, b"// second edit"), b"// second edit")
    time.sleep(0.5)
    check(failures, "recovery copies after saving both", copies(work), [])
    ide.check_alive("saving the recovered documents")
    return ("after SIGKILL the project kept its new file and tracker item, and two documents' "
            "unsaved edits came back and saved as typed")


def main():
    return run_window_test(__doc__, "corvane-recovery.", kill_and_recover)


if __name__ == "__main__":
    sys.exit(main())
