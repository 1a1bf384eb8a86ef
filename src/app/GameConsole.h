#pragma once

#include <QObject>
#include <QTimer>

#include "app/PanelOnDemand.h"
#include "toolchain/GameProcess.h"
#include "toolchain/OutputTail.h"

class OutputPanel;

// The running game seen from the IDE: its standard output in the Debug panel
// and its standard error in the Errors panel. Each panel shows a bounded tail
// of its stream (a game printing without end costs neither memory nor
// time), refreshed at most every kRefreshMs while output arrives; nothing
// runs while none does. The panel that receives a run's first output comes
// to the front, and the Debug panel ends with how the run ended.
class GameConsole : public QObject {
  Q_OBJECT
 public:
  static constexpr int kRefreshMs = 100;

  GameConsole(GameProcess& game, PanelOnDemand<OutputPanel>& debugPanel, PanelOnDemand<OutputPanel>& errorsPanel,
              QObject* parent = nullptr);

 signals:
  // "fDebug" or "fErrors".
  void panelToFront(const QString& dockKey);

 private:
  void startRun();
  void receive(GameProcess::Stream stream, const QByteArray& bytes);
  void endRun(const GameEnd& end);
  void refresh();
  void show(PanelOnDemand<OutputPanel>& panel, const QString& text);

  PanelOnDemand<OutputPanel>& debugPanel_;
  PanelOnDemand<OutputPanel>& errorsPanel_;
  OutputTail output_;
  OutputTail errors_;
  QString endLine_;
  bool broughtToFront_ = false;
  QTimer refresh_;
};
