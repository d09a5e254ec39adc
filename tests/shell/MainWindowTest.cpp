// The main window: its menu, its status bar and memo, and the dialogs its commands show.

#include "cone/UFrmCaLcV.h"
#include "lattice/UFrmCalcCube.h"
#include "mechanics/UFrm2Ball.h"
#include "mechanics/UFrmCalcMVEv.h"
#include "particle4d/UFrmCalc4DNums.h"
#include "shell/UAboutBox.h"
#include "shell/UFrmMain.h"
#include "tests/support/UiTestSupport.h"

#include <QApplication>
#include <QKeySequence>

namespace {

using MainWindowTest = ProgramTest;

// An expected menu entry, compared by position with the action at the same index. The strings are
// UTF-8, and the & in a caption marks the letter after it as the access key.
struct MenuItem {
    const char* name;
    const char* caption; // empty for a separator
    // Spelled the way Mnemonic() returns it; empty for a separator, whose caption has no & to give
    // a key.
    const char* accessKey;
};

struct TopMenu {
    const char* name;
    const char* caption;
    const char* accessKey;
    std::vector<MenuItem> items;
};

// The order counts, since the test walks this table and the real menus by index. Alt+E and Alt+C
// each occur in two menus, so a key alone doesn't identify a row.
const std::vector<TopMenu> kMenus = {
    {"Files1", "文件&Files", "Alt+F", {{"MnuExit", "退出本软件&Exit", "Alt+E"}}},
    {"Math1",
     "数学&Math",
     "Alt+M",
     {{"MnuV", "圆锥体的体积表面积等的计算&V", "Alt+V"},
      {"Mnu4D", "4维数据点基本计算&4D", "Alt+4"}}},
    {"MnuPhy",
     "物理&Phy",
     "Alt+P",
     {{"MnuCube", "立方体晶体的模拟计算&Cube", "Alt+C"},
      {"Mnu2Ball", "两球的一维碰撞运动&1", "Alt+1"},
      {"MnuCalcMVPEv", "物体速度质量动量动能的计算&E", "Alt+E"}}},
    {"MnuHelp",
     "帮助&Help",
     "Alt+H",
     {{"MnuContent", "帮助主题&Content", "Alt+C"},
      {"N1", "", ""},
      {"MnuAbout", "关于本软件&About", "Alt+A"}}},
};

// PortableText gives the same spelling under any platform or language: "文件&Files" becomes "Alt+F",
// and a caption without & becomes an empty string.
QString Mnemonic(const QString& caption) {
    return QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
}

TEST_F(MainWindowTest, MenuHasItsCaptionsAccessKeysAndNoShortcuts) {
    const QList<QAction*> topLevel = FrmMain->MnuMain->actions();
    // Must stop the test on a mismatch: the loop indexes both lists with one counter, and a
    // shorter menu would be read past its end.
    ASSERT_EQ(topLevel.size(), static_cast<qsizetype>(kMenus.size()));
    for (std::size_t m = 0; m < kMenus.size(); ++m) {
        const TopMenu& expected = kMenus[m];
        SCOPED_TRACE(expected.name);
        QMenu* menu = topLevel[m]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), expected.name);
        EXPECT_EQ(menu->title(), QString::fromUtf8(expected.caption));
        EXPECT_EQ(Mnemonic(menu->title()), expected.accessKey);
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.items.size()));
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            SCOPED_TRACE(expected.items[i].name);
            EXPECT_EQ(items[i]->objectName(), expected.items[i].name);
            EXPECT_EQ(items[i]->isSeparator(), *expected.items[i].caption == '\0');
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(expected.items[i].caption));
            EXPECT_EQ(Mnemonic(items[i]->text()), expected.items[i].accessKey);
            // An access key lives in the text's & and leaves shortcut() empty, so this holds along
            // with the check above it.
            EXPECT_TRUE(items[i]->shortcut().isEmpty());
        }
    }
}

TEST_F(MainWindowTest, ShowsReadyInTheMemoAndTheStatusBar) {
    EXPECT_EQ(FrmMain->windowTitle(), QStringLiteral("Velqorn数学物理计算工具2021"));
    EXPECT_EQ(FrmMain->Memo->toPlainText(), QStringLiteral("就绪..."));
    auto* ready = FrmMain->StsBar->findChild<QLabel*>(QStringLiteral("StsBarPanel0"));
    auto* rights = FrmMain->StsBar->findChild<QLabel*>(QStringLiteral("StsBarPanel1"));
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(rights, nullptr);
    EXPECT_EQ(ready->text(), QStringLiteral("就绪"));
    EXPECT_EQ(ready->width(), 50);
    // Only its presence is checked, so the wording can change without breaking the test.
    EXPECT_FALSE(rights->text().isEmpty());
    EXPECT_EQ(FrmMain->StsBar->height(), 19);
    // normalGeometry() leaves out the window frame and gives the unmaximized size, even while the
    // window is maximized.
    EXPECT_EQ(FrmMain->normalGeometry().size(), QSize(928, 480));
}

TEST_F(MainWindowTest, EachCommandShowsItsDialogModally) {
    const std::vector<std::pair<QAction*, QWidget*>> commands = {
        {FrmMain->MnuV, FrmCalcV},
        {FrmMain->Mnu4D, FrmCalc4DNums},
        {FrmMain->MnuCube, FrmCalcCube},
        {FrmMain->Mnu2Ball, Frm2Ball},
        {FrmMain->MnuCalcMVPEv, FrmCalcMVEv},
        {FrmMain->MnuAbout, AboutBox},
    };
    FrmMain->show();
    for (const auto& [action, dialog] : commands) {
        SCOPED_TRACE(action->objectName().toStdString());
        // Reset for each command, so one that opens nothing fails the comparison below instead of
        // passing on the previous dialog.
        QWidget* shown = nullptr;
        const bool ran = RunModal([action] { action->trigger(); },
                                  [&] {
                                      // Captured while the dialog is up, because a closed dialog
                                      // is no longer the active modal widget.
                                      shown = QApplication::activeModalWidget();
                                      EXPECT_TRUE(dialog->isVisible());
                                      EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
                                  });
        EXPECT_TRUE(ran);
        EXPECT_EQ(shown, dialog);
        EXPECT_FALSE(dialog->isVisible()); // closed again, only hidden
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainWindowTest, ExitClosesTheMainWindow) {
    // Without this, the final check would pass even if the exit command did nothing.
    FrmMain->show();
    FrmMain->MnuExit->trigger();
    EXPECT_FALSE(FrmMain->isVisible());
}

} // namespace
