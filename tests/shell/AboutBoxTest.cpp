// The About box: its texts, and Enter or OK closing it.

#include "shell/UAboutBox.h"
#include "shell/UFrmMain.h"
#include "tests/support/UiTestSupport.h"

#include <QApplication>
#include <QTest>

namespace {

using AboutBoxTest = ProgramTest;

TEST_F(AboutBoxTest, ShowsTheProgramsNameVersionAndIcon) {
    EXPECT_EQ(AboutBox->windowTitle(), QStringLiteral("关于本软件About"));
    EXPECT_EQ(AboutBox->size(), QSize(298, 213));
    EXPECT_EQ(AboutBox->ProductName->text(), QStringLiteral("Velqorn数学物理计算工具"));
    EXPECT_EQ(AboutBox->Version->text(), QStringLiteral("版本号：2021"));
    EXPECT_FALSE(AboutBox->Copyright->text().isEmpty());
    EXPECT_EQ(AboutBox->OKButton->text(), QStringLiteral("关闭&OK"));
    // Being the default button is what lets Enter press it while the dialog is open, as the next
    // test relies on.
    EXPECT_TRUE(AboutBox->OKButton->isDefault());
    EXPECT_FALSE(AboutBox->ProgramIcon->Picture().isNull());
    EXPECT_EQ(AboutBox->ProgramIcon->geometry(), QRect(8, 8, 41, 33));
}

TEST_F(AboutBoxTest, EnterClosesItAndEveryShowingLooksTheSame) {
    FrmMain->show();
    // The same dialog object is shown twice, so anything the first closing left behind would show
    // up in the second round.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        QString version;
        const bool ran = RunModal([] { FrmMain->MnuAbout->trigger(); },
                                  [&] {
                                      // Read while the dialog is up and compared after it has
                                      // closed.
                                      version = AboutBox->Version->text();
                                      EXPECT_FALSE(FrmMain->isActiveWindow());
                                      QTest::keyClick(AboutBox, Qt::Key_Return);
                                      EXPECT_FALSE(AboutBox->isVisible());
                                  });
        // Ends the test if the dialog steps never ran; version would then still be empty and the
        // result would say nothing about this showing.
        ASSERT_TRUE(ran);
        EXPECT_EQ(version, QStringLiteral("版本号：2021"));
        // Accepted shows that Enter confirmed the dialog, where Escape would have rejected it.
        EXPECT_EQ(AboutBox->result(), QDialog::Accepted);
    }
}

TEST_F(AboutBoxTest, TheOkButtonClosesIt) {
    // Opened directly instead of through the menu, so this test depends on the button alone.
    const bool ran = RunModal([] { AboutBox->ShowModal(); },
                              [] {
                                  Click(AboutBox->OKButton);
                                  EXPECT_FALSE(AboutBox->isVisible());
                              });
    EXPECT_TRUE(ran);
}

} // namespace
