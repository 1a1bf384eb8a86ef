#!/usr/bin/env python3
"""Writes the project-file fixtures byte by byte from the layout, independently
of the program's own writer. Run it from this folder."""
import struct


def text(s):
    b = s.encode('cp1252')
    return struct.pack('<i', len(b)) + b


def i16(v): return struct.pack('<h', v)
def i32(v): return struct.pack('<i', v)
def b16(v): return i16(-1 if v else 0)
def f64(v): return struct.pack('<d', v)


def header(name, compdir, main):
    return text("teskproject") + i16(2) + text(name) + text(compdir) + text(main)


def tracker(name, desc, icon, mask, sortcol, sortorder, autoexp, bypri, old, days, cats, items):
    out = text(name) + text(desc) + i32(icon) + i32(mask) + i32(sortcol) + i32(sortorder)
    out += b16(autoexp) + b16(bypri) + b16(old) + i16(days)
    out += i32(len(cats)) + b''.join(text(c) for c in cats)
    out += i32(len(items)) + b''.join(items)
    return out


def item(summary, desc, module, category, assigned, submitted, priority, completed,
         closed, hidden, locked, created, closing, modified):
    return (text(summary) + text(desc) + text(module) + text(category) + text(assigned) +
            text(submitted) + i32(priority) + i16(completed) + b16(closed) + b16(hidden) +
            b16(locked) + f64(created) + f64(closing) + f64(modified))


# What the Windows program gave a new project, as stored projects still hold.
CLASSIC_CATEGORIES = [
    ("Source files", "*.prg|*.inc|*.h"), ("Image files", "*.map|*.fbm|*.png"),
    ("Graphics Libraries", "*.fpg|*.fgc"), ("Sound files", "*.wav"),
    ("Music files", "*.mid|*.xm|*.it|*.mod|*.ogg"), ("Movie files", "*.mpeg|*.fli|*.mpg"),
    ("Palette files", "*.pal"), ("Font files", "*.fnt|*.ttf")]

# What a new project gets now: FPG collections and fonts open in windows of their own.
NEW_PROJECT_CATEGORIES = [
    ("Source files", "*.prg|*.inc|*.h"), ("Image files", "*.map|*.fbm|*.png"),
    ("Graphic Collections", "*.fpg"), ("Sound files", "*.wav"),
    ("Music files", "*.mid|*.xm|*.it|*.mod|*.ogg"), ("Movie files", "*.mpeg|*.fli|*.mpg"),
    ("Palette files", "*.pal"), ("Fonts", "*.fnt")]


def categories(cats):
    return i32(len(cats)) + b''.join(text(a) + text(b) for a, b in cats)


def new_project():
    return (header("My project", "", "") + categories(NEW_PROJECT_CATEGORIES) + i32(0) + i32(0) + i32(1) +
            tracker("Bugs", "", -1, 8191, 5, 2, False, True, True, 30, ["Interface(Example)"], []))


def rich_project():
    out = header("Matamarcianos – edición €", "bin\\release", "src\\main.prg")
    out += categories([("Source files", "*.prg|*.inc|*.h"), ("Imágenes", "*.map|*.png")])
    out += i32(2) + text("src\\main.prg") + text("gfx\\título.map")
    out += i32(2) + text("ana") + text("Ana Peña") + text("ana@example.org")
    out += text("Luis") + text("") + text("")
    crash = item("Crash al pulsar «Esc»", "Línea 1\r\nLínea 2", "src\\main.prg", "Interfaz", "ana",
                 "Luis", 5, 40, False, True, False, 45000.5, 0.0, 45001.25)
    done = item("Sonido", "", "", "", "", "ana", 1, 100, True, False, True, 44000.0, 44002.75, 44001.0)
    out += i32(2)
    out += tracker("Bugs", "Errores del juego", 3, 8191, 5, 2, True, True, False, 14,
                   ["Interfaz", "Sonido"], [crash, done])
    out += tracker("Tareas", "", -1, 16 | 4 | 1, 9, 1, False, False, True, 30, [], [])
    return out


def loader_rules_project():
    # Values the writer never produces: a bool16 of 1, 0 days, 250 percent, a
    # mask without the description bit under auto-expand, a file listed twice,
    # a category listed twice, and bytes after the last tracker.
    out = header("rules", "", "")
    out += categories([("Sources", "*.prg"), ("SOURCES", "*.inc")])
    out += i32(2) + text("a.prg") + text("a.prg")
    out += i32(2) + text("first") + text("") + text("") + text("second") + text("") + text("")
    odd = (text("odd") + text("") + text("") + text("") + text("") + text("") + i32(9) + i16(250) +
           i16(1) + i16(2) + i16(0) + f64(1.0) + f64(2.0) + f64(3.0))
    low = item("low", "", "", "", "", "", 1, -7, False, False, False, 0.0, 0.0, 0.0)
    out += i32(2)
    out += (text("T1") + text("") + i32(-1) + i32(16) + i32(5) + i32(2) + i16(1) + i16(0) + i16(7) + i16(0) +
            i32(3) + text("UI") + text("ui") + text("Sound") + i32(2) + odd + low)
    out += tracker("T2", "", -1, 8191, 5, 2, False, True, True, 30, [], [low])
    return out + b"JUNK\x00\xff"


def windows_made_project():
    # Written on Windows: entries above the project folder, letter case that
    # differs from the disk's, a name two files match, and one that is gone.
    out = header("Windows", "", "Src\\Main.prg")
    out += categories(CLASSIC_CATEGORIES)
    files = ["src\\main.prg", "..\\shared\\s.prg", "..\\Shared\\Extra.INC", "Sprites\\Hero.map",
             "\\Sprites\\Boss.MAP", "Twice.prg", "gone.prg"]
    out += i32(len(files)) + b''.join(text(f) for f in files)
    return out + i32(0) + i32(0)


if __name__ == '__main__':
    open('new.cvp', 'wb').write(new_project())
    open('rich.cvp', 'wb').write(rich_project())
    open('loader-rules.cvp', 'wb').write(loader_rules_project())
    open('windows-made.cvp', 'wb').write(windows_made_project())
