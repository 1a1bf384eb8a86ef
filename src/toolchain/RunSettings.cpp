/*
 * Loads and saves the "Run" section of an ini file through cInifile, turning the boolean fields
 * into and out of boolean setting text. read fills every field and then calls readSaveOnExecute,
 * which can also be called alone to refresh that one flag. ofProgramFolder reads the program
 * folder's Config.ini into default-constructed settings.
 */
#include "toolchain/RunSettings.h"

#include "base/BooleanSetting.h"
#include "base/ProgramFolder.h"
#include "base/cInifile.h"

namespace {

const QString kSection = QStringLiteral("Run");

void readFlag(const cInifile& run, const QString& key, const QString& fallback, bool& setting) {
  // The fallback is used only when the key is missing. A present value that readBooleanSettingText
  // rejects gives an empty optional, and the setting keeps whatever value it held.
  if (const auto value = readBooleanSettingText(run.read(key, fallback))) setting = *value;
}

}  // namespace

void RunSettings::read(const QString& configFile) {
  const cInifile run(configFile, kSection);
  FenixPath = run.read(QStringLiteral("FenixPath"), QStringLiteral(" "));
  readFlag(run, QStringLiteral("Debug"), QStringLiteral("1"), Debug);
  readFlag(run, QStringLiteral("Filter"), QStringLiteral("0"), Filter);
  readFlag(run, QStringLiteral("DoubleBuffer"), QStringLiteral("0"), DoubleBuffer);
  readSaveOnExecute(configFile);
}

void RunSettings::readSaveOnExecute(const QString& configFile) {
  readFlag(cInifile(configFile, kSection), QStringLiteral("SaveOnExecute"), QStringLiteral("0"), SaveOnExecute);
}

bool RunSettings::write(const QString& configFile) const {
  cInifile run(configFile, kSection);
  // Using &= lets each later key still be written after a failed one, while any single failure
  // makes the result false.
  bool written = run.write(QStringLiteral("FenixPath"), FenixPath);
  written &= run.write(QStringLiteral("Debug"), booleanSettingText(Debug));
  written &= run.write(QStringLiteral("Filter"), booleanSettingText(Filter));
  written &= run.write(QStringLiteral("DoubleBuffer"), booleanSettingText(DoubleBuffer));
  written &= run.write(QStringLiteral("SaveOnExecute"), booleanSettingText(SaveOnExecute));
  return written;
}

RunSettings RunSettings::ofProgramFolder() {
  RunSettings settings;
  settings.read(programfolder::settingsFile(QStringLiteral("Config.ini")));
  return settings;
}
