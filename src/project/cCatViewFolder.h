#pragma once

#include <QString>

// One category of the project browser's categories view: a caption and the
// file patterns it gathers ("*.prg|*.inc|*.h").
class cCatViewFolder {
 public:
  cCatViewFolder() = default;
  cCatViewFolder(QString name, QString extensions) : name_(std::move(name)), extensions_(std::move(extensions)) {}

  const QString& Name() const { return name_; }
  void setName(const QString& value) { name_ = value; }
  const QString& Extensions() const { return extensions_; }
  void setExtensions(const QString& value) { extensions_ = value; }

  // Number of '|'-separated patterns; 0 for no extensions at all.
  int ExtCount() const;
  // The pattern at the 0-based `index`, trimmed; empty beyond the last one.
  QString Ext(int index) const;

 private:
  QString name_;
  QString extensions_;
};
