#include "app/DockingHost.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>


namespace {

Qt::DockWidgetArea areaOf(int align) {
  switch (align) {
    case 1: return Qt::TopDockWidgetArea;
    case 3: return Qt::LeftDockWidgetArea;
    case 4: return Qt::RightDockWidgetArea;
    default: return Qt::BottomDockWidgetArea;
  }
}

int alignOf(Qt::DockWidgetArea area) {
  switch (area) {
    case Qt::TopDockWidgetArea: return 1;
    case Qt::LeftDockWidgetArea: return 3;
    case Qt::RightDockWidgetArea: return 4;
    default: return 2;
  }
}

bool isVertical(int align) { return align == 1 || align == 2; }

QWidget* emptyPanel() {
  auto* label = new QLabel;
  label->setAlignment(Qt::AlignCenter);
  label->setEnabled(false);
  return label;
}

}  // namespace

DockingHost::DockingHost(QMainWindow& window) : QObject(&window), window_(window) {
  window_.setDockNestingEnabled(true);
  window_.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
  window_.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
}

void DockingHost::setUp(const QString& configFile, const QHash<QString, QWidget*>& content) {
  QHash<int, QDockWidget*> firstInArea;
  for (const PanelDefinition& def : panelDefinitions()) {
    const PanelSettings settings = readPanelSettings(configFile, def);
    stored_.insert(def.key.toLower(), settings);
    auto* dock = new QDockWidget(def.caption, &window_);
    dock->setObjectName(def.key);
    QWidget* widget = content.value(def.key);
    dock->setWidget(widget ? widget : emptyPanel());
    window_.addDockWidget(areaOf(settings.align), dock);
    // Panels sharing a side become tabs of one group, as in the Windows program.
    if (QDockWidget* first = firstInArea.value(settings.align))
      window_.tabifyDockWidget(first, dock);
    else
      firstInArea.insert(settings.align, dock);
    dock->setVisible(settings.expanded);
    docks_ << dock;
  }
  for (QDockWidget* first : firstInArea) first->raise();
  applySizes();
}

void DockingHost::applySizes() {
  const QSize size = window_.size();
  for (QDockWidget* dock : docks_) {
    const PanelSettings s = stored_.value(dock->objectName().toLower());
    const bool vertical = isVertical(s.align);
    const int percent = qBound(5, s.percent, vertical ? kMaxBottomPercent : kMaxSidePercent);
    const int extent = (vertical ? size.height() : size.width()) * percent / 100;
    window_.resizeDocks({dock}, {extent}, vertical ? Qt::Vertical : Qt::Horizontal);
  }
}

PanelSettings DockingHost::currentSettings(const QString& key) const {
  QDockWidget* dock = panel(key);
  PanelSettings s = stored_.value(key.toLower());
  if (!dock) return s;
  s.align = alignOf(window_.dockWidgetArea(dock));
  s.expanded = !dock->isHidden();
  if (s.expanded) {
    const bool vertical = isVertical(s.align);
    const int whole = vertical ? window_.height() : window_.width();
    const int extent = vertical ? dock->height() : dock->width();
    if (whole > 0) s.percent = qBound(1, extent * 100 / whole, 100);
  }
  return s;
}

void DockingHost::writeLayout(const QString& configFile) const {
  for (QDockWidget* dock : docks_) writePanelSettings(configFile, dock->objectName(), currentSettings(dock->objectName()));
}

QDockWidget* DockingHost::panel(const QString& key) const {
  for (QDockWidget* dock : docks_)
    if (dock->objectName().compare(key, Qt::CaseInsensitive) == 0) return dock;
  return nullptr;
}

QWidget* DockingHost::panelContent(const QString& key) const {
  QDockWidget* dock = panel(key);
  return dock ? dock->widget() : nullptr;
}

void DockingHost::showPanel(const QString& key) {
  if (QDockWidget* dock = panel(key)) {
    dock->show();
    dock->raise();
  }
}
