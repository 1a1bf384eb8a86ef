#!/usr/bin/env python3
"""Checks that the code keeps to its layers.

Reads the targets CMake wrote (each library and program with its folder,
sources and headers, and the targets it links), then every C++ file of
those targets:
  - an #include "..." must reach a header of the file's own target or of a
    target it depends on (directly or through others): a lower library never
    includes a higher one, and two libraries never include each other;
  - every header of src/ belongs to exactly one library, which lists it;
  - Scintilla is reached through the editor's adapter (the CodeEditor and
    FenixLexer files) alone: no SendScintilla, SCI_ or SCN_ elsewhere.
Prints one line per fault and exits 1 when there is any.
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SCINTILLA = re.compile(r'\bSendScintilla\b|\bSC[IN]_[A-Z]')
ADAPTER = re.compile(r'^src/editor/ui/(CodeEditor\w*|FenixLexer)\.(h|cpp)$')
CODE = (".h", ".cpp", ".c")


def read_targets(manifest):
    """name -> {"dir": Path, "files": [Path], "links": [name]} from the file CMake generated."""
    targets = {}
    current = None
    for line in Path(manifest).read_text().splitlines():
        key, _, value = line.partition(" ")
        if key == "target":
            current = targets.setdefault(value, {"files": [], "links": []})
        elif key == "dir":
            current["dir"] = Path(value)
        elif key == "sources":
            current["files"] = [Path(v) for v in value.split(";") if v]
        elif key == "links":
            current["links"] = [v for v in value.split(";") if v]
    for target in targets.values():
        target["files"] = [f if f.is_absolute() else target["dir"] / f for f in target["files"]]
        target["files"] = [f.resolve() for f in target["files"] if f.suffix in CODE]
    return targets


def dependencies(targets):
    """name -> every target it reaches through its links, itself included."""
    reach = {}

    def visit(name, seen):
        if name in reach:
            return reach[name]
        seen = seen | {name}
        found = {name}
        for link in targets[name]["links"]:
            if link in targets and link not in seen:
                found |= visit(link, seen)
        reach[name] = found
        return found

    for name in targets:
        visit(name, frozenset())
    return reach


def main(root, manifest):
    root = Path(root).resolve()
    src = root / "src"
    targets = read_targets(manifest)
    reach = dependencies(targets)
    faults = []

    owner = {}
    for name, target in targets.items():
        for file in target["files"]:
            if file in owner and owner[file] != name:
                faults.append("%s is listed by %s and %s" % (file.relative_to(root), owner[file], name))
            owner.setdefault(file, name)
    for header in sorted(src.rglob("*.h")):
        if header.resolve() not in owner:
            faults.append("%s is listed by no library" % header.relative_to(root))

    def resolve(including, written, target):
        for folder in (src, root / "include", including.parent, target["dir"]):
            candidate = (folder / written).resolve()
            if candidate.is_file():
                return candidate
        return None

    for name, target in sorted(targets.items()):
        for file in target["files"]:
            if not file.is_file() or root not in file.parents:
                continue
            relative = file.relative_to(root).as_posix()
            # The code of the project, not what the build generates beside it.
            if not relative.startswith(("src/", "tools/", "include/")):
                continue
            text = file.read_text(encoding="utf-8", errors="replace")
            if not ADAPTER.match(relative):
                for number, line in enumerate(text.splitlines(), start=1):
                    if SCINTILLA.search(line) and not line.lstrip().startswith("//"):
                        faults.append("%s:%d calls Scintilla outside the editor's adapter (CodeEditor)"
                                      % (relative, number))
            for match in INCLUDE.finditer(text):
                written = match.group(1)
                header = resolve(file, written, target)
                number = text.count("\n", 0, match.start()) + 1
                if header is None:
                    faults.append("%s:%d includes %s, which is no file of the project" % (relative, number, written))
                    continue
                # A program's own headers need no list.
                reached = owner.get(header, name if target["dir"] in header.parents else None)
                if reached is None:
                    faults.append("%s:%d includes %s, which no library lists" % (relative, number, written))
                elif reached not in reach[name]:
                    faults.append("%s:%d includes %s of %s, which %s does not depend on"
                                  % (relative, number, written, reached, name))
    for fault in faults:
        print(fault)
    if faults:
        print("%d layering faults" % len(faults))
        return 1
    print("%d targets, %d files: every include follows the libraries' dependencies"
          % (len(targets), sum(len(t["files"]) for t in targets.values())))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
