/*
 * Builds one QDockWidget per panel definition, puts it on the side its stored align value names
 * and tabs it with the first dock already there, then hides whole sides whose settings are
 * collapsed. Sizes are percentages of the window's height for top and bottom or its width for left
 * and right, applied once the window is laid out, through an event filter while it is not yet
 * visible. Panels given as makers show a placeholder label until first shown or asked for.
 * writeLayout turns each panel's current side, visibility and measured size back into settings.
 */
#include "app/DockingHost.h"

#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QSet>
#include <QTabBar>


namespace {

// Align codes: 1 top, 2 bottom, 3 left, 4 right; any other value falls back to the bottom, and
// alignOf maps every area it does not name, such as none for a floating dock, to 2.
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

void DockingHost::setUp(const QString& configFile, const QHash<QString, QWidget*>& content,
                        const QHash<QString, PanelMaker>& builtWhenShown) {
  QHash<int, QDockWidget*> firstInArea;
  QSet<int> collapsed;
  for (const PanelDefinition& def : panelDefinitions()) {
    const PanelSettings settings = readPanelSettings(configFile, def);
    // Keyed in lower case so lookups by objectName or by a key in any case find it.
    stored_.insert(def.key.toLower(), settings);
    auto* dock = new QDockWidget(def.caption, &window_);
    dock->setObjectName(def.key);
    QWidget* widget = content.value(def.key);
    dock->setWidget(widget ? widget : emptyPanel());
    if (!widget && builtWhenShown.contains(def.key)) {
      unbuilt_.insert(dock, builtWhenShown.value(def.key));
      // The maker is consumed on the first visible signal; later signals find nothing in unbuilt_
      // and return at once.
      connect(dock, &QDockWidget::visibilityChanged, this, [this, dock](bool visible) {
        if (visible) buildContent(dock);
      });
    }
    window_.addDockWidget(areaOf(settings.align), dock);
    // Panels sharing a side become tabs of one group, as in the Windows program.
    if (QDockWidget* first = firstInArea.value(settings.align))
      window_.tabifyDockWidget(first, dock);
    else
      firstInArea.insert(settings.align, dock);
    if (!settings.expanded) collapsed.insert(settings.align);
    docks_ << dock;
  }
  // One collapsed panel collapses its whole container.
  for (QDockWidget* dock : docks_) dock->setVisible(!collapsed.contains(alignOf(window_.dockWidgetArea(dock))));
  // Raising the first dock of each side makes it the current tab, so frontPanel finds it in front.
  for (QDockWidget* first : firstInArea) first->raise();
  if (window_.isVisible())
    applySizes();
  else
    window_.installEventFilter(this);
}

// The sizes need the window's own size and a laid-out dock area: they are
// applied when it is first shown, and once more when the window manager
// then gives it another size (a window restored maximised).
bool DockingHost::eventFilter(QObject* watched, QEvent* event) {
  // Before Show, Resize events pass through because sizesApplied_ is still false; the filter stays
  // installed only until the first Resize after Show.
  if (watched == &window_ && event->type() == QEvent::Show && !sizesApplied_) {
    sizesApplied_ = true;
    applySizes();
  } else if (watched == &window_ && event->type() == QEvent::Resize && sizesApplied_) {
    window_.removeEventFilter(this);
    applySizes();
  }
  return QObject::eventFilter(watched, event);
}

QList<QDockWidget*> DockingHost::group(int align) const {
  QList<QDockWidget*> members;
  for (QDockWidget* dock : docks_)
    if (alignOf(window_.dockWidgetArea(dock)) == align) members << dock;
  return members;
}

// The panel of a group the user sees: the current tab. Other tabs keep a
// stale size of their own.
QDockWidget* DockingHost::frontPanel(int align) const {
  // First choice is a shown panel with a visible region, the tab in front; failing that, any panel
  // not hidden.
  for (QDockWidget* dock : group(align))
    if (!dock->isHidden() && !dock->visibleRegion().isEmpty()) return dock;
  for (QDockWidget* dock : group(align))
    if (!dock->isHidden()) return dock;
  return nullptr;
}

// The room a group takes: its current panel and the strip of its tabs, as
// the window's layout sizes it.
QRect DockingHost::groupRect(QDockWidget* front) const {
  QRect area = front->geometry();
  // A panel without tabbed siblings is measured alone; otherwise the first visible tab bar holding
  // a tab with the panel's title is added to its rectangle.
  if (window_.tabifiedDockWidgets(front).isEmpty()) return area;
  for (QTabBar* tabs : window_.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
    if (!tabs->isVisible()) continue;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) == front->windowTitle()) return area.united(tabs->geometry());
  }
  return area;
}

int DockingHost::extentOf(int align, int percent) const {
  const int whole = isVertical(align) ? window_.height() : window_.width();
  // Example: a 900-pixel-high window at 30 percent gives qRound(270.0) = 270 pixels for a bottom
  // group.
  return qRound(whole * percent / 100.0);
}

void DockingHost::applySizes() {
  // Activating the layout first gives the docks real geometry for frontPanel's visible-region test
  // and for resizeDocks.
  window_.layout()->activate();
  for (int align = 1; align <= 4; ++align) {
    const QList<QDockWidget*> members = group(align);
    QDockWidget* front = frontPanel(align);
    if (!front) continue;
    // The group's size is the one its first panel read.
    const PanelSettings s = stored_.value(members.first()->objectName().toLower());
    // A percent written by an earlier run is kept within 1 to 90; a default within 5 and 30 for
    // top and bottom or 22 for sides, so a default of 40 on the left becomes 22 and a stored 95
    // becomes 90.
    const int percent =
        s.percentStored ? qBound(1, s.percent, 90)
                        : qBound(5, s.percent, isVertical(align) ? kMaxDefaultBottomPercent : kMaxDefaultSidePercent);
    window_.resizeDocks({front}, {extentOf(align, percent)}, isVertical(align) ? Qt::Vertical : Qt::Horizontal);
  }
}

PanelSettings DockingHost::currentSettings(const QString& key) const {
  QDockWidget* dock = panel(key);
  PanelSettings s = stored_.value(key.toLower());
  if (!dock) return s;
  s.align = alignOf(window_.dockWidgetArea(dock));
  const QList<QDockWidget*> members = group(s.align);
  // The container is expanded while any of its panels shows.
  QDockWidget* front = frontPanel(s.align);
  s.expanded = front != nullptr;
  if (front) {
    const bool vertical = isVertical(s.align);
    const int whole = vertical ? window_.height() : window_.width();
    const QRect area = groupRect(front);
    const int extent = vertical ? area.height() : area.width();
    // Example: a left group 264 pixels wide in a 1200-pixel window gives qRound(22.0) = 22; a
    // window of zero size keeps the stored percent.
    if (whole > 0) s.percent = qBound(1, qRound(extent * 100.0 / whole), 100);
  } else if (!members.isEmpty()) {
    // A hidden side keeps the percent its first panel read, so collapsing does not lose its size.
    s.percent = stored_.value(members.first()->objectName().toLower()).percent;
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

QWidget* DockingHost::panelContent(const QString& key) {
  QDockWidget* dock = panel(key);
  if (!dock) return nullptr;
  buildContent(dock);
  return dock->widget();
}

void DockingHost::buildContent(QDockWidget* dock) {
  // take removes the maker, so a panel is built at most once; a null result keeps the placeholder
  // and the maker is gone.
  const PanelMaker make = unbuilt_.take(dock);
  if (!make) return;
  QWidget* widget = make();
  if (!widget) return;
  delete dock->widget();
  dock->setWidget(widget);
  // Built while its dock is showing: show it now, not a frame later.
  if (dock->isVisible()) widget->show();
}

bool DockingHost::isOnScreen(const QDockWidget& dock) {
  return dock.isVisible() && !dock.visibleRegion().isEmpty();
}

void DockingHost::resetLayout() {
  QHash<int, QDockWidget*> firstInArea;
  const QList<PanelDefinition>& definitions = panelDefinitions();
  // Docks and definitions are paired by index, which holds because setUp created docks_ in
  // definition order.
  for (int i = 0; i < docks_.size() && i < definitions.size(); ++i) {
    QDockWidget* dock = docks_[i];
    const PanelSettings& defaults = definitions[i].defaults;
    stored_.insert(definitions[i].key.toLower(), defaults);
    dock->setFloating(false);
    window_.addDockWidget(areaOf(defaults.align), dock);
    if (QDockWidget* first = firstInArea.value(defaults.align))
      window_.tabifyDockWidget(first, dock);
    else
      firstInArea.insert(defaults.align, dock);
    dock->show();
  }
  for (QDockWidget* first : firstInArea) first->raise();
  applySizes();
}

void DockingHost::showPanel(const QString& key) {
  if (QDockWidget* dock = panel(key)) {
    dock->show();
    dock->raise();
  }
}
