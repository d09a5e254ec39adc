// The help command: the file beside the executable, opened without any shell, or the
// box that says it is missing.

#include "shell/HelpFile.h"
#include "platform/DocumentOpener.h"
#include "shell/UFrmMain.h"
#include "shell/number/ScopedReplacement.h"
#include "tests/support/UiTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

class HelpFileTest : public ProgramTest {
protected:
    void ExpectMissingBox(const QString& path) {
        const RecordedBox box = boxes.Only();
        EXPECT_EQ(box.text, QStringLiteral("不能打开帮助文件") + path);
        EXPECT_EQ(box.caption, QStringLiteral("系统提示"));
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_TRUE(opened.empty());
    }

    QTemporaryDir folder;
    QStringList opened;
    ScopedReplacement<DocumentOpener> opener{
        SetDocumentOpener, [this](const QString& path) { opened.push_back(path); }};
};

TEST_F(HelpFileTest, ThePathIsTheExecutablesFolderAndVelqornChm) {
    EXPECT_EQ(HelpFilePath(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/Velqorn.chm"));
}

TEST_F(HelpFileTest, TheMenuCommandReportsTheMissingFileBesideTheExecutable) {
    // No help file is built beside the test programs.
    ASSERT_FALSE(QFile::exists(HelpFilePath()));
    FrmMain->MnuContent->trigger();
    ExpectMissingBox(HelpFilePath());
}

TEST_F(HelpFileTest, AFolderOfThatNameCountsAsMissing) {
    const QString path = folder.filePath(QStringLiteral("Velqorn.chm"));
    ASSERT_TRUE(QDir().mkpath(path));
    OpenHelpFile(path);
    ExpectMissingBox(path);
}

TEST_F(HelpFileTest, AnExistingFileIsHandedToTheOpener) {
    const QString path = folder.filePath(QStringLiteral("Velqorn.chm"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    OpenHelpFile(path);
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The opener in place before a replacement is in place again when the replacement ends.
TEST_F(HelpFileTest, AReplacedOpenerIsPutBackWhenItsReplacementEnds) {
    QStringList inner;
    {
        const ScopedReplacement<DocumentOpener> replaced{
            SetDocumentOpener, [&inner](const QString& path) { inner.push_back(path); }};
        OpenDocument(QStringLiteral("inner.chm"));
    }
    OpenDocument(QStringLiteral("outer.chm"));
    EXPECT_EQ(inner, QStringList{QStringLiteral("inner.chm")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("outer.chm")});
}

// The desktop's opener gets the path as one argument and no shell ever sees it: a fake
// xdg-open records its arguments, and a command substitution in the path must not run.
TEST(DesktopOpener, PassesAPathWithSpacesQuotesAndCommandsAsOneArgument) {
    QTemporaryDir folder;
    const QString bin = folder.filePath(QStringLiteral("bin"));
    const QString record = folder.filePath(QStringLiteral("arguments.txt"));
    const QString marker = folder.filePath(QStringLiteral("ran"));
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile fake(bin + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write(
        QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
            .arg(record)
            .toUtf8());
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString weird =
        folder.filePath(QStringLiteral("my help \"x\" $(touch %1); `touch %1`").arg(marker));
    ASSERT_TRUE(QDir().mkpath(weird));
    const QString path = weird + QStringLiteral("/Velqorn.chm");
    QFile(path).open(QIODevice::WriteOnly);

    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ":" + oldPath);
    OpenDocument(path);
    qputenv("PATH", oldPath);

    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(record) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QFile arguments(record);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly)) << "xdg-open was not started";
    EXPECT_EQ(QString::fromUtf8(arguments.readAll()), QStringLiteral("1|") + path + "|");
    EXPECT_FALSE(QFile::exists(marker));
}

} // namespace
