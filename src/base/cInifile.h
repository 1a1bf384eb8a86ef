#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

// What the window-position operations need of a window, in pixels.
class FormWindow {
 public:
  virtual ~FormWindow() = default;
  virtual bool isMinimized() const = 0;
  virtual bool isMaximized() const = 0;
  // Position and size of the normal (not maximised) window.
  virtual int left() const = 0;
  virtual int top() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void setBounds(int left, int top, int width, int height) = 0;
  virtual void maximize() = 0;
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
};

// One section of one INI file, made where it is used (a value: no shared
// cursor that a caller could leave pointing at the wrong file). Reads and
// writes follow the Windows profile-file rules, so files written by the
// Windows program read the same here: names match without regard to case,
// blanks and one pair of enclosing quotes around a value are dropped, files
// are Windows-1252 with CR LF line ends.
class cInifile {
 public:
  static constexpr int kMaxValueLength = 2499;
  static constexpr int kMaxListLength = 8190;
  static constexpr int kTwipsPerPixel = 15;

  explicit cInifile(QString path, QString section = {}) : path_(std::move(path)), section_(std::move(section)) {}

  const QString& Path() const { return path_; }
  const QString& Section() const { return section_; }
  const QString& Key() const { return key_; }
  void setKey(const QString& key) { key_ = key; }
  const QString& Default() const { return default_; }
  void setDefault(const QString& value) { default_ = value; }

  int32_t LastReturnCode() const { return lastReturnCode_; }
  bool Success() const { return lastReturnCode_ != 0; }

  // The value of Key in Section, or Default without its trailing blanks.
  QString Value() const;
  // Writes Key = text in Section (NULs removed). An empty Key deletes the
  // section; an empty text deletes the key.
  void setValue(const QString& text);
  // The same for a key named here; Key and Default stay as they are.
  QString read(const QString& key, const QString& fallback = {}) const;
  bool write(const QString& key, const QString& text);
  // The value whatever its length: for the program's own long lists, which
  // are written whole and would break if cut where `read` cuts.
  QString readWhole(const QString& key) const;

  void DeleteKey();
  void DeleteSection();

  // Key names of Section, each followed by a NUL.
  QString INISection() const;
  // Deletes Section; the text is not written.
  void setINISection(const QString& ignored);
  // Section names of the file, each followed by a NUL.
  QString Sections() const;

  void EnumerateCurrentSection(QStringList& keys, int& count) const;
  void EnumerateAllSections(QStringList& sections, int& count) const;
  // Names as the enumerations hand them out: empty ones left out, and the
  // list cut where it would pass kMaxListLength characters.
  static QStringList enumerated(const QStringList& names);

  // Whole number of the text, or the fallback. Halves round to even.
  static long CLngDefault(const QString& text, long fallback);

  // Position of the main window, in twips, in position.ini.
  void SaveFormPosition(const FormWindow& window);
  void LoadFormPosition(FormWindow& window, int minWidth, int minHeight);

 private:
  bool writeEntry(const QString* key, const QString* value);
  QString readRaw(const QString& key, bool* found) const;
  bool writeNumber(const QString& key, long value);

  QString path_;  // fixed for the value's life
  QString section_;
  QString key_;
  QString default_;
  int32_t lastReturnCode_ = 0;
};
