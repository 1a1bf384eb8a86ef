#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the fuzz targets and the IDE need
# (only the missing ones).
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libqt6svg6 libqscintilla2-qt6-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind xvfb xauth fonts-dejavu-core qt6-qpa-plugins
  clang-14 libclang-rt-14-dev python3 xdotool openbox x11-utils)
# xdotool and openbox for the test that types into the real window.
# C for the plug-ins, dpkg-shlibdeps for `cpack -G DEB`, update-mime-database for the associations.
packages+=(gcc dpkg-dev shared-mime-info)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
