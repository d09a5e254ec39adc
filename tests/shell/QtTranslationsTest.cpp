// Qt's own texts follow the language given: the context menu of an edit and the OK button of
// a box read in Chinese for a Chinese locale and stay in English for an English one. The
// translations are Qt's own files, as installed (qt6-translations-l10n).
#include "platform/QtTranslations.h"

#include "tests/support/UiTestSupport.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// One parameter row of the suite. Its texts are compared after Plain() has stripped the live ones,
// so they hold no & and no shortcut.
struct Language {
    const char* name;
    const char* locale;
    QStringList contextMenu; // the items' texts, access keys and shortcuts left out
    QString okButton;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Language; a
// failure then shows "Chinese" rather than the object's raw bytes.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

class QtTranslationsTest : public ::testing::TestWithParam<Language> {
protected:
    // Runs even when a check in the body has failed, so the Chinese texts can't leak into the
    // English row that follows.
    void TearDown() override {
        if (translator_ != nullptr)
            QCoreApplication::removeTranslator(translator_);
        delete translator_;
    }

    // Owned by the fixture once the test body has stored it; null until then.
    QTranslator* translator_ = nullptr;
};

// "撤消(&U)\tCtrl+Z" reads "撤消"; "&Undo\tCtrl+Z" reads "Undo".
QString Plain(QString text) {
    text = text.section(QLatin1Char('\t'), 0, 0);
    // Looked for before the lone & is removed, or the brackets would stay. In "撤消(&U)" it is found
    // at index 2 and the text is cut to two characters; "&Undo" has no match and only loses its &.
    const qsizetype accessKey = text.indexOf(QLatin1String("(&"));
    if (accessKey >= 0)
        text.truncate(accessKey);
    return text.remove(QLatin1Char('&'));
}

TEST_P(QtTranslationsTest, TheEditsMenuAndTheBoxButtonReadInTheLanguage) {
    // Comes before the edit's menu and the box are built, since their texts are looked up as they
    // are created.
    translator_ = InstallQtTranslations(QLocale(QString::fromLatin1(GetParam().locale)));

    QLineEdit edit;
    // The caller owns this menu. Declared after the edit, it is destroyed first, so the edit
    // doesn't delete it again as a child.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        // Disabled entries are kept: the empty edit has nothing to undo or cut, yet those items
        // must still be listed, in menu order.
        if (!action->isSeparator())
            items << Plain(action->text());
    }
    EXPECT_EQ(items, GetParam().contextMenu);

    // Never shown; the constructor already creates the OK button, so its text can be read at once.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("caption"), QStringLiteral("text"),
                    QMessageBox::Ok);
    EXPECT_EQ(Plain(box.button(QMessageBox::Ok)->text()), GetParam().okButton);
}

INSTANTIATE_TEST_SUITE_P(Languages, QtTranslationsTest,
                         ::testing::Values(Language{"Chinese",
                                                    "zh_CN",
                                                    {QStringLiteral("撤消"), QStringLiteral("重做"),
                                                     QStringLiteral("剪切"), QStringLiteral("复制"),
                                                     QStringLiteral("粘贴"), QStringLiteral("删除"),
                                                     QStringLiteral("全选")},
                                                    QStringLiteral("确定")},
                                           Language{"English",
                                                    "en_US",
                                                    {QStringLiteral("Undo"), QStringLiteral("Redo"),
                                                     QStringLiteral("Cut"), QStringLiteral("Copy"),
                                                     QStringLiteral("Paste"),
                                                     QStringLiteral("Delete"),
                                                     QStringLiteral("Select All")},
                                                    QStringLiteral("OK")}),
                         NameOfRow());

} // namespace
