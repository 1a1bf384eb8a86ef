#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include "app/PanelLayout.h"

class QDockWidget;
class QMainWindow;
class QWidget;

// The docking host: the seven panels as dock widgets around the documents,
// laid out from Config.ini at start and written back at shutdown.
class DockingHost : public QObject {
  Q_OBJECT
 public:
  // The most of the window a dock takes when laid out, so documents keep room.
  static constexpr int kMaxSidePercent = 22;
  static constexpr int kMaxBottomPercent = 30;

  explicit DockingHost(QMainWindow& window);

  // Adds every panel in order with its settings read from `ini` (Path set).
  // `content` gives each panel's widget by key; a missing one gets an empty panel.
  void setUp(const QString& configFile, const QHash<QString, QWidget*>& content);
  void writeLayout(const QString& configFile) const;

  QDockWidget* panel(const QString& key) const;
  QWidget* panelContent(const QString& key) const;
  // Shows a panel given its key and brings it to the front of its tab group.
  void showPanel(const QString& key);
  // The settings the layout would be written with now.
  PanelSettings currentSettings(const QString& key) const;

 private:
  void applySizes();

  QMainWindow& window_;
  QList<QDockWidget*> docks_;                 // in creation order
  QHash<QString, PanelSettings> stored_;      // lower-case key -> read settings
};
