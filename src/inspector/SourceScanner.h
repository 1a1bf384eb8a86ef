#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "inspector/SymbolStore.h"
#include "inspector/Tokenizer.h"

class FileScan;
class ScannerHost;
struct LanguageDefinition;

// Turns Fenix sources into symbol records. It follows includes, recognises
// declarations with a small token state machine (it is no parser: bodies
// after "begin" are skipped) and replaces, in the store, the records of
// every file it reads. Files whose records are already in the store, and
// whose document is not marked for a rescan, are not read again.
class SourceScanner {
 public:
  SourceScanner(SymbolStore& store, const LanguageDefinition& language, ScannerHost& host);

  // A top-level scan as a document window requests it. A file of the open
  // project stands for the whole program, so the scan starts at its main
  // source. Returns the file the scan started from (absolute and
  // normalised): the inspector tree is rebuilt from it.
  QString ScanFile(const QString& file);

  bool HasSymbols(const QString& file) const;

  // Whether the line at `lineIndex` (0-based) of a document lies in a
  // declaration section, looking upwards from it. `lineAt` gives the
  // document's lines by 0-based index.
  bool IsInDeclarationSection(int lineIndex, const std::function<QString(int)>& lineAt);

  bool IsUserType(QStringView token) const { return typeNames_.contains(token.toString().toLower()); }
  bool IsDataType(QStringView token) const { return dataTypes_.contains(token.toString().toLower()); }
  bool IsSymbolToken(QStringView token) const { return tokenizer_.isSymbol(token); }
  const Tokenizer& tokenizer() const { return tokenizer_; }

  // Absolute, normalised form of a path as the store keeps it.
  static QString storedPath(const QString& path);

 private:
  friend class FileScan;
  void scanProgram(const QString& file);
  void startReading(const QString& file, std::vector<std::unique_ptr<FileScan>>& reading);
  void reuseFromStore(const QString& file);
  bool anIncludeIsMarked(const QString& file) const;
  QString resolveInclude(const QString& written);
  bool isTypeWord(const QString& low) const { return typeWords_.contains(low); }
  void addTypeName(const QString& low) {
    typeNames_.insert(low);
    typeWords_.insert(low);
  }

  SymbolStore& store_;
  ScannerHost& host_;
  Tokenizer tokenizer_;
  QSet<QString> dataTypes_;
  // Program-wide scanner data, carried from a file into its includes.
  bool inBlockComment_ = false;
  QString baseFolder_;
  QSet<QString> typeNames_;
  // The data types and typeNames_ together: one look-up per token.
  QSet<QString> typeWords_;
  QSet<QString> readThisScan_;
  // Files whose type names this scan has taken, read or reused.
  QSet<QString> typesTaken_;
  QHash<QString, QString> resolvedThisScan_;
};
