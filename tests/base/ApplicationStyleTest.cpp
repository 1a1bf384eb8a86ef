/*
 * Checks that ApplicationStyle, wrapped around a Fusion style, returns the same cached icon on
 * repeated requests while drawing it exactly as a separate Fusion instance does. It also checks
 * that holding animations zeroes the widget animation duration only while the hold is on. Images
 * are converted to ARGB32 before comparison, so a difference in pixmap format alone cannot fail a
 * test.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include "base/ui/ApplicationStyle.h"

namespace {

// Renders at 16 by 16 and normalises the format, so two icons compare equal only by their pixels.
QImage imageOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

// Builds an option that carries only a layout direction, the one input these icons are checked
// against.
QStyleOption facing(Qt::LayoutDirection direction) {
  QStyleOption option;
  option.direction = direction;
  return option;
}

}  // namespace

// The kept icons are the ones Fusion would draw, once per reading direction.
TEST(ApplicationStyle, KeepsFusionsFixedIconsPerDirection) {
  ApplicationStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const QStyleOption leftToRight = facing(Qt::LeftToRight), rightToLeft = facing(Qt::RightToLeft);
  for (QStyle::StandardPixmap icon : {QStyle::SP_DockWidgetCloseButton, QStyle::SP_TitleBarNormalButton,
                                      QStyle::SP_TitleBarMaxButton, QStyle::SP_ToolBarHorizontalExtensionButton}) {
    for (const QStyleOption* option : {&leftToRight, &rightToLeft}) {
      const QIcon kept = style.standardIcon(icon, option);
      // A second request must give the same icon, shown by an equal cache key, for each direction
      // separately.
      EXPECT_EQ(style.standardIcon(icon, option).cacheKey(), kept.cacheKey()) << icon;
      EXPECT_EQ(imageOf(kept), imageOf(fusion->standardIcon(icon, option))) << icon;
    }
  }
  // The toolbar's extension arrow points the other way right to left.
  EXPECT_NE(imageOf(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &leftToRight)),
            imageOf(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &rightToLeft)));
}

// Read from Fusion's own files without the image plug-ins: every look of it
// must still be Fusion's, at every size.
TEST(ApplicationStyle, TheTabCloseButtonLooksAsFusionDrawsIt) {
  ApplicationStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const QIcon kept = style.standardIcon(QStyle::SP_TabCloseButton), drawn = fusion->standardIcon(QStyle::SP_TabCloseButton);
  EXPECT_EQ(style.standardIcon(QStyle::SP_TabCloseButton).cacheKey(), kept.cacheKey());
  // Compares 4 sizes by 4 modes by 2 states, 32 pixmaps in all.
  for (int size : {16, 24, 32, 48})
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled, QIcon::Selected})
      for (QIcon::State state : {QIcon::Off, QIcon::On})
        EXPECT_EQ(kept.pixmap(size, mode, state).toImage().convertToFormat(QImage::Format_ARGB32),
                  drawn.pixmap(size, mode, state).toImage().convertToFormat(QImage::Format_ARGB32))
            << size << " " << mode << " " << state;
}

TEST(ApplicationStyle, WidgetsMoveAtOnceOnlyWhileAnimationsAreHeld) {
  ApplicationStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
  // Reads Fusion's nonzero duration first, to compare the restored hint against.
  const int duration = style.styleHint(QStyle::SH_Widget_Animation_Duration);
  ASSERT_GT(duration, 0);
  style.holdAnimations(true);
  EXPECT_EQ(style.styleHint(QStyle::SH_Widget_Animation_Duration), 0);
  style.holdAnimations(false);
  EXPECT_EQ(style.styleHint(QStyle::SH_Widget_Animation_Duration), duration);
}
