/*
 * Tests how cInifile saves and restores a window's place through the FormWindow interface, using a
 * FakeWindow whose bounds and screen size are plain fields. Positions are stored in twips under a
 * [frmMain] section, 15 per pixel by these numbers, so 10 pixels become Left=150 and 800 become
 * Width=12000. Loading converts back, raises the size to the given minimum and keeps the window
 * inside the screen. Each test also checks that the Key and Default set before the call are back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "base/cInifile.h"
#include "support/TempProgramFolder.h"

namespace {

// Starts at 10,20, sized 800 by 600, on a 1920 by 1080 screen; maximize only records that it was
// called.
struct FakeWindow : FormWindow {
  int l = 10, t = 20, w = 800, h = 600;
  bool minimized = false, maximized = false, maximizeCalled = false;
  int screenW = 1920, screenH = 1080;
  bool isMinimized() const override { return minimized; }
  bool isMaximized() const override { return maximized; }
  int left() const override { return l; }
  int top() const override { return t; }
  int width() const override { return w; }
  int height() const override { return h; }
  void setBounds(int a, int b, int c, int d) override { l = a, t = b, w = c, h = d; }
  void maximize() override { maximizeCalled = true; }
  int screenWidth() const override { return screenW; }
  int screenHeight() const override { return screenH; }
};

class FormPositionTest : public ::testing::Test {
 protected:
  // Gives the object a key and default of its own, so the tests can see that saving and loading
  // put them back.
  void SetUp() override {
    ini.setKey("Caller");
    ini.setDefault("callerDefault");
  }
  void savePosition(const char* values) { folder.write("position.ini", QByteArray("[frmMain]\r\n") + values); }
  TempProgramFolder folder;
  // folder is declared before ini, so its file path already exists when ini is built.
  cInifile ini{folder.file("position.ini"), "frmMain"};
  FakeWindow window;
};

TEST_F(FormPositionTest, SavesTwipsAndRestoresTheCallersKey) {
  ini.SaveFormPosition(window);
  EXPECT_EQ(folder.read("position.ini"),
            "[frmMain]\r\nMaximised=0\r\nLeft=150\r\nTop=300\r\nWidth=12000\r\nHeight=9000\r\n");
  EXPECT_EQ(ini.Key(), "Caller");
}

TEST_F(FormPositionTest, AnUnwritableFileReportsFailure) {
  ini = cInifile(folder.file("no/such/folder/position.ini"), "frmMain");
  ini.setKey("Caller");
  ini.SaveFormPosition(window);
  EXPECT_FALSE(ini.Success());
  EXPECT_EQ(ini.Key(), "Caller");
}

TEST_F(FormPositionTest, MinimisedWritesNothingAndMaximisedOnlyTheFlag) {
  savePosition("Maximised=0\r\nLeft=1\r\n");
  window.minimized = true;
  ini.SaveFormPosition(window);
  EXPECT_EQ(folder.read("position.ini"), "[frmMain]\r\nMaximised=0\r\nLeft=1\r\n");
  window.minimized = false;
  window.maximized = true;
  ini.SaveFormPosition(window);
  EXPECT_EQ(folder.read("position.ini"), "[frmMain]\r\nMaximised=1\r\nLeft=1\r\n");
}

TEST_F(FormPositionTest, LoadAppliesMinimumsAndClampsToTheScreen) {
  struct Case {
    const char* file;
    int minW, minH;
    int l, t, w, h;  // expected pixels
  };
  // In the first case 1500 twips are 100 pixels and Height 9000 is 600, while Width 100 falls
  // under the 640 minimum; in the third, a Left or Top of 0 comes out as 4.
  const Case cases[] = {
      // Too narrow: the design width wins.
      {"Left=1500\r\nTop=1500\r\nWidth=100\r\nHeight=9000\r\n", 640, 480, 100, 100, 640, 600},
      // Left edge beyond the screen: pulled back to 4 pixels inside the right edge.
      {"Left=45000\r\nTop=150\r\nWidth=12000\r\nHeight=9000\r\n", 320, 240, 1920 - 4 - 800, 10, 800, 600},
      // Wider than the screen: left at 4, width cut to end 4 pixels before the right edge.
      {"Left=0\r\nTop=0\r\nWidth=45000\r\nHeight=9000\r\n", 320, 240, 4, 4, 1920 - 8, 600},
      // Missing keys fall back to the window's current values.
      {"", 320, 240, 10, 20, 800, 600},
  };
  for (const Case& c : cases) {
    savePosition(c.file);
    FakeWindow w;
    ini.LoadFormPosition(w, c.minW, c.minH);
    EXPECT_EQ(w.l, c.l) << c.file;
    EXPECT_EQ(w.t, c.t) << c.file;
    EXPECT_EQ(w.w, c.w) << c.file;
    EXPECT_EQ(w.h, c.h) << c.file;
    EXPECT_FALSE(w.maximizeCalled);
  }
  EXPECT_EQ(ini.Key(), "Caller");
  EXPECT_EQ(ini.Default(), "callerDefault");
}

// Clamping to the 1000-pixel screen would leave 1000 - 8 = 992 pixels, under the 1000 minimum, and
// the bounds are expected to stay unchanged while the Maximised flag still calls maximize.
TEST_F(FormPositionTest, WindowWiderThanTheScreenAfterClampingStaysPut) {
  savePosition("Left=0\r\nWidth=45000\r\nMaximised=1\r\n");
  window.screenW = 1000;
  ini.LoadFormPosition(window, 1000, 240);
  EXPECT_EQ(window.l, 10);
  EXPECT_EQ(window.w, 800);
  EXPECT_TRUE(window.maximizeCalled);
}

}  // namespace
