/*
 * Tests deferredicon icons, whose real image comes from a callback that waits while theme lookups
 * are held. Until then the icon draws a fallback, or nothing if it has none. The hold lives
 * outside any one icon, so the fixture releases it after every test. releaseAfterFirstPaint ties
 * that release to a window's first paint.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "base/ui/DeferredIcon.h"
#include "support/WaitUntil.h"

namespace {

QIcon filled(Qt::GlobalColor colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(colour);
  return QIcon(pixmap);
}

QColor centreOf(const QIcon& icon) { return icon.pixmap(16).toImage().pixelColor(8, 8); }

class DeferredIcon : public ::testing::Test {
 protected:
  void TearDown() override { deferredicon::releaseThemeLookups(); }
};

}  // namespace

TEST_F(DeferredIcon, WaitsWhileHeldThenResolvesOnce) {
  deferredicon::holdThemeLookups();
  int resolved = 0;
  // The resolver counts its calls, which shows that it does not run while held and runs once for
  // both the icon and its copy.
  const QIcon icon = deferredicon::make([&] { ++resolved; return filled(Qt::red); }, [] { return filled(Qt::blue); });
  EXPECT_EQ(centreOf(icon), QColor(Qt::blue));
  EXPECT_EQ(resolved, 0);

  deferredicon::releaseThemeLookups();
  EXPECT_EQ(centreOf(icon), QColor(Qt::red));
  const QIcon copy = icon;  // copies share the one resolution
  EXPECT_EQ(centreOf(copy), QColor(Qt::red));
  EXPECT_EQ(resolved, 1);
}

TEST_F(DeferredIcon, DrawsNothingWhileHeldWithoutStandIn) {
  deferredicon::holdThemeLookups();
  const QIcon icon = deferredicon::make([] { return filled(Qt::red); });
  EXPECT_FALSE(icon.isNull());
  // The icon is not null, yet it is not red: while held and without a fallback it draws nothing.
  EXPECT_NE(centreOf(icon), QColor(Qt::red));
}

TEST_F(DeferredIcon, IsResolvedAtOnceWhenNothingHoldsIt) {
  EXPECT_EQ(centreOf(deferredicon::make([] { return filled(Qt::red); }, [] { return filled(Qt::blue); })),
            QColor(Qt::red));
}

TEST_F(DeferredIcon, WindowReleasesLookupsAfterItsFirstPaint) {
  deferredicon::holdThemeLookups();
  QWidget window;
  // This only arranges the release; nothing changes until the widget actually paints.
  deferredicon::releaseAfterFirstPaint(window);
  QCoreApplication::processEvents();
  EXPECT_TRUE(deferredicon::themeLookupsHeld());  // not shown, never painted
  window.resize(100, 100);
  window.show();
  // The paint after show arrives through the event loop, so the check polls.
  EXPECT_TRUE(waitUntil([] { return !deferredicon::themeLookupsHeld(); }));
}
