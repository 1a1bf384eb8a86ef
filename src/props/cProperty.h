#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <stdexcept>

// The kinds of value a property holds, as the panel edits them.
enum PropertyType : std::int32_t {
  PTTEXT = 1,     // one-line text, at most Max characters when limited
  PTINTEGER = 2,  // a number typed as text, stored as a 16-bit integer
  PTNUMERIC = 3,  // a number typed as text, stored as typed
  PTCOMBO = 4,    // the 0-based index of one of the options
  PTLINK = 5,     // not edited: its "..." button calls the publisher back
};

// A failure of a property operation, with its code and the text the user sees.
class PropertyError : public std::runtime_error {
 public:
  PropertyError(std::uint32_t code, const QString& text) : std::runtime_error(text.toStdString()), code_(code) {}
  std::uint32_t code() const { return code_; }
  QString text() const { return QString::fromStdString(what()); }

  static constexpr std::uint32_t kNotCombo = 0x80040201u;
  static constexpr std::uint32_t kTypeMismatch = 13;
  static constexpr std::uint32_t kDuplicateKey = 457;

 private:
  std::uint32_t code_;
};

// One row of the property sheet: its label, type, value, limits and options,
// and the publisher method called when the user changes it. No user interface.
class cProperty {
 public:
  QString Name() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  QString Key() const { return key_; }
  void setKey(const QString& key) { key_ = key; }
  QObject* CallingObject() const { return callingObject_; }
  void setCallingObject(QObject* object) { callingObject_ = object; }
  QString CallBackFunction() const { return callBackFunction_; }
  void setCallBackFunction(const QString& name) { callBackFunction_ = name; }

  std::int32_t TypeOfProp() const { return type_; }
  // Clears the limits and the options; a combo starts with an empty option list.
  void setTypeOfProp(std::int32_t type);

  QVariant Value() const { return value_; }
  // A combo's value becomes a 16-bit integer; throws PropertyError when it is no number.
  void setValue(const QVariant& value);

  bool Editable() const { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }
  QString Description() const { return description_; }
  void setDescription(const QString& text) { description_ = text; }

  // Limits and emptiness do not apply to a combo: setting them is ignored there.
  bool IsLimited() const { return isLimited_; }
  void setIsLimited(bool limited);
  bool CanBeEmpty() const { return canBeEmpty_; }
  void setCanBeEmpty(bool canBeEmpty);
  std::int16_t Max() const { return max_; }
  void setMax(std::int16_t max);
  std::int16_t Min() const { return min_; }
  void setMin(std::int16_t min);
  // IsLimited becomes true for every type; Max and Min change except for a combo.
  void SetLimits(std::int16_t max, std::int16_t min);

  // Options of a combo, keyed by their text. Each throws PropertyError
  // (kNotCombo) on any other type; AddOption also on a duplicate text.
  void AddOption(const QString& text);
  QString OptionItem(int index) const;  // 0-based
  std::int16_t OptionCount() const;
  void OptionRemove(const QString& text);
  void OptionRemove(int position);  // 1-based
  QStringList options() const;

  static QString defaultDescription() { return QStringLiteral("Description not available"); }

 private:
  void requireCombo() const;

  QString name_;
  QString key_;
  QPointer<QObject> callingObject_;
  QString callBackFunction_;
  std::int32_t type_ = 0;
  QVariant value_;
  bool editable_ = false;
  QString description_ = defaultDescription();
  bool isLimited_ = false;
  bool canBeEmpty_ = false;
  std::int16_t max_ = 0;
  std::int16_t min_ = 0;
  QStringList options_;
};
