/*
 * Tests the About box and the License dialog: the version label format, the caption, credits
 * naming libraries with their versions, the license text loaded from COPYING or a fallback when
 * the file is absent, and the links that open and close them. whenModalOpens queues a check that
 * runs inside the modal's event loop and then rejects the dialog. This lets the command that
 * opened it return, so the test can assert on what was captured.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <zlib.h>

#include "app/AppVersion.h"
#include "app/frmAbout.h"
#include "app/frmLicense.h"
#include "IdeFixture.h"
#include "support/Screenshot.h"
#include "support/WaitUntil.h"

namespace {

using AboutTest = IdeFixture;

// Runs `look` on the next modal window once it is up, then closes it.
void whenModalOpens(std::function<void(QWidget*)> look) {
  // A zero timer runs on the next event loop turn, which is inside the modal's exec once the
  // command opens it; waitUntil then polls until the modal is active.
  QTimer::singleShot(0, [look = std::move(look)] {
    QWidget* modal = nullptr;
    waitUntil([&] { return (modal = QApplication::activeModalWidget()) != nullptr; });
    look(modal);
    // Rejecting ends the modal so the blocking call in the test returns.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
}

TEST(AboutVersionLabel, ShowsMajorMinorAndRevisionNeverTheBuild) {
  // The label is the three numbers, each after a dot, with no build number.
  EXPECT_EQ(aboutVersionLabel(2, 1, 1), ".2.1.1");
  EXPECT_EQ(aboutVersionLabel(10, 0, 3), ".10.0.3");
}

TEST_F(AboutTest, HelpAboutShowsTheBoxWithVersionAndCredits) {
  QString caption, version, credits, identity, allText;
  whenModalOpens([&](QWidget* modal) {
    caption = modal->windowTitle();
    if (auto* about = qobject_cast<frmAbout*>(modal)) {
      version = about->versionLabel();
      credits = about->findChild<QLabel*>("lblCredits")->text();
      identity = about->findChild<QLabel*>("lblIdentity")->text();
      // All label texts are gathered so the check below can look for 'example' across the whole
      // box.
      for (const QLabel* label : about->findChildren<QLabel*>()) allText += label->text() + '\n';
      keepScreenshot(about->grab().toImage(), "about.png");
    }
  });
  window->runCommand("mnuHelpAbout");
  EXPECT_EQ(caption, "About Corvane");
  EXPECT_EQ(version, aboutVersionLabel());
  for (const char* library : {"QScintilla", "Qt", "zlib"}) EXPECT_TRUE(credits.contains(library)) << library;
  // Versions are compared with the zlib header's ZLIB_VERSION and Qt's runtime qVersion().
  EXPECT_TRUE(credits.contains(QString("zlib ") + ZLIB_VERSION)) << credits.toStdString();
  EXPECT_TRUE(credits.contains(QString("Qt ") + qVersion())) << credits.toStdString();
  EXPECT_TRUE(identity.startsWith("Corvane " + releaseVersion() + ", ")) << identity.toStdString();
  EXPECT_TRUE(identity.contains("GNU General Public License, version 3"));
  EXPECT_FALSE(allText.contains("example")) << allText.toStdString();
  EXPECT_TRUE(credits.contains("Please, report any bugs or comments."));
}

TEST_F(AboutTest, LicenseLinkShowsCopyingAndOkCloses) {
  // COPYING is placed in the program folder so the License dialog has the file to read.
  folder.copyShipped({"COPYING"});
  frmAbout about(window.get());
  QString caption, text;
  whenModalOpens([&](QWidget* modal) {
    caption = modal->windowTitle();
    if (auto* license = qobject_cast<frmLicense*>(modal)) {
      text = license->text();
      keepScreenshot(license->grab().toImage(), "license.png");
    }
  });
  // Emits the link signal directly instead of clicking the label.
  about.findChild<QLabel*>("lnkLicense")->linkActivated("#");
  EXPECT_EQ(caption, "License");
  EXPECT_TRUE(text.startsWith("                    GNU GENERAL PUBLIC LICENSE\n                       Version 3, 29 June 2007"))
      << text.left(120).toStdString();
  EXPECT_TRUE(text.contains("END OF TERMS AND CONDITIONS"));
  about.show();
  about.findChild<QLabel*>("lnkOK")->linkActivated("#");
  EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutTest, MissingCopyingStillOpensAndNamesTheLicence) {
  // No COPYING is copied here, so the dialog must still name the license and the missing file.
  frmLicense license(window.get());
  EXPECT_TRUE(license.text().contains("GNU General Public License, version 3"));
  EXPECT_TRUE(license.text().contains("COPYING"));
  license.show();
  license.findChild<QPushButton*>("cmdOK")->click();
  EXPECT_FALSE(license.isVisible());
}

}  // namespace
