#!/usr/bin/env python3
"""Side-by-side figures: the whole program as the user meets it, the editor in big files, and the rest.

    bench/run.py [BUILD_DIR] [--runs N] [--instructions] [--user-only [--only TEXT]] [--fpg-only]

BUILD_DIR is an optimised build configured with -DCORVANE_BUILD_BENCH=ON
(default: build-bench). First the real `corvane` and `corvane-cli`, as whole
processes with files from the command line, each beside its floor (a bare
Qt main window, the same window with a bare QScintilla holding the file, a
minimal Qt Core program, a plain read of the files): start to first paint,
start to settled, opening a big program and a 3 MB line, Ctrl+End after an
edit, the CLI's fixed cost and its scan; CPU and wall clock, median of N
runs, and with --instructions callgrind's exact counts, which other load on
the machine does not disturb. Then the editor scenarios of bench_editor in
isolation, and the other benchmarks. Without a DISPLAY the whole run
happens under xvfb-run.
"""
import argparse
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def program_folder(build, home):
    """A program folder of its own for one run: the build's files, and a
    Config.ini that no longer asks about file types (a fresh home has none
    registered, and the question would hold the start)."""
    folder = os.path.join(home, "program")
    os.mkdir(folder)
    bin_dir = os.path.join(build, "bin")
    for entry in os.listdir(bin_dir):
        os.symlink(os.path.join(bin_dir, entry), os.path.join(folder, entry))
    with open(os.path.join(folder, "Config.ini"), "w") as f:
        f.write("[General]\nAskFileRegister=NO\n")
    return folder


def probe_env(build, home, step):
    """A fresh home, a program folder of its own and the probe preloaded to
    measure `step` (see bench/FirstPaintProbe.cpp)."""
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_STATE_HOME=os.path.join(home, ".local", "state"), CORVANE_HOME=program_folder(build, home))
    if step:
        env.update(LD_PRELOAD=os.path.join(build, "bench", "libfirst_paint_probe.so"), PROBE_STEP=step)
    return env


def measure_once(build, command, step):
    """CPU and wall ms of one run: the probe's step for a window, the whole
    process for a command-line tool (step None)."""
    home = tempfile.mkdtemp(prefix="corvane-bench-home-")
    try:
        env = probe_env(build, home, step)
        env["FIRST_PAINT_T0_NS"] = str(time.time_ns())
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        started = time.perf_counter()
        done = subprocess.run(command, env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True,
                              timeout=600)
        wall = (time.perf_counter() - started) * 1000
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    if not step:
        if done.returncode != 0:
            sys.exit(f"{' '.join(command)} failed:\n{done.stderr}")
        cpu = (after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime) * 1000
        return cpu, wall, None
    line = [l for l in done.stderr.splitlines() if l.startswith("probe step=")]
    if not line:
        sys.exit(f"{' '.join(command)}: no figure for {step}:\n{done.stderr}")
    fields = dict(f.split("=") for f in line[0].split()[1:])
    away = float(fields["longest_away_ms"]) if "longest_away_ms" in fields else None
    return float(fields["cpu_ms"]), float(fields["wall_ms"]), away


def count_instructions(build, command, step):
    """Instructions of one run, counted by callgrind in the program's own
    process (not in the processes it starts): start to the probe's step, or
    only the step itself when it is one action in a running program."""
    home = tempfile.mkdtemp(prefix="corvane-bench-home-")
    try:
        env = probe_env(build, home, step)
        out = os.path.join(home, "cg.out")
        collect = ["--collect-atstart=no"] if step in ACTION_STEPS else []
        started = subprocess.Popen(["valgrind", "--tool=callgrind", *collect, f"--callgrind-out-file={out}.%p",
                                    *command], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.wait(timeout=3600)
        with open(f"{out}.{started.pid}") as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1])
    finally:
        shutil.rmtree(home, ignore_errors=True)
    return float("nan")


# Probe steps that are one action in a program already running.
ACTION_STEPS = {"ctrl_end_after_edit", "ctrl_end_settled", "ctrl_end_again_settled", "declaration_edit"}


def as_user_meets_it(build, runs, with_instructions, only=None):
    """The real corvane and corvane-cli as a user starts them, each beside its
    floor in the same run; the two take turns, so that other load on the
    machine falls on both alike."""
    bench = os.path.join(build, "bench")
    corvane, cli = os.path.join(build, "bin", "corvane"), os.path.join(build, "bin", "corvane-cli")
    window, bare_editor = os.path.join(bench, "bench_qt_window"), os.path.join(bench, "bench_bare_editor")
    inspector = os.path.join(bench, "bench_inspector")
    with tempfile.TemporaryDirectory(prefix="corvane-bench-files-") as files:
        subprocess.run([os.path.join(bench, "bench_editor"), "--write-sources", files], check=True)
        big, long_line, short_lines, program_line, program_lines = (
            os.path.join(files, n)
            for n in ("big100000.prg", "long3mb.prg", "many3mb.prg", "program1line.prg", "program3mb.prg"))
        game = os.path.join(files, "game")
        os.mkdir(game)
        program_files = subprocess.run([inspector, "--write-program", game], check=True, text=True,
                                       stdout=subprocess.PIPE).stdout.split()
        # (what, probe step or None for a whole command-line process, command, floor, target ratio)
        cases = [
            ("start, empty: first paint vs Qt main window", "first_paint", [corvane], [window], 1.3),
            ("start, empty: settled vs Qt main window", "settled", [corvane], [window], 1.5),
            ("open 100,000 lines: first paint vs bare QScintilla", "first_paint", [corvane, big], [bare_editor, big],
             1.2),
            ("open a 3 MB line of statements vs the same bytes in short lines", "first_paint",
             [corvane, long_line], [corvane, short_lines], 3),
            ("open the program on one 3 MB line vs in short lines", "first_paint", [corvane, program_line],
             [corvane, program_lines], 3),
            ("Ctrl+End after an edit at the top vs bare", "ctrl_end_after_edit", [corvane, big], [bare_editor, big],
             1.5),
            ("Ctrl+End after an edit, until settled, vs bare", "ctrl_end_settled", [corvane, big],
             [bare_editor, big], None),
            ("the same with the end seen before the edit, vs bare", "ctrl_end_again_settled", [corvane, big],
             [bare_editor, big], None),
            ("leave an edited declaration in 100,000 lines, until settled, vs bare", "declaration_edit",
             [corvane, big], [bare_editor, big], None),
            ("corvane-cli --help vs minimal Qt Core program", None, [cli, "--help"],
             [os.path.join(bench, "bench_qt_core")], 1.3),
            ("corvane-cli scan, 200 files vs read and split", None, [cli, "scan", program_files[0]],
             [inspector, "--read-and-split", *program_files], 3),
        ]
        print("The program as the user meets it: whole processes, files from the command line "
              "(median of %d runs; instructions from callgrind)" % runs)
        for what, step, command, floor, target in cases:
            if only and only not in what:
                continue
            times = {"command": ([], []), "floor": ([], [])}
            away = []
            for _ in range(runs):
                for name, argv in (("command", command), ("floor", floor)):
                    cpu, wall, longest_away = measure_once(build, argv, step)
                    times[name][0].append(cpu)
                    times[name][1].append(wall)
                    if name == "command" and longest_away is not None:
                        away.append(longest_away)
            cpu, wall = ({n: statistics.median(times[n][i]) for n in times} for i in (0, 1))
            print(f"  {what}")
            row("  CPU", cpu["command"], cpu["floor"], "ms", target)
            row("  wall", wall["command"], wall["floor"], "ms", target)
            if away:
                # How long a key pressed meanwhile waits: the longest stretch away from the event loop.
                print(f"    {'longest away from events (median)':<38} {statistics.median(away):>10.2f} ms")
            if with_instructions:
                row("  instructions", count_instructions(build, command, step) / 1e6,
                    count_instructions(build, floor, step) / 1e6, "M", target)


def google_benchmark(binary, runs, extra=(), field="cpu_time"):
    out = subprocess.run([binary, f"--benchmark_repetitions={runs}", "--benchmark_report_aggregates_only=true",
                          "--benchmark_format=json", *extra], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, check=True, text=True)
    result = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            result[b["run_name"]] = b[field]
    return result


def scenario_by_scenario(binary, runs, names):
    """google_benchmark for each scenario in a process of its own: big
    buffers freed by one scenario would otherwise be reused by the next
    without the page faults that a fresh process (a user's open) pays."""
    result = {}
    for name in names:
        result.update(google_benchmark(binary, runs, [f"--benchmark_filter=^{name}/"]))
    return result


EDITOR_SCENARIOS = ["open_100k_lines", "open_100k_lines_cp1252", "open_3mb_one_line", "open_3mb_short_lines",
                    "key_at_top", "key_at_end", "ctrl_end_after_edit", "ctrl_end_settled",
                    "idle_500ms_caret_at_end_of_3mb_line"]


def instructions(binary, scenario, times):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "cg.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--callgrind-out-file={out}",
                        binary, "--instructions", scenario, str(times)],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(out) as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1]) / times
    return float("nan")


def row(name, value, floor, unit, target=None):
    ratio = value / floor if floor else float("nan")
    mark = "" if target is None else ("  ok" if ratio <= target else f"  over {target}x")
    print(f"  {name:<38} {value:>10.2f} {unit:<4} floor {floor:>10.2f} {unit:<4} ratio {ratio:5.2f}{mark}")


def fpg_figures(build, runs):
    """The FPG window and `corvane-cli fpg list` on 1,000 graphics in about
    40 MB of gzip, each beside its floor from the same run."""
    bench = os.path.join(build, "bench", "bench_fpg")
    print("\nFPG collection, 1,000 graphics, about 40 MB of gzip (wall ms, median of %d)" % runs)
    b = google_benchmark(bench, runs, ["--benchmark_filter=^BM_(OpenToFirstPaint|GzreadIndexFloor)$"], field="real_time")
    row("open to the first painted window vs gzread index", b["BM_OpenToFirstPaint"], b["BM_GzreadIndexFloor"], "ms", 1.2)
    out = subprocess.run([bench, "--benchmark_filter=^BM_ScrollGridFrames", "--benchmark_format=json"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True, text=True)
    scroll = json.loads(out.stdout)["benchmarks"][0]
    row("scroll the grid a page, slowest frame vs 16 ms", scroll["slowest_frame_ms"], 16.0, "ms", 1.0)
    row("scroll the grid a page, mean frame vs 16 ms", scroll["mean_frame_ms"], 16.0, "ms", 1.0)
    with tempfile.TemporaryDirectory() as tmp:
        fpg = os.path.join(tmp, "big.fpg")
        subprocess.run([bench, "--write-collection", fpg], check=True)
        cli = os.path.join(build, "bin", "corvane-cli")
        commands = {"cli": [cli, "fpg", "list", fpg], "zcat": ["zcat", fpg]}
        times = {name: [] for name in commands}
        for _ in range(runs):
            for name, command in commands.items():
                start = time.perf_counter()
                subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
                times[name].append((time.perf_counter() - start) * 1000)
        print(f"  (the file: {os.path.getsize(fpg) / 1e6:.1f} MB)")
        row("fpg list vs zcat > /dev/null", statistics.median(times["cli"]), statistics.median(times["zcat"]), "ms", 1.5)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--instructions", action="store_true")
    parser.add_argument("--fpg-only", action="store_true", help="only the FPG collection figures")
    parser.add_argument("--user-only", action="store_true", help="only the figures of the whole programs")
    parser.add_argument("--only", help="with --user-only: only the rows whose description holds this text")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    if args.fpg_only:
        fpg_figures(build, args.runs)
        return
    if not os.environ.get("DISPLAY") and shutil.which("xvfb-run") and not os.environ.get("CORVANE_BENCH_IN_XVFB"):
        os.environ["CORVANE_BENCH_IN_XVFB"] = "1"
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1600x1000x24", sys.executable, *sys.argv])

    as_user_meets_it(build, args.runs, args.instructions, args.only)
    if args.user_only:
        return

    editor = os.path.join(build, "bench", "bench_editor")
    print("\nThe editor alone, 100,000-line file (CPU ms, median of %d repetitions)" % args.runs)
    t = scenario_by_scenario(editor, args.runs, EDITOR_SCENARIOS)
    row("open: corvane vs bare QScintilla", t["open_100k_lines/corvane"], t["open_100k_lines/bare"], "ms", 1.2)
    row("open: bare + C++ lexer (for reference)", t["open_100k_lines/bare_cpp"], t["open_100k_lines/bare"], "ms")
    row("open Windows-1252 file: corvane vs bare", t["open_100k_lines_cp1252/corvane"],
        t["open_100k_lines_cp1252/bare"], "ms", 1.2)
    row("key at end vs key at top (corvane)", t["key_at_end/corvane"], t["key_at_top/corvane"], "ms", 1.2)
    row("key at top: corvane vs bare + C++ lexer", t["key_at_top/corvane"], t["key_at_top/bare_cpp"], "ms")
    row("key at end: corvane vs bare + C++ lexer", t["key_at_end/corvane"], t["key_at_end/bare_cpp"], "ms")
    row("Ctrl+End after edit: corvane vs bare", t["ctrl_end_after_edit/corvane"], t["ctrl_end_after_edit/bare"], "ms", 2)
    row("Ctrl+End, colours settled vs bare", t["ctrl_end_settled/corvane"], t["ctrl_end_after_edit/bare"], "ms")
    row("Ctrl+End after edit: bare + C++ lexer", t["ctrl_end_after_edit/bare_cpp"], t["ctrl_end_after_edit/bare"], "ms")
    print("\nVery long lines (CPU ms)")
    row("open 3 MB one line vs 3 MB short lines", t["open_3mb_one_line/corvane"], t["open_3mb_short_lines/corvane"], "ms")
    row("bare: 3 MB one line vs short lines", t["open_3mb_one_line/bare"], t["open_3mb_short_lines/bare"], "ms")
    row("idle 500 ms, caret at end of 3 MB line", t["idle_500ms_caret_at_end_of_3mb_line/corvane"],
        t["idle_500ms_caret_at_end_of_3mb_line/bare"], "ms")

    if args.instructions:
        print("\nInstructions (callgrind, millions per step)")
        counts = {}
        for name, times in [("open_100k_lines", 2), ("open_100k_lines_cp1252", 2), ("key_at_top", 20),
                            ("key_at_end", 20), ("ctrl_end_after_edit", 3), ("ctrl_end_settled", 3)]:
            for kind in ("corvane", "bare_cpp", "bare"):
                if name != "ctrl_end_settled" or kind != "bare":
                    counts[f"{name}/{kind}"] = instructions(editor, f"{name}/{kind}", times) / 1e6
        row("open: corvane vs bare QScintilla", counts["open_100k_lines/corvane"], counts["open_100k_lines/bare"], "M", 1.2)
        row("open Windows-1252 file: corvane vs bare", counts["open_100k_lines_cp1252/corvane"],
            counts["open_100k_lines_cp1252/bare"], "M", 1.2)
        row("key at end vs key at top (corvane)", counts["key_at_end/corvane"], counts["key_at_top/corvane"], "M", 1.2)
        row("key at top: corvane vs bare + C++ lexer", counts["key_at_top/corvane"], counts["key_at_top/bare_cpp"], "M")
        row("key at end: corvane vs bare + C++ lexer", counts["key_at_end/corvane"], counts["key_at_end/bare_cpp"], "M")
        row("Ctrl+End after edit: corvane vs bare", counts["ctrl_end_after_edit/corvane"],
            counts["ctrl_end_after_edit/bare"], "M", 2)
        row("Ctrl+End, colours settled vs bare", counts["ctrl_end_settled/corvane"],
            counts["ctrl_end_after_edit/bare"], "M")
        row("Ctrl+End after edit: bare + C++ lexer", counts["ctrl_end_after_edit/bare_cpp"],
            counts["ctrl_end_after_edit/bare"], "M")

    print("\nErrors as you type, with the real compiler (bench_live_check)", flush=True)
    subprocess.run([os.path.join(build, "bench", "bench_live_check"), "--rounds", str(max(args.runs, 5) * 2)],
                   check=True)

    print("\nEditor assistance, 20,000 function names (time of the step itself, median of %d repetitions)" % args.runs)
    a = google_benchmark(os.path.join(build, "bench", "bench_assist"), args.runs, field="real_time")
    insert = a["scintilla_insert_and_restyle_line/manual_time"]
    row("key, no name holds the word vs QScintilla", a["assist_key/no_name_matches/manual_time"], insert, "us", 0.1)
    row("key, list open, names match vs QScintilla", a["assist_key/list_open_names_match/manual_time"], insert, "us", 0.1)
    row("opening the list (once per opening)", a["open_completion_list_20000/manual_time"], insert, "us")
    row("index after a scan (once per refill)", a["word_index_rebuild_20000/manual_time"], insert, "us")

    print("\nTracker panel, 10,000 items: fill, then sort by two columns (CPU ms)")
    tr = google_benchmark(os.path.join(build, "bench", "bench_tracker"), args.runs)
    row("panel vs bare QTableView, same texts", tr["tracker_fill_and_sort_10k/corvane"],
        tr["tracker_fill_and_sort_10k/bare"], "ms", 1.5)

    print("\nProgram inspector, 100,000 lines in 200 files (CPU ms, median of %d repetitions)" % args.runs)
    inspector = os.path.join(build, "bench", "bench_inspector")
    ins = google_benchmark(inspector, args.runs)
    row("scan vs read and split the files", ins["BM_ScanIntoEmptyStore"], ins["BM_ReadAndSplitFloor"], "ms", 3)
    row("tree rebuild vs scan", ins["BM_RebuildTree"], ins["BM_ScanIntoEmptyStore"], "ms")
    if args.instructions:
        row("scan vs read and split, instructions", instructions(inspector, "scan", 2) / 1e6,
            instructions(inspector, "floor", 2) / 1e6, "M", 3)

    print("\nProject loading (CPU ms)")
    p = google_benchmark(os.path.join(build, "bench", "bench_project"), args.runs)
    for n in (1000, 2000, 4000, 8000):
        row(f"load {n} files vs bare parse", p[f"BM_LoadProject/{n}"], p[f"BM_ParseProjectFile/{n}"], "ms")

    fpg_figures(build, args.runs)


if __name__ == "__main__":
    main()
