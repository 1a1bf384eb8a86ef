#pragma once

#include "app/AppSettings.h"
#include "base/cInifile.h"

class UserInterface;

// The program-wide state: created once in main (and afresh in every test)
// and handed to the windows that need it. No hidden globals.
struct AppContext {
  explicit AppContext(UserInterface& userInterface) : ui(userInterface) {}

  UserInterface& ui;
  AppSettings settings;
  // The shared store for the program's own INI files; every user sets Path,
  // Section, Key and Default before each use.
  cInifile ini;
};
