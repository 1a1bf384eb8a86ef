#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

#include "app/PanelLayout.h"

class QDockWidget;
class QMainWindow;
class QRect;
class QWidget;

// The docking host: the seven panels as dock widgets around the documents,
// laid out from Config.ini at start and written back at shutdown. Panels
// sharing a side are tabs of one group: the group has one size, and a
// collapsed group hides the whole side.
class DockingHost : public QObject {
  Q_OBJECT
 public:
  // The most of the window a panel takes at its default size, so documents
  // keep room. A size written by an earlier run comes back as written.
  static constexpr int kMaxDefaultSidePercent = 22;
  static constexpr int kMaxDefaultBottomPercent = 30;

  explicit DockingHost(QMainWindow& window);

  // Adds every panel in order with its settings read from `ini` (Path set).
  // `content` gives each panel's widget by key; a missing one gets an empty
  // panel. The sizes are applied once the window is shown.
  // `builtWhenShown` gives, by key, the makers of panels whose widget is
  // built only when the panel first shows or its content is asked for.
  using PanelMaker = std::function<QWidget*()>;
  void setUp(const QString& configFile, const QHash<QString, QWidget*>& content,
             const QHash<QString, PanelMaker>& builtWhenShown = {});
  void writeLayout(const QString& configFile) const;

  QDockWidget* panel(const QString& key) const;
  // The panel's widget, built now if it was waiting to be shown.
  QWidget* panelContent(const QString& key);
  // Shows a panel given its key and brings it to the front of its tab group.
  void showPanel(const QString& key);
  // Every panel where it first was, shown, at its default size.
  void resetLayout();
  const QList<QDockWidget*>& panels() const { return docks_; }
  // Shown and not behind another panel of its group.
  static bool isOnScreen(const QDockWidget& dock);
  // The settings the layout would be written with now.
  PanelSettings currentSettings(const QString& key) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applySizes();
  void buildContent(QDockWidget* dock);
  QList<QDockWidget*> group(int align) const;
  QDockWidget* frontPanel(int align) const;
  QRect groupRect(QDockWidget* front) const;
  int extentOf(int align, int percent) const;

  QMainWindow& window_;
  QList<QDockWidget*> docks_;                 // in creation order
  QHash<QString, PanelSettings> stored_;      // lower-case key -> read settings
  QHash<QDockWidget*, PanelMaker> unbuilt_;   // panels still showing a placeholder
  bool sizesApplied_ = false;
};
