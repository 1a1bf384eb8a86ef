#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the fuzz targets and the IDE need
# (only the missing ones), then the Fenix compiler and interpreter (Debian's fenix:i386)
# where this machine can run them. CORVANE_NO_FENIX=1 leaves the Fenix toolchain out.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6svg6 libqscintilla2-qt6-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind xvfb xauth fonts-dejavu-core qt6-qpa-plugins
  clang-14 libclang-rt-14-dev python3 xdotool openbox x11-utils)
# xdotool and openbox for the test that types into the real window.
# C for the plug-ins, dpkg-shlibdeps for `cpack -G DEB`, update-mime-database for the associations.
packages+=(gcc dpkg-dev shared-mime-info)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
can_be_root() { [ -z "$sudo" ] || command -v sudo >/dev/null 2>&1; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# --- The Fenix toolchain -------------------------------------------------------------
# Debian ships Fenix 0.92a for i386 only (/usr/bin/fenix-fxc, /usr/bin/fenix-fxi); amd64
# machines install it through multiarch. Kernels built without 32-bit support answer
# "Exec format error": those run it through qemu-i386 registered with binfmt_misc.
binfmt="${CORVANE_BINFMT_DIR:-/proc/sys/fs/binfmt_misc}"
qemu_i386=':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F'
no_fenix_hint="the IDE finds fxc/fenix-fxc in the Fenix folder of its preferences or on PATH"

# Prints "runs", "exec-format" or "fails" for the installed compiler (run without
# arguments it prints its banner and usage).
compiler_state() {
  local compiler output status=0
  compiler="$(command -v fenix-fxc || true)"
  [ -n "$compiler" ] || { echo fails; return; }
  output="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$compiler" 2>&1)" || status=$?
  if grep -q "FXC" <<<"$output"; then echo runs
  elif [ "$status" -eq 126 ] || grep -qi "exec format error" <<<"$output"; then echo exec-format
  else echo fails
  fi
}

# Lets the kernel run i386 programs through qemu: installs qemu-user-static, mounts
# binfmt_misc when it is not mounted, and registers qemu-i386 unless it is registered.
run_i386_through_qemu() {
  local need=()
  installed qemu-user-static || need+=(qemu-user-static)
  installed binfmt-support || need+=(binfmt-support)
  if [ ${#need[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >/dev/null || return 1
  fi
  if [ ! -e "$binfmt/register" ]; then
    $sudo mount -t binfmt_misc binfmt_misc "$binfmt" || return 1
  fi
  if [ ! -e "$binfmt/qemu-i386" ]; then
    printf '%s' "$qemu_i386" | $sudo tee "$binfmt/register" >/dev/null || return 1
  fi
}

install_fenix() {
  if [ "${CORVANE_NO_FENIX:-}" = 1 ]; then
    echo "Fenix toolchain: left out (CORVANE_NO_FENIX=1); $no_fenix_hint."
    return
  fi
  local arch done_what=()
  arch="$(dpkg --print-architecture)"
  if [ "$arch" != amd64 ] && [ "$arch" != i386 ]; then
    echo "Fenix toolchain: not installed (Debian's fenix package is for i386 and amd64 machines, this one is $arch); $no_fenix_hint."
    return
  fi
  if ! installed fenix:i386; then
    if ! can_be_root; then
      echo "Fenix toolchain: not installed (installing fenix:i386 needs root or sudo); $no_fenix_hint."
      return
    fi
    if [ "$arch" = amd64 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
      $sudo dpkg --add-architecture i386
      done_what+=("added the i386 architecture")
    fi
    $sudo apt-get update -qq
    if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq fenix:i386 >/dev/null; then
      echo "Fenix toolchain: not installed (apt-get could not install fenix:i386); $no_fenix_hint."
      return
    fi
    done_what+=("installed fenix:i386 (fenix-fxc, fenix-fxi)")
  fi
  local state
  state="$(compiler_state)"
  if [ "$state" = exec-format ]; then
    if ! can_be_root; then
      echo "Fenix toolchain: fenix-fxc is installed but this kernel cannot run 32-bit programs (setting up qemu-i386 needs root or sudo); $no_fenix_hint."
      return
    fi
    if ! run_i386_through_qemu; then
      echo "Fenix toolchain: this kernel cannot run 32-bit programs and qemu-i386 could not be registered with binfmt_misc; $no_fenix_hint."
      return
    fi
    state="$(compiler_state)"
    done_what+=("this kernel runs 32-bit programs through qemu-i386 (binfmt_misc)")
  fi
  if [ "$state" != runs ]; then
    echo "Fenix toolchain: fenix-fxc is installed but does not run; $no_fenix_hint."
    return
  fi
  if [ ${#done_what[@]} -gt 0 ]; then
    local joined
    joined="$(printf '%s; ' "${done_what[@]}")"
    echo "Fenix toolchain: ${joined%; }."
  fi
}

install_fenix
