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
  dispatcher.dispatch("Sample.clsPluginInterface", "mnuPlugins");
  dispatcher.dispatch("Sample.clsPluginInterface");  // not in the Plugins menu
  dispatcher.dispatch("mnuUnknown");
  dispatcher.dispatch("");
  EXPECT_EQ(ran, QStringList({"save", "recent:mnuRecFile3", "plugin:Sample.clsPluginInterface"}));
}

TEST(CommandDispatcher, AFailingCommandEndsQuietly) {
  CommandDispatcher dispatcher;
  int after = 0;
  dispatcher.add("mnuBoom", [] { throw std::runtime_error("boom"); });
  dispatcher.add("mnuAfter", [&] { ++after; });
  EXPECT_NO_THROW(dispatcher.dispatch("mnuBoom"));
  dispatcher.dispatch("mnuAfter");
  EXPECT_EQ(after, 1);
}
