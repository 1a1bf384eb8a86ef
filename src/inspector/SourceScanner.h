#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "inspector/SymbolStore.h"
#include "language/Tokenizer.h"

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
  ~SourceScanner();

  // A top-level scan as a document window requests it. A file of the open
  // project stands for the whole program, so the scan starts at its main
  // source. Returns the file the scan started from (absolute and
  // normalised): the inspector tree is rebuilt from it.
  QString ScanFile(const QString& file);

  // The same scan a slice at a time, so that a window can go on between
  // slices. beginScan is false when nothing needs reading; else
  // continueScan reads about `lines` more lines (a long line counts as one)
  // and is true once the scan has ended. In between, the store holds part
  // of the program: the records of a file being read are incomplete.
  bool beginScan(const QString& file);
  bool continueScan(int lines);
  bool scanning() const { return !reading_.empty(); }
  // Drops the scan under way. The files it was still reading lose their
  // records, so that the next scan reads them whole.
  void abandonScan();
  // The file the last scan started from.
  const QString& scanRoot() const { return root_; }

  bool HasSymbols(const QString& file) const;

  bool IsUserType(QStringView token) const { return typeNames_.contains(token.toString().toLower()); }
  bool IsDataType(QStringView token) const { return dataTypes_.contains(token.toString().toLower()); }
  bool IsSymbolToken(QStringView token) const { return tokenizer_.isSymbol(token); }
  const Tokenizer& tokenizer() const { return tokenizer_; }

 private:
  friend class FileScan;
  void startReading(const QString& file);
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
  QString root_;
  // The files being read, each include above the file that names it.
  std::vector<std::unique_ptr<FileScan>> reading_;
  int linesLeft_ = 0;
};
