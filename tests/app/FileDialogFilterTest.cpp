#include <gtest/gtest.h>

#include "app/FileDialogFilter.h"

TEST(FileDialogFilter, ConvertsPipeListsToQtFilters) {
  EXPECT_EQ(qtFileDialogFilter("Map Files (*.map)|*.MAP| All Files (*.*)|*.*"),
            "Map Files (*.[mM][aA][pP]);;All Files (*)");
  EXPECT_EQ(qtFileDialogFilter("All Fenix Source Files (*.prg;*.inc;*.h)|*.prg;*.inc;*.h"),
            "All Fenix Source Files (*.[pP][rR][gG] *.[iI][nN][cC] *.[hH])");
  EXPECT_EQ(qtFileDialogFilterAt("A (*.a)|*.a|B (*.b)|*.b", 2), "B (*.[bB])");
  EXPECT_EQ(qtFileDialogFilterAt("A (*.a)|*.a", 3), "");
}
