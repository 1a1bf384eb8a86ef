#pragma once

#include "toolchain/ProjectTrust.h"

class cProject;

// The user's trust in what projects name (their own Fenix folder, a
// compilation folder outside them), kept in section "TrustedProjects" of
// the user's Config.ini, one key per project and folder.
class TrustedProjects {
 public:
  bool contains(const TrustRequest& request) const;
  void add(const TrustRequest& request);
  // What the user set in the project's properties here is theirs: trusted.
  void addEverythingOf(const cProject& project);
};
