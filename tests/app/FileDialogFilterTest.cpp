#include <gtest/gtest.h>

#include "app/FileDialogFilter.h"

// The text before the last parentheses is what the dialog shows; the last
// parentheses hold the patterns it matches.
TEST(FileDialogFilter, ConvertsPipeListsToQtFilters) {
  EXPECT_EQ(qtFileDialogFilter("Map Files (*.map)|*.MAP| All Files (*.*)|*.*"),
            "Map Files (*.map) (*.[mM][aA][pP]);;All Files (*.*) (*)");
  EXPECT_EQ(qtFileDialogFilter("All Fenix Source Files (*.prg;*.inc;*.h)|*.prg;*.inc;*.h"),
            "All Fenix Source Files (*.prg;*.inc;*.h) (*.[pP][rR][gG] *.[iI][nN][cC] *.[hH])");
  EXPECT_EQ(qtFileDialogFilter("Sources|*.PRG;*.inc"), "Sources (*.prg *.inc) (*.[pP][rR][gG] *.[iI][nN][cC])");
  EXPECT_EQ(qtFileDialogFilterAt("A (*.a)|*.a|B (*.b)|*.b", 2), "B (*.b) (*.[bB])");
  EXPECT_EQ(qtFileDialogFilterAt("A (*.a)|*.a", 3), "");
}
