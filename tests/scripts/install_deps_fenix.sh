#!/usr/bin/env bash
# Runs scripts/install-deps.sh against a stubbed Debian (dpkg, dpkg-query, apt-get, id,
# mount, sudo and the installed compiler are small scripts here) to check what it does
# about the Fenix toolchain on each kind of machine: the lines it prints, the packages
# it asks for, and that qemu-i386 is registered with binfmt_misc once and only when
# the kernel cannot run 32-bit programs.
set -uo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps.sh"
failures=0
machines=()
trap 'rm -rf "${machines[@]}"' EXIT
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

# A fresh machine: every build package installed, fenix:i386 not, arch $1, uid $2,
# kernel32 "yes" when the kernel runs i386 programs itself.
make_machine() {
  root="$(mktemp -d)"
  machines+=("$root")
  mkdir -p "$root/bin" "$root/tools" "$root/missing" "$root/binfmt"
  for tool in bash grep timeout cat touch mkdir rm dirname sed chmod; do ln -s "$(command -v $tool)" "$root/tools/$tool"; done
  echo "$1" >"$root/arch"
  : >"$root/foreign"
  : >"$root/log"
  touch "$root/missing/fenix:i386" "$root/missing/qemu-user-static" "$root/missing/binfmt-support"
  [ "$3" = yes ] && touch "$root/kernel32"
  stub id "[ \"\$1\" = -u ] && echo $2"
  stub dpkg-query 'for a; do p=$a; done; [ -e "$ROOT/missing/$p" ] || printf "install ok installed"'
  stub dpkg 'case "$1" in
    --print-architecture) cat "$ROOT/arch" ;;
    --print-foreign-architectures) cat "$ROOT/foreign" ;;
    --add-architecture) echo "$2" >>"$ROOT/foreign"; echo "dpkg $*" >>"$ROOT/log" ;;
  esac'
  # Installing fenix:i386 puts the compiler on PATH; it runs when the kernel can run
  # i386 programs itself or qemu-i386 is registered.
  stub apt-get 'echo "apt-get $*" >>"$ROOT/log"
    [ "$1" = install ] || exit 0
    for p; do
      rm -f "$ROOT/missing/$p"
      [ "$p" = fenix:i386 ] && cat >"$ROOT/bin/fenix-fxc" <<EOF && chmod +x "$ROOT/bin/fenix-fxc"
#!/usr/bin/env bash
if [ -e "$ROOT/kernel32" ] || [ -e "$ROOT/binfmt/qemu-i386" ]; then echo "Fenix 0.92 FXC - Copyright"; exit 255; fi
echo "cannot execute binary file: Exec format error" >&2; exit 126
EOF
    done; true'
  stub mount 'echo "mount $*" >>"$ROOT/log"; [ -e "$ROOT/mount-fails" ] && exit 32; touch "$ROOT/binfmt/register"'
  # The kernel makes an entry for each registration written to binfmt_misc.
  stub tee 'for f; do :; done; cat >>"$f"; echo >>"$f"
    [ "${f##*/}" = register ] && grep -q "^:qemu-i386:" "$f" && touch "${f%/*}/qemu-i386"; true'
}
stub() {
  printf '#!/usr/bin/env bash\nROOT=%q\n%s\n' "$root" "$2" >"$root/bin/$1"
  chmod +x "$root/bin/$1"
}
run_script() {
  output="$(env -i PATH="$root/bin:$root/tools" CORVANE_BINFMT_DIR="$root/binfmt" "$@" bash "$script" 2>&1)"
  status=$?
  [ "$status" -eq 0 ] || fail "exit code $status; output: $output"
}
expect_output() { [ "$output" = "$1" ] || fail "printed '$output', expected '$1'"; }
expect_log() { grep -qxF "$1" "$root/log" || fail "did not run '$1'; ran: $(tr '\n' '|' <"$root/log")"; }
expect_no_log() { ! grep -q "$1" "$root/log" || fail "ran '$1'; ran: $(tr '\n' '|' <"$root/log")"; }
registrations() { cat "$root/binfmt/register" 2>/dev/null | grep -c "^:qemu-i386:"; }
hint="the IDE finds fxc/fenix-fxc in the Fenix folder of its preferences or on PATH."

case_name="left out on request"
make_machine amd64 0 yes
run_script CORVANE_NO_FENIX=1
expect_output "Fenix toolchain: left out (CORVANE_NO_FENIX=1); $hint"
expect_no_log "fenix"

case_name="another architecture"
make_machine arm64 0 yes
run_script
expect_output "Fenix toolchain: not installed (Debian's fenix package is for i386 and amd64 machines, this one is arm64); $hint"
expect_no_log "apt-get"

case_name="no root and no sudo"
make_machine amd64 1000 yes
run_script
expect_output "Fenix toolchain: not installed (installing fenix:i386 needs root or sudo); $hint"
expect_no_log "apt-get"

case_name="no root, sudo"
make_machine amd64 1000 yes
stub sudo 'echo "sudo $1" >>"$ROOT/log"; exec "$@"'
run_script
expect_output "Fenix toolchain: added the i386 architecture; installed fenix:i386 (fenix-fxc, fenix-fxi)."
expect_log "sudo apt-get"
expect_log "apt-get install -y -qq fenix:i386"

case_name="amd64 kernel with 32-bit support"
make_machine amd64 0 yes
run_script
expect_output "Fenix toolchain: added the i386 architecture; installed fenix:i386 (fenix-fxc, fenix-fxi)."
expect_log "dpkg --add-architecture i386"
expect_log "apt-get install -y -qq fenix:i386"
expect_no_log "qemu"
[ "$(registrations)" = 0 ] || fail "registered qemu-i386 without need"
run_script
expect_output ""

case_name="amd64 kernel without 32-bit support"
make_machine amd64 0 no
run_script
expect_output "Fenix toolchain: added the i386 architecture; installed fenix:i386 (fenix-fxc, fenix-fxi); this kernel runs 32-bit programs through qemu-i386 (binfmt_misc)."
expect_log "apt-get install -y -qq qemu-user-static binfmt-support"
expect_log "mount -t binfmt_misc binfmt_misc $root/binfmt"
[ "$(registrations)" = 1 ] || fail "qemu-i386 registered $(registrations) times"
grep -qF ':/usr/bin/qemu-i386-static:F' "$root/binfmt/register" || fail "registration without the F flag"
: >"$root/log"
run_script
expect_output ""
expect_no_log "."
[ "$(registrations)" = 1 ] || fail "a second run registered again"

case_name="already registered, binfmt_misc mounted"
make_machine amd64 0 no
touch "$root/binfmt/register" "$root/binfmt/qemu-i386"
rm "$root/missing/qemu-user-static" "$root/missing/binfmt-support"
run_script
expect_output "Fenix toolchain: added the i386 architecture; installed fenix:i386 (fenix-fxc, fenix-fxi)."
expect_no_log "mount"
[ "$(registrations)" = 0 ] || fail "registered although qemu-i386 was"

case_name="binfmt_misc cannot be mounted"
make_machine amd64 0 no
touch "$root/mount-fails"
run_script
expect_output "Fenix toolchain: this kernel cannot run 32-bit programs and qemu-i386 could not be registered with binfmt_misc; $hint"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "install-deps.sh: every Fenix case as expected"
