#!/usr/bin/env bash
# Builds every libFuzzer target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each over its seed corpus
# (fuzz/corpus/<target>/) plus FUZZ_SECONDS (default 20) of new inputs.
# New inputs and findings go to a temporary folder, never into the repository.
# Any crash, leak, timeout or out-of-memory fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"

CXX=clang++-14 CC=clang-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANE_SANITIZE=ON -DCORVANE_BUILD_FUZZ=ON -DCORVANE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_targets

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"

failed=()
for target in "$build"/fuzz/*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  seeds="fuzz/corpus/$name"
  corpus="$work/$name/corpus"
  mkdir -p "$corpus" "$work/$name/findings"
  [ -d "$seeds" ] || echo "fuzz: $name has no seed corpus in $seeds"
  echo "fuzz: $name (${seconds}s)"
  # The first corpus folder receives the new inputs; the seeds are only read.
  folders=("$corpus")
  [ -d "$seeds" ] && folders+=("$seeds")
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
      -print_final_stats=1 -artifact_prefix="$work/$name/findings/" \
      "${folders[@]}" >"$work/$name/log" 2>&1; then
    tail -n 60 "$work/$name/log"
    for finding in "$work/$name/findings"/*; do
      [ -f "$finding" ] || continue
      echo "fuzz: $name finding $(basename "$finding") (base64):"
      base64 "$finding" | head -c 4000
      echo
    done
    failed+=("$name")
  else
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units)' "$work/$name/log" | tail -n 2 || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: FAILED: ${failed[*]}"
  exit 1
fi
echo "fuzz: every target ran clean"
