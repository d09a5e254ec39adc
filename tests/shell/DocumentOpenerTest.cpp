// The desktop's opener itself, not a replacement: a stand-in xdg-open first on PATH records
// the arguments it is started with. Under qemu-user (the arm64 tests) this is the road that
// once started no viewer at all.
#include "platform/DocumentOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RealDocumentOpener : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        const QString standIn = folder_.filePath(QStringLiteral("xdg-open"));
        QFile script(standIn);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // One argument per line, then a line of its own, so that a partly written file is
        // never taken for the whole.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >\"$0.args\"\n"
                     "mv \"$0.args\" \"$0.opened\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(folder_.path()) + ':' + oldPath_);
    }
    void TearDown() override { qputenv("PATH", oldPath_); }

    // The lines the stand-in recorded, once it has run (empty if it never did).
    QStringList Opened() {
        const QString opened = folder_.filePath(QStringLiteral("xdg-open.opened"));
        // Generous: under emulation a process start takes a while.
        for (int tries = 0; tries < 600 && !QFile::exists(opened); ++tries)
            QTest::qWait(50);
        QFile file(opened);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir folder_;
    QByteArray oldPath_;
};

TEST_F(RealDocumentOpener, StartsXdgOpenWithThePathAsItsOneArgument) {
    const QString path = folder_.filePath(QStringLiteral("帮助 文件.chm"));
    OpenDocument(path);
    EXPECT_EQ(Opened(), QStringList{path});
}

TEST_F(RealDocumentOpener, NothingInThePathIsRunByAShell) {
    const QString marker = folder_.filePath(QStringLiteral("ran"));
    const QString path = QStringLiteral("/tmp/a b;touch %1 $(touch %1) `touch %1`.chm").arg(marker);
    OpenDocument(path);
    EXPECT_EQ(Opened(), QStringList{path});
    EXPECT_FALSE(QFile::exists(marker));
}

} // namespace
