/*
 * Holds one property's state, where the type decides which setters take effect. A combo converts
 * its value to an option index and keeps a case-insensitive option list. Every other type ignores
 * options, and a combo ignores limits and emptiness.
 */
#include "props/cProperty.h"

#include "props/NumberText.h"

namespace {

PropertyError typeMismatch() { return PropertyError(PropertyError::kTypeMismatch, QStringLiteral("Type mismatch")); }

}  // namespace

// CanBeEmpty is left as it was; only the limits and options are reset.
void cProperty::setTypeOfProp(std::int32_t type) {
  type_ = type;
  isLimited_ = false;
  max_ = 0;
  min_ = 0;
  options_.clear();
}

void cProperty::setValue(const QVariant& value) {
  if (type_ != PTCOMBO) {
    value_ = value;
    return;
  }
  // A combo value becomes an option index: "2" or 2.4 give 2, while "abc" throws kTypeMismatch and
  // leaves the old value.
  const std::optional<std::int16_t> index = toInt16(value);
  if (!index) throw typeMismatch();
  value_ = QVariant::fromValue<int>(*index);
}

void cProperty::setIsLimited(bool limited) {
  if (type_ != PTCOMBO) isLimited_ = limited;
}

void cProperty::setCanBeEmpty(bool canBeEmpty) {
  if (type_ != PTCOMBO) canBeEmpty_ = canBeEmpty;
}

void cProperty::setMax(std::int16_t max) {
  if (type_ != PTCOMBO) max_ = max;
}

void cProperty::setMin(std::int16_t min) {
  if (type_ != PTCOMBO) min_ = min;
}

// isLimited_ is set directly rather than through setIsLimited, so a combo is marked limited too
// while its Max and Min stay 0.
void cProperty::SetLimits(std::int16_t max, std::int16_t min) {
  isLimited_ = true;
  setMax(max);
  setMin(min);
}

void cProperty::requireCombo() const {
  if (type_ != PTCOMBO)
    throw PropertyError(PropertyError::kNotCombo, QStringLiteral("The property's type is not PTCOMBO"));
}

void cProperty::AddOption(const QString& text) {
  requireCombo();
  // Options match without regard to case, so "Red" and "red" cannot both be added.
  if (options_.contains(text, Qt::CaseInsensitive))
    throw PropertyError(PropertyError::kDuplicateKey,
                        QStringLiteral("This key is already associated with an element of this collection"));
  options_ << text;
}

QString cProperty::OptionItem(int index) const {
  requireCombo();
  // An index outside the list gives empty text.
  return options_.value(index);
}

std::int16_t cProperty::OptionCount() const {
  requireCombo();
  return static_cast<std::int16_t>(options_.size());
}

void cProperty::OptionRemove(const QString& text) {
  requireCombo();
  for (int i = 0; i < options_.size(); ++i)
    if (options_[i].compare(text, Qt::CaseInsensitive) == 0) {
      options_.removeAt(i);
      return;
    }
}

void cProperty::OptionRemove(int position) {
  requireCombo();
  // Positions outside 1..size are ignored; position 1 removes the first option.
  if (position >= 1 && position <= options_.size()) options_.removeAt(position - 1);
}

QStringList cProperty::options() const {
  requireCombo();
  return options_;
}
