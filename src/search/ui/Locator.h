#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <functional>

class QLineEdit;
class QListWidget;
class QLabel;

// One row of the locator: what it names and where that is.
struct LocatorRow {
  QIcon icon;
  QString name;
  QString detail;  // kind, file and line
  QString target;  // what the IDE opens: a symbol's key or a file's path
  bool isFile = false;
};

// The small locator line over the main window (Ctrl+K): a field and a list
// that follows every key. The IDE gives the rows for a typed text; Enter or
// a click chooses one, Escape or leaving the field closes it.
class Locator : public QFrame {
  Q_OBJECT
 public:
  using RowSource = std::function<QList<LocatorRow>(const QString& typed)>;

  explicit Locator(QWidget* window);
  void setRowSource(RowSource source) { rowSource_ = std::move(source); }
  // Shows the locator at the top of its window with `typed` in the field.
  void open(const QString& typed = {});
  QLineEdit* field() const { return field_; }
  QListWidget* list() const { return list_; }

 signals:
  void rowChosen(const LocatorRow& row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refill();
  void choose(int row);
  void place();

  QLineEdit* field_;
  QLabel* hint_;
  QListWidget* list_;
  RowSource rowSource_;
  QList<LocatorRow> rows_;
};
