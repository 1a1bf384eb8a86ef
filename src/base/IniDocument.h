#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// An INI file as lines, with the lookups and edits of the profile-file rules.
// Kept apart from cInifile so the text rules can be read on their own.
class IniDocument {
 public:
  static IniDocument fromBytes(const QByteArray& bytes);
  QByteArray toBytes() const;

  std::optional<QString> value(const QString& section, const QString& key) const;
  QStringList keys(const QString& section) const;
  QStringList sections() const;

  // Every section in file order with its entries (key and value, read as
  // value() reads them), in one pass: value() walks the file at every call.
  struct Section {
    QString name;
    QList<std::pair<QString, QString>> entries;
  };
  QList<Section> allSections() const;

  void setValue(const QString& section, const QString& key, const QString& value);
  // True when something was removed.
  bool removeKey(const QString& section, const QString& key);
  bool removeSection(const QString& section);

 private:
  struct Range {
    qsizetype header = -1;  // line of "[name]"
    qsizetype end = -1;     // one past the section's last line
  };
  std::optional<Range> findSection(const QString& section) const;
  qsizetype findKeyLine(const Range& range, const QString& key) const;

  QStringList lines_;
};
