/*
 * Stores trust marks as "YES" values in the TrustedProjects section of Config.ini. Each call opens
 * the file again through store(), so nothing is cached between calls.
 */
#include "app/TrustedProjects.h"

#include "base/ProgramFolder.h"
#include "base/cInifile.h"
#include "project/cProject.h"

namespace {

cInifile store() {
  return cInifile(programfolder::settingsFile(QStringLiteral("Config.ini")), QStringLiteral("TrustedProjects"));
}

}  // namespace

bool TrustedProjects::contains(const TrustRequest& request) const {
  // A missing key reads as an empty string, so only a stored "YES" counts as trusted.
  return store().read(request.key(), QString()) == QLatin1String("YES");
}

void TrustedProjects::add(const TrustRequest& request) { store().write(request.key(), QStringLiteral("YES")); }

void TrustedProjects::addEverythingOf(const cProject& project) {
  const ToolchainProject settings = toolchainProjectOf(project);
  // The compilation folder does not depend on the source compiled.
  for (const TrustRequest& request : trustRequests(settings, settings.folder() + QStringLiteral("/main.prg")))
    add(request);
}
