#pragma once

#include <QString>
#include <optional>

// The Fenix toolchain installed on this machine (Debian's fenix-fxc and
// fenix-fxi, or fxc and fxi built from source), found on PATH as the IDE
// finds it. Tests that drive it skip with kNoRealFenix where there is none.
struct RealFenix {
  QString compiler;
  QString interpreter;
  bool debianBuild = false;  // fenix-fxc: English, standard error, exit 0
};
std::optional<RealFenix> realFenix();

inline constexpr const char* kNoRealFenix =
    "no Fenix compiler and interpreter (fxc/fenix-fxc, fxi/fenix-fxi) on PATH; "
    "scripts/install-deps.sh installs Debian's";
