#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "base/Cp1252.h"
#include "editor/LanguageDefinition.h"
#include "inspector/ScannerHost.h"
#include "inspector/SymbolStore.h"

// The language definition the program ships.
inline const LanguageDefinition& shippedLanguage() {
  static const LanguageDefinition language = [] {
    QFile file(QStringLiteral(CORVANE_BUILD_PROGRAM_DIR "/Help/fdl.lan"));
    file.open(QIODevice::ReadOnly);
    return parseLanguageDefinition(cp1252::decode(file.readAll()));
  }();
  return language;
}

// Open documents and a project as the IDE would report them.
class FakeScannerHost : public ScannerHost {
 public:
  struct Document {
    QString text;
    bool mustRefresh = false;
  };
  QMap<QString, Document> documents;
  const cProject* project = nullptr;
  QStringList statusTexts;

  std::optional<QString> textOf(const QString& path) const override {
    if (!documents.contains(path)) return std::nullopt;
    return documents.value(path).text;
  }
  std::optional<bool> mustRefresh(const QString& path) const override {
    if (!documents.contains(path)) return std::nullopt;
    return documents.value(path).mustRefresh;
  }
  const cProject* currentProject() const override { return project; }
  void setStatusText(const QString& text) override { statusTexts.append(text); }
  QStringList problems;
  void scanProblem(const QString& text) override { problems.append(text); }
  // How often each file was read in full.
  QMap<QString, int> reads;
  void fileScanned(const QString& path) override { ++reads[path]; }
};

// A folder of sources in a temporary directory.
struct SourceFolder {
  QTemporaryDir dir;

  QString path(const QString& relative) const { return QDir::cleanPath(dir.path() + '/' + relative); }
  QString write(const QString& relative, const QByteArray& bytes) const {
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    return file;
  }
  // Paths of the folder written as "@", so expected stores read short.
  QString shortened(const QString& text) const { return QString(text).replace(dir.path() + '/', "@"); }
};

// One record per line: key, icon, kind and section, father, parameters.
inline QStringList describe(const SymbolStore& store, const SourceFolder& folder) {
  QStringList lines;
  for (const staticNode* record : store.records()) {
    QString line = folder.shortened(record->Key) + " #" + QString::number(record->Icon) + ' ' + record->varType;
    if (!record->varAmbient.isEmpty()) line += '/' + record->varAmbient;
    if (!record->father.isEmpty()) line += " ^" + folder.shortened(record->father);
    if (record->varType == "process" || record->varType == "function") line += " (" + record->parameters + ')';
    lines << line;
  }
  return lines;
}
