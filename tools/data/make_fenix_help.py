#!/usr/bin/env python3
"""Writes the shipped Fenix function data from data/fenix/functions.tsv.

Outputs, below the repository's resources/ folder:
  Help/functions.lan                      call-tip prototypes (INI, Windows-1252, CR LF)
  Help/fenix/func.php-frame=top.htm       index of the functions by category
  Help/fenix/func.php-func=NAME.htm       one page per function (NAME in capitals)

The output depends only on the table, so running it twice gives the same bytes.
With --check nothing is written: it says whether the files under resources/
are what the table makes (the tests run it so).
"""

import argparse
import csv
import html
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]

# Parameter-type letters of the table and the Fenix words they stand for.
# "V++" takes any variable whole (the function sees its address and size);
# Fenix has no type word for that, so the prototypes say "var".
TYPE_WORDS = {"I": "int", "B": "byte", "W": "word", "S": "string",
              "P": "pointer", "F": "float", "V++": "var"}
TYPE_TOKEN = re.compile(r"V\+\+|.")

INDEX_PAGE = "func.php-frame=top.htm"
VERSIONS = (("in_0.92a", "0.92a"), ("in_0.93", "0.93"))


class DataError(Exception):
    pass


def page_name(name):
    return "func.php-func=%s.htm" % name.upper()


def parse_types(text, where):
    types = []
    for token in TYPE_TOKEN.findall(text):
        if token not in TYPE_WORDS:
            raise DataError("%s: unknown parameter type %r" % (where, token))
        types.append(TYPE_WORDS[token])
    return types


def read_overloads(tsv_path):
    """The callable overloads in table order, as dicts."""
    overloads = []
    with open(tsv_path, encoding="utf-8", newline="") as f:
        for line, row in enumerate(csv.DictReader(f, delimiter="\t"), start=2):
            if row["name"].startswith("#"):
                continue  # internal to the runtime, not callable
            where = "%s:%d" % (tsv_path, line)
            types = parse_types(row["param_type_string"], where)
            names = [n for n in row["param_names"].split(",") if n]
            if names and len(names) != len(types):
                raise DataError("%s: %d names for %d parameters" % (where, len(names), len(types)))
            overloads.append({
                "name": row["name"].lower(),
                "types": types,
                "names": names,
                "returns": row["return_type"].lower(),
                "category": row["category_es"],
                "versions": [label for key, label in VERSIONS if row[key] == "yes"],
                "documented": row["doc_signature_2000"],
            })
    return overloads


def group_by_name(overloads):
    """Function name -> its overloads, names in order of first appearance."""
    functions = {}
    for overload in overloads:
        functions.setdefault(overload["name"], []).append(overload)
    return functions


def parameters(overload):
    if overload["names"]:
        return ["%s %s" % pair for pair in zip(overload["types"], overload["names"])]
    return list(overload["types"])


def prototype(overload):
    return "%s(%s)" % (overload["name"], ", ".join(parameters(overload)))


# ---- Help/functions.lan ----

def functions_lan(functions):
    lines = []
    for name, overloads in functions.items():
        lines.append("[%s]" % name)
        lines.append("QOfPrototipes=%d" % len(overloads))
        for number, overload in enumerate(overloads, start=1):
            key = "Prototipe" if number == 1 else "Prototipe%d" % number
            lines.append("%s=%s" % (key, prototype(overload)))
        lines.append("")
    return "\r\n".join(lines).encode("cp1252")


# ---- HTML pages ----

STYLE = """
body { font-family: sans-serif; color: #202020; }
h1 { color: #1f4e79; }
h2 { color: #1f4e79; margin-top: 20px; margin-bottom: 6px; }
a { color: #1a5fb4; text-decoration: none; }
.nav { color: #606060; }
.code { font-family: monospace; }
th { text-align: left; color: #505050; font-weight: normal; background-color: #f0f3f7; }
td.label { color: #505050; background-color: #f0f3f7; }
"""


def html_page(title, body):
    return ("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>%s</title>\n<style>%s</style>\n</head>\n<body>\n%s</body>\n</html>\n"
            % (html.escape(title), STYLE, body))


def categories_in_order(functions):
    """Category -> the functions with an overload in it, sorted by name."""
    categories = {}
    for name, overloads in functions.items():
        for overload in overloads:
            members = categories.setdefault(overload["category"], [])
            if name not in members:
                members.append(name)
    return {category: sorted(names) for category, names in categories.items()}


def anchor(number):
    return "cat%d" % number


def link_table(names, columns=4):
    rows = []
    for start in range(0, len(names), columns):
        cells = ["<td width=\"25%%\"><a href=\"%s\">%s</a></td>" % (html.escape(page_name(n)), html.escape(n))
                 for n in names[start:start + columns]]
        cells += ["<td width=\"25%\">&nbsp;</td>"] * (columns - len(cells))
        rows.append("<tr>%s</tr>" % "".join(cells))
    return "<table width=\"100%%\" cellpadding=\"3\" cellspacing=\"0\">\n%s\n</table>\n" % "\n".join(rows)


def index_page(functions, categories):
    parts = ["<h1>Ayuda de Fenix: funciones</h1>\n",
             "<p>Las %d funciones internas de Fenix 0.92a y 0.93, agrupadas por categor\u00eda. "
             "Una funci\u00f3n con varias formas de llamada puede figurar en m\u00e1s de una categor\u00eda.</p>\n"
             % len(functions),
             "<h2>Categor\u00edas</h2>\n<p>"]
    parts.append(" &nbsp;\u00b7&nbsp; ".join(
        "<a href=\"#%s\">%s</a>" % (anchor(number), html.escape(category))
        for number, category in enumerate(categories, start=1)))
    parts.append("</p>\n")
    for number, (category, names) in enumerate(categories.items(), start=1):
        parts.append("<h2><a name=\"%s\"></a>%s</h2>\n" % (anchor(number), html.escape(category)))
        parts.append(link_table(names))
    return html_page("Ayuda de Fenix: funciones", "".join(parts))


def versions_text(versions):
    if len(versions) == len(VERSIONS):
        return "Fenix " + " y ".join(versions)
    return "solo Fenix " + versions[0] if versions else "ninguna"


def parameters_text(overload):
    if not overload["types"]:
        return "ninguno"
    text = ", ".join(html.escape(p) for p in parameters(overload))
    return text if overload["names"] else text + " (sin nombres documentados)"


def overload_table(overload, category_links):
    rows = [("Llamada", "<span class=\"code\">%s</span>" % html.escape(prototype(overload))),
            ("Par\u00e1metros", parameters_text(overload)),
            ("Devuelve", html.escape(overload["returns"])),
            ("Categor\u00eda", category_links[overload["category"]]),
            ("Versiones", versions_text(overload["versions"]))]
    body = "\n".join("<tr><td class=\"label\" width=\"120\" valign=\"middle\">%s</td><td valign=\"middle\">%s</td></tr>" % row for row in rows)
    return "<table width=\"100%%\" cellpadding=\"4\" cellspacing=\"1\">\n%s\n</table>\n" % body


def function_page(name, overloads, category_links):
    parts = ["<p class=\"nav\"><a href=\"%s\">\u00cdndice de funciones</a></p>\n" % INDEX_PAGE,
             "<h1>%s</h1>\n" % html.escape(name)]
    documented = []
    for overload in overloads:
        if overload["documented"] and overload["documented"] not in documented:
            documented.append(overload["documented"])
    if documented:
        parts.append("<h2>Sintaxis documentada</h2>\n")
        parts.extend("<p class=\"code\">%s</p>\n" % html.escape(text) for text in documented)
    count = len(overloads)
    parts.append("<h2>%s</h2>\n" % ("Forma de llamada" if count == 1 else "Formas de llamada (%d)" % count))
    for number, overload in enumerate(overloads, start=1):
        if count > 1:
            parts.append("<h3>Forma %d</h3>\n" % number)
        parts.append(overload_table(overload, category_links))
    return html_page("%s - Ayuda de Fenix" % name.upper(), "".join(parts))


# ---- Writing ----

def write_if_changed(path, data):
    if path.exists() and path.read_bytes() == data:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    return True


PAGES = Path("Help") / "fenix"


def outputs_of(tsv_path):
    """The functions of the table and every output file's bytes, by its path under resources/."""
    functions = group_by_name(read_overloads(tsv_path))
    categories = categories_in_order(functions)
    category_links = {category: "<a href=\"%s#%s\">%s</a>" % (INDEX_PAGE, anchor(number), html.escape(category))
                      for number, category in enumerate(categories, start=1)}
    outputs = {Path("Help") / "functions.lan": functions_lan(functions),
               PAGES / INDEX_PAGE: index_page(functions, categories).encode("utf-8")}
    for name, overloads in functions.items():
        outputs[PAGES / page_name(name)] = function_page(name, overloads, category_links).encode("utf-8")
    return functions, outputs


def stale_pages(resources, outputs):
    """Pages of functions that left the table."""
    return [p for p in (resources / PAGES).glob("func.php-func=*.htm") if p.relative_to(resources) not in outputs]


def generate(tsv_path, resources):
    functions, outputs = outputs_of(tsv_path)
    changed = sum(write_if_changed(resources / path, data) for path, data in outputs.items())
    stale = stale_pages(resources, outputs)
    for path in stale:
        path.unlink()
    return len(functions), changed, len(stale)


def check(tsv_path, resources):
    """The files under resources/Help that differ from what the table makes: every
    file there but the hand-written fdl.lan is an output."""
    _, outputs = outputs_of(tsv_path)
    differing = [str(path) for path, data in outputs.items()
                 if not (resources / path).is_file() or (resources / path).read_bytes() != data]
    extra = [str(p.relative_to(resources)) for p in sorted((resources / "Help").rglob("*"))
             if p.is_file() and p.name != "fdl.lan" and p.relative_to(resources) not in outputs]
    return differing, extra


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tsv", type=Path, default=REPO / "data" / "fenix" / "functions.tsv")
    parser.add_argument("--resources", type=Path, default=REPO / "resources")
    parser.add_argument("--check", action="store_true", help="write nothing; fail when the files differ")
    args = parser.parse_args()
    try:
        if args.check:
            differing, extra = check(args.tsv, args.resources)
            for path in differing:
                print("make_fenix_help: %s is not what the table makes" % path, file=sys.stderr)
            for path in extra:
                print("make_fenix_help: %s is made from no row of the table" % path, file=sys.stderr)
            return 1 if differing or extra else 0
        count, changed, removed = generate(args.tsv, args.resources)
    except (DataError, OSError, KeyError, UnicodeError) as error:
        print("make_fenix_help: %s" % error, file=sys.stderr)
        return 1
    print("%d functions; %d files written, %d stale pages removed" % (count, changed, removed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
