#pragma once

#include <QString>
#include <QStringList>

// The entries of an editor's completion list, filled by whoever asked for it.
class CompletionList {
 public:
  void clear();
  void addItem(const QString& text) { items_.append(text); }
  int count() const { return static_cast<int>(items_.size()); }
  QString itemText(int index) const { return items_.value(index); }
  const QStringList& items() const { return items_; }

  // The first entry that begins with the text, without regard to case; -1 if none.
  int findString(const QString& prefix) const;

  int selectedItem() const { return selected_; }
  void setSelectedItem(int index) { selected_ = index >= 0 && index < count() ? index : -1; }
  QString selectedText() const { return itemText(selected_); }

 private:
  QStringList items_;
  int selected_ = -1;
};
