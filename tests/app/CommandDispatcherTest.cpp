/*
 * Tests CommandDispatcher. Commands run by key regardless of case, recent-file keys and
 * Plugins-menu items go to their handlers, and unknown or empty keys do nothing. Any exception
 * from a command is caught and logged as a Qt warning, so the next command still runs.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "app/CommandDispatcher.h"

TEST(CommandDispatcher, RunsByKeyIgnoringCaseAndRoutesRecentAndPluginItems) {
  CommandDispatcher dispatcher;
  QStringList ran;
  dispatcher.add("mnuFileSave", [&] { ran << "save"; });
  dispatcher.setRecentHandler([&](const QString& key) { ran << "recent:" + key; });
  dispatcher.setPluginHandler([&](const QString& key) { ran << "plugin:" + key; });

  dispatcher.dispatch("MNUFILESAVE");
  dispatcher.dispatch("mnuRecFile3");
  dispatcher.dispatch("mnuRecProjX");               // no digit at the end: not a recent entry
  // The second argument names the menu; only items from mnuPlugins reach the plugin handler.
  dispatcher.dispatch("Sample.clsPluginInterface", "mnuPlugins");
  dispatcher.dispatch("Sample.clsPluginInterface");  // not in the Plugins menu
  dispatcher.dispatch("mnuUnknown");
  dispatcher.dispatch("");
  EXPECT_EQ(ran, QStringList({"save", "recent:mnuRecFile3", "plugin:Sample.clsPluginInterface"}));
}

namespace {

// Global because a Qt message handler is a plain function and cannot capture the test's state.
QStringList warnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) warnings << text;
}

}  // namespace

TEST(CommandDispatcher, AFailingCommandIsReportedByKeyAndTheNextOneStillRuns) {
  CommandDispatcher dispatcher;
  int after = 0;
  dispatcher.add("mnuBoom", [] { throw std::runtime_error("disk full"); });
  // Throws a non-standard type, which is reported without a message text.
  dispatcher.add("mnuOdd", [] { throw 42; });
  dispatcher.add("mnuAfter", [&] { ++after; });
  dispatcher.setRecentHandler([](const QString&) { throw std::runtime_error("gone"); });
  warnings.clear();
  // The previous handler is saved and put back after the dispatches.
  const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
  EXPECT_NO_THROW(dispatcher.dispatch("mnuBoom"));
  EXPECT_NO_THROW(dispatcher.dispatch("mnuOdd"));
  EXPECT_NO_THROW(dispatcher.dispatch("mnuRecFile1"));
  dispatcher.dispatch("mnuAfter");
  qInstallMessageHandler(previous);
  EXPECT_EQ(after, 1);
  // Each warning is 'Command <key> failed', followed by ': ' and what() for std exceptions.
  EXPECT_EQ(warnings, QStringList({"Command mnuBoom failed: disk full", "Command mnuOdd failed",
                                   "Command mnuRecFile1 failed: gone"}));
}
