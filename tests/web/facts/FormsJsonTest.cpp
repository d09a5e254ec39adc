// forms.json, as the exporter wrote it in this build, held against the program's live
// windows: every control a user meets is listed with what it shows when its form opens,
// every menu item is reached by its access keys and opens what the file says, the Tab key
// walks the order the file gives, a button closes its form when the file says so, and every
// picture file shows what its window shows.

#include "mechanics/UFrmCalcMVEv.h"
#include "platform/Application.h"
#include "platform/DocumentOpener.h"
#include "platform/Image.h"
#include "shell/AppIcon.h"
#include "shell/HelpFile.h"
#include "shell/UAboutBox.h"
#include "shell/UFrmMain.h"
#include "tests/support/DialogTestSupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

// The path comes from a macro the build defines. The picture test also takes its folder as the
// base for the picture files named in the JSON.
const QString kFormsJson = QStringLiteral(VELQORN_FORMS_JSON);

// A file that cannot be opened, or that holds no JSON object, is reported as a failure without
// stopping the test, and the caller gets an empty object. Loops over the forms then run zero
// times, so this recorded failure is what keeps such a run from passing.
QJsonObject ReadExported() {
    QFile file(kFormsJson);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << kFormsJson.toStdString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse error leaves a null document, which is not an object either, so this one check
    // covers broken JSON as well as a file whose top level is an array.
    if (!document.isObject())
        ADD_FAILURE() << kFormsJson.toStdString() << ": " << error.errorString().toStdString();
    return document.object();
}

// Read once, on first use, and shared by the tests of the process. A failure to read is therefore
// recorded against the test that asks first.
const QJsonObject& Exported() {
    static const QJsonObject document = ReadExported();
    return document;
}

// A missing key, or a value that is not a string, gives an empty string. An absent entry and an
// empty one thus compare alike, which lets controls without a parent or items without a shortcut
// go through the same code.
QString Text(const QJsonObject& object, const char* key) {
    return object[QLatin1String(key)].toString();
}

// A value that is not an array gives an empty list; an element that is not a string becomes an
// empty string and keeps its place, so positions and counts still match the file.
QStringList Strings(const QJsonValue& array) {
    QStringList strings;
    for (const QJsonValue& value : array.toArray())
        strings << value.toString();
    return strings;
}

// QImage counts images of different pixel formats as unequal, so both sides of a comparison are
// brought to one format first. Premultiplying also turns every fully transparent pixel into zero,
// so a colour hidden under zero alpha makes no difference.
QImage Comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Asks the accessibility interface, as a screen reader does, rather than the widget's own
// property, which stays empty when the name is derived from elsewhere, such as a buddy label.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// A widget inside an edit, a memo, a button or a tab bar is a part of that control.
bool IsPartOfAControl(const QWidget* widget) {
    // The walk starts at the parent, so an edit is not taken for a part of itself. It looks for
    // the tab bar and not the tab widget, because controls on a page lie inside the tab widget and
    // must still be listed.
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(parent) || qobject_cast<const QPlainTextEdit*>(parent) ||
            qobject_cast<const QAbstractButton*>(parent) || qobject_cast<const QTabBar*>(parent))
            return true;
    }
    return false;
}

// The page control whose page the widget is, or nullptr.
const QTabWidget* PagesHolding(const QWidget* widget) {
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is the stack and
    // its grandparent the tab widget. Controls deeper in a page give nullptr, and so does a page
    // of a stack that stands alone.
    const QWidget* stack = widget->parentWidget();
    return qobject_cast<const QStackedWidget*>(stack) != nullptr
               ? qobject_cast<const QTabWidget*>(stack->parentWidget())
               : nullptr;
}

// The kind of control the page must build for a widget a user meets, or "" for a part of
// another control (an edit's label, Qt's own parts).
QString KindOf(const QWidget* widget) {
    // The order of the tests below matters, since the first match wins: QLabel and QPlainTextEdit
    // are themselves QFrames, so the QFrame test has to come after them or labels and memos would
    // turn into groups.
    if (widget->objectName().isEmpty() || widget->objectName().startsWith(QStringLiteral("qt_")) ||
        IsPartOfAControl(widget))
        return QString();
    if (qobject_cast<const TImage*>(widget))
        return QStringLiteral("image");
    // A label with a buddy belongs to the control it names; for a labelled edit its text is
    // compared through the edit's own entry.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->buddy() != nullptr ? QString() : QStringLiteral("label");
    if (qobject_cast<const QLineEdit*>(widget))
        return QStringLiteral("edit");
    if (qobject_cast<const QPlainTextEdit*>(widget))
        return QStringLiteral("memo");
    if (qobject_cast<const QCheckBox*>(widget))
        return QStringLiteral("check");
    if (qobject_cast<const QPushButton*>(widget))
        return QStringLiteral("button");
    if (qobject_cast<const QGroupBox*>(widget))
        return QStringLiteral("group");
    if (qobject_cast<const QTabWidget*>(widget))
        return QStringLiteral("tabs");
    // Asked before QFrame, so that a page which happens to be a frame is still a tab.
    if (PagesHolding(widget) != nullptr)
        return QStringLiteral("tab");
    if (qobject_cast<const QFrame*>(widget))
        return QStringLiteral("group"); // a bevelled panel
    // A named widget of no known kind is not skipped: it goes on under its class name, so the
    // control test demands an entry of that kind for it.
    return QString::fromLatin1(widget->metaObject()->className());
}

// Joins the two sides of each comparison: the entries of the file and the live windows, matched by
// object name. The recorder of message boxes that the tests use comes from the base class.
class FormsJsonTest : public ProgramTest {
protected:
    static QJsonArray ExportedForms() { return Exported()[QStringLiteral("forms")].toArray(); }

    // Gives nullptr both when no window has the name and when the window is not a TForm, so
    // callers assert on the result before using it.
    static TForm* LiveForm(const QString& name) {
        for (QWidget* window : Application->Forms()) {
            if (window->objectName() == name)
                return qobject_cast<TForm*>(window);
        }
        return nullptr;
    }

    // An empty object means that the form has no entry of that name. If a name were listed twice,
    // the first entry would be the one compared.
    static QJsonObject ControlNamed(const QJsonObject& form, const QString& name) {
        for (const QJsonValue& control : form[QStringLiteral("controls")].toArray()) {
            if (Text(control.toObject(), "name") == name)
                return control.toObject();
        }
        return {};
    }
};

TEST_F(FormsJsonTest, TheTitleIsTheCaptionOfTheErrorBox) {
    WhileShown(FrmCalcMVEv, [] {
        // Text that is no number makes the calculation end in an error box, whose caption is then
        // compared with the title in the file.
        TypeInto(FrmCalcMVEv->EditM, QStringLiteral("abc"));
        Click(FrmCalcMVEv->BtnCalcP);
    });
    EXPECT_EQ(boxes.Only().caption, Text(Exported(), "title"));
}

TEST_F(FormsJsonTest, ListsEveryDialogOnceCalculatorsFirstWithItsCaptionAndFrame) {
    QStringList live;
    for (QWidget* window : Application->Forms()) {
        // The main window has an entry of its own in the file, outside the list of forms, and is
        // compared in a separate test.
        if (window != Application->MainForm())
            live << window->objectName();
    }
    QStringList listed;
    for (const QJsonValue& value : ExportedForms()) {
        const QJsonObject form = value.toObject();
        listed << Text(form, "name");
        SCOPED_TRACE(Text(form, "name").toStdString());
        const TForm* dialog = LiveForm(Text(form, "name"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Text(form, "caption"), dialog->windowTitle());
        EXPECT_EQ(
            QSize(form[QStringLiteral("width")].toInt(), form[QStringLiteral("height")].toInt()),
            dialog->size());
        // A dialog of fixed size has equal minimum and maximum sizes; any difference between them
        // leaves room to resize it.
        EXPECT_EQ(form[QStringLiteral("sizeable")].toBool(),
                  dialog->minimumSize() != dialog->maximumSize());
    }
    // Both lists are sorted before they are compared, so a form missing from the file, an unknown
    // one or one listed twice all show up: live A, B against listed A, B, B differs in length and
    // in content. The file's order is kept in the unsorted list for the last check.
    EXPECT_EQ(listed.size(), live.size());
    std::sort(live.begin(), live.end());
    QStringList sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, live);
    // Using value() instead of an index keeps an empty list from being read out of range: it asks
    // for position -1 and gets an empty string, which fails the comparison.
    EXPECT_EQ(listed.value(listed.size() - 1), AboutBox->objectName());
}

// Every edit, memo, button, check box, label, group and picture of every form, with its
// parent, its place and what the form shows when it opens (the particle window writes its
// values into the edits then), and nothing the form does not hold.
TEST_F(FormsJsonTest, ListsEveryControlWithWhatItShowsWhenTheFormOpens) {
    for (const QJsonValue& value : ExportedForms()) {
        const QJsonObject exported = value.toObject();
        SCOPED_TRACE(Text(exported, "name").toStdString());
        TForm* form = LiveForm(Text(exported, "name"));
        ASSERT_NE(form, nullptr);
        // An ASSERT inside this function leaves only the function, not the test: the remaining
        // controls of this form are skipped and the loop goes on with the next form.
        WhileShown(form, [&] {
            for (QWidget* widget : form->findChildren<QWidget*>()) {
                const QString kind = KindOf(widget);
                // findChildren descends through the whole object tree and can reach child widgets
                // that are windows themselves; those are not controls on the form's surface.
                if (kind.isEmpty() || widget->window() != form)
                    continue;
                SCOPED_TRACE(widget->objectName().toStdString());
                const QJsonObject control = ControlNamed(exported, widget->objectName());
                ASSERT_FALSE(control.isEmpty()) << "not listed";
                EXPECT_EQ(Text(control, "kind"), kind);

                const QString parentName = Text(control, "parent");
                // An empty parent name stands for the form itself.
                QWidget* parent =
                    parentName.isEmpty() ? form : form->findChild<QWidget*>(parentName);
                ASSERT_NE(parent, nullptr) << "no parent " << parentName.toStdString();
                EXPECT_TRUE(parent->isAncestorOf(widget));
                // The place is measured from the parent named in the file, which need not be the
                // direct Qt parent. mapTo adds up the offsets in between: a control at (10, 20) in
                // a box that stands at (5, 5) in the named parent must be listed at (15, 25). This
                // holds only if that parent is an ancestor, hence the check before it.
                EXPECT_EQ(QRect(control[QStringLiteral("x")].toInt(),
                                control[QStringLiteral("y")].toInt(),
                                control[QStringLiteral("width")].toInt(),
                                control[QStringLiteral("height")].toInt()),
                          QRect(widget->mapTo(parent, QPoint()), widget->size()));

                if (auto* edit = qobject_cast<TLabeledEdit*>(widget)) {
                    EXPECT_EQ(Text(control, "label"), edit->EditLabel()->text());
                    EXPECT_EQ(Text(control, "text"), edit->text());
                    EXPECT_EQ(Text(control, "accessibleName"), AccessibleName(edit));
                    EXPECT_EQ(control[QStringLiteral("readOnly")].toBool(), edit->isReadOnly());
                } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
                    // Splitting keeps empty parts, so an empty memo is one empty line and the file
                    // must list one empty string, not an empty array. A line break at the end
                    // likewise adds an empty last line.
                    EXPECT_EQ(Strings(control[QStringLiteral("lines")]),
                              memo->toPlainText().split(u'\n'));
                    EXPECT_EQ(Text(control, "accessibleName"), AccessibleName(memo));
                } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
                    EXPECT_EQ(Text(control, "caption"), check->text());
                    EXPECT_EQ(control[QStringLiteral("checked")].toBool(), check->isChecked());
                } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                    EXPECT_EQ(Text(control, "caption"), button->text());
                    EXPECT_EQ(control[QStringLiteral("default")].toBool(), button->isDefault());
                } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                    EXPECT_EQ(Text(control, "caption"), group->title());
                } else if (const QTabWidget* pages = PagesHolding(widget)) {
                    // The caption of a page is held by the tab widget, not by the page, and is
                    // looked up through the page's index.
                    EXPECT_EQ(Text(control, "caption"), pages->tabText(pages->indexOf(widget)));
                } else if (kind == QStringLiteral("label")) {
                    // KindOf has already sorted out labels that have a buddy, so this branch sees
                    // free-standing ones. Pictures get no comparison of content here; the picture
                    // test does that.
                    EXPECT_EQ(Text(control, "caption"), qobject_cast<QLabel*>(widget)->text());
                }
            }
            // The opposite direction: the loop above starts from the widgets and cannot notice an
            // entry that matches none of them.
            for (const QJsonValue& control : exported[QStringLiteral("controls")].toArray()) {
                const QString name = Text(control.toObject(), "name");
                EXPECT_NE(form->findChild<QWidget*>(name), nullptr)
                    << name.toStdString() << " is listed but the form has no such control";
            }
        });
    }
}

// Pressed with the space bar, as a user of the keyboard does.
TEST_F(FormsJsonTest, AButtonClosesItsFormExactlyWhenTheFileSaysSo) {
    for (const QJsonValue& value : ExportedForms()) {
        const QJsonObject exported = value.toObject();
        TForm* form = LiveForm(Text(exported, "name"));
        ASSERT_NE(form, nullptr);
        for (const QJsonValue& control : exported[QStringLiteral("controls")].toArray()) {
            if (Text(control.toObject(), "kind") != QStringLiteral("button"))
                continue;
            const QString name = Text(control.toObject(), "name");
            SCOPED_TRACE((form->objectName() + "." + name).toStdString());
            bool closed = false;
            // The form is shown afresh for each button, because a button that closes it would
            // leave nothing to press for the next one.
            WhileShown(form, [&] {
                auto* button = form->findChild<QAbstractButton*>(name);
                ASSERT_NE(button, nullptr);
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
                // Read while WhileShown is still running the function, so that the form being put
                // away afterwards is not mistaken for the button's work.
                closed = !form->isVisible();
            });
            EXPECT_EQ(control[QStringLiteral("closes")].toBool(), closed);
        }
    }
}

TEST_F(FormsJsonTest, TheFormFocusesTheFirstOfItsTabOrderAndTabWalksTheRest) {
    for (const QJsonValue& value : ExportedForms()) {
        const QJsonObject exported = value.toObject();
        SCOPED_TRACE(Text(exported, "name").toStdString());
        TForm* form = LiveForm(Text(exported, "name"));
        ASSERT_NE(form, nullptr);
        const QStringList order = Strings(exported[QStringLiteral("tabOrder")]);
        // Also guards the calls of first() below, which need a list that is not empty.
        ASSERT_FALSE(order.isEmpty());
        WhileShown(form, [&] {
            // Qt reports a focus widget only while one of the application's windows is active, so
            // the focus cannot be read before this.
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            EXPECT_EQ(FocusName(QApplication::focusWidget()), order.first());
            QWidget* first = form->findChild<QWidget*>(order.first());
            ASSERT_NE(first, nullptr);
            // One Tab for each name in the list must end where it began: for the order A, B, C the
            // walk gives B, C, A. Coming back to A after exactly three steps shows that no
            // unlisted control takes the focus in between.
            EXPECT_EQ(TabWalk(first, static_cast<int>(order.size())),
                      order.mid(1) + QStringList{order.first()});
        });
    }
}

TEST_F(FormsJsonTest, TheMainWindowHasItsCaptionSizeMemoStatusTextsAndMenus) {
    const QJsonObject main = Exported()[QStringLiteral("main")].toObject();
    EXPECT_EQ(Text(main, "name"), FrmMain->objectName());
    EXPECT_EQ(Text(main, "caption"), FrmMain->windowTitle());
    // The normal geometry is the size of the window when it is not maximized, so the comparison
    // does not depend on the state in which it would be shown.
    EXPECT_EQ(QSize(main[QStringLiteral("width")].toInt(), main[QStringLiteral("height")].toInt()),
              FrmMain->normalGeometry().size());
    const QJsonObject memo = main[QStringLiteral("memo")].toObject();
    EXPECT_EQ(Text(memo, "name"), FrmMain->Memo->objectName());
    EXPECT_EQ(Text(memo, "accessibleName"), AccessibleName(FrmMain->Memo));
    EXPECT_EQ(Strings(memo[QStringLiteral("lines")]), FrmMain->Memo->toPlainText().split(u'\n'));

    // The panels as they stand from left to right.
    FrmMain->show();
    // The labels get their final positions when the layout of the shown window has run; sorting by
    // x() before that would give no dependable order.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FrmMain));
    QList<QLabel*> panels = FrmMain->StsBar->findChildren<QLabel*>();
    // findChildren follows the order of the object tree, which need not be the order on the
    // screen.
    std::sort(panels.begin(), panels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList status;
    for (const QLabel* panel : panels)
        status << panel->text();
    EXPECT_EQ(Strings(main[QStringLiteral("status")]), status);

    const QList<QAction*> menus = FrmMain->MnuMain->actions();
    const QJsonArray exported = main[QStringLiteral("menus")].toArray();
    // The equal counts let the loop index both lists with the same m; the items below are guarded
    // in the same way.
    ASSERT_EQ(exported.size(), menus.size());
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const QJsonObject menu = exported[m].toObject();
        SCOPED_TRACE(Text(menu, "name").toStdString());
        EXPECT_EQ(Text(menu, "name"), menus[m]->menu()->objectName());
        EXPECT_EQ(Text(menu, "caption"), menus[m]->menu()->title());
        const QList<QAction*> items = menus[m]->menu()->actions();
        const QJsonArray listed = menu[QStringLiteral("items")].toArray();
        ASSERT_EQ(listed.size(), items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QJsonObject item = listed[i].toObject();
            SCOPED_TRACE(Text(item, "name").toStdString());
            EXPECT_EQ(Text(item, "name"), items[i]->objectName());
            EXPECT_EQ(Text(item, "caption"), items[i]->text());
            EXPECT_EQ(item[QStringLiteral("separator")].toBool(), items[i]->isSeparator());
            // Compared as key sequences and not as text, so the spelling of a shortcut in the file
            // may differ in case. An item without a shortcut matches an entry that has none.
            EXPECT_EQ(QKeySequence(Text(item, "shortcut")), items[i]->shortcut());
        }
    }
}

// What a menu item did when its access key was pressed in its open menu.
struct Outcome {
    // The modal window that was open after the key press, or nullptr if there was none. It is only
    // compared with the expected window.
    QWidget* dialog = nullptr;
    bool help = false;
    bool exited = false;
};

// Alt and the menu's access key on the main window, then the item's access key in the
// menu that opens, as a user of the keyboard opens every window.
Outcome PressAccessKeys(const QString& menuCaption, const QString& itemCaption,
                        const MessageBoxRecorder& boxes) {
    Outcome outcome;
    // Declared before the replacement opener, which holds a reference to it: locals are destroyed
    // in reverse order, so the list outlives the opener. While the opener is in place, a request
    // for a document is noted here instead of starting a viewer.
    QStringList opened;
    const ScopedReplacement<DocumentOpener> opener{
        SetDocumentOpener, [&opened](const QString& path) { opened << path; }};
    FrmMain->show();
    FrmMain->activateWindow();
    if (!QTest::qWaitForWindowActive(FrmMain)) {
        ADD_FAILURE() << "the main window did not become active";
        return outcome;
    }
    // mnemonic() turns the letter after the ampersand into an Alt combination: "&File" gives
    // Alt+F. The menu bar needs both key and modifier, whereas in the open menu the letter alone
    // picks the item, so further down only key() is used.
    const QKeyCombination menuKey = QKeySequence::mnemonic(menuCaption)[0];
    // Through the window, as the window system delivers keys: the menu bar's access keys
    // are shortcuts, which only keys coming that way reach.
    QTest::keyClick(FrmMain->windowHandle(), menuKey.key(), menuKey.keyboardModifiers());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The title is compared as well, since an access key shared by two menus could open the wrong
    // one.
    if (menu == nullptr || menu->title() != menuCaption) {
        ADD_FAILURE() << "its access key did not open the menu " << menuCaption.toStdString();
        return outcome;
    }
    const QKeyCombination itemKey = QKeySequence::mnemonic(itemCaption)[0];
    // The second function notes the window that the item opened while it is still modal. An item
    // that opens none leaves the dialog at nullptr.
    const bool ran = RunModal([&] { QTest::keyClick(menu, itemKey.key()); },
                              [&] { outcome.dialog = QApplication::activeModalWidget(); });
    // A key that matched no item leaves the menu open, and it would then get in the way of the
    // next item's key presses.
    if (!ran && QApplication::activePopupWidget() != nullptr)
        QApplication::activePopupWidget()->close();
    // Help counts as asked for in two ways: the opener received exactly the help file's path, or
    // an error box said that this file could not be opened. The result is thus the same whether or
    // not the help file is present where the test runs.
    const QString missing = QStringLiteral("不能打开帮助文件") + HelpFilePath();
    outcome.help = opened == QStringList{HelpFilePath()} ||
                   std::any_of(boxes.Boxes().begin(), boxes.Boxes().end(),
                               [&](const RecordedBox& box) { return box.text == missing; });
    outcome.exited = !FrmMain->isVisible();
    return outcome;
}

TEST_F(FormsJsonTest, EveryMenuItemsAccessKeysOpenWhatTheFileSays) {
    for (const QJsonValue& menuValue :
         Exported()[QStringLiteral("main")][QStringLiteral("menus")].toArray()) {
        const QJsonObject menu = menuValue.toObject();
        for (const QJsonValue& itemValue : menu[QStringLiteral("items")].toArray()) {
            const QJsonObject item = itemValue.toObject();
            if (item[QStringLiteral("separator")].toBool())
                continue;
            SCOPED_TRACE(Text(item, "name").toStdString());
            // The recorder is shared by all turns of the loop; a box about the help file left from
            // an earlier item would make a later one look as if it had asked for help.
            boxes.Clear();
            const Outcome outcome =
                PressAccessKeys(Text(menu, "caption"), Text(item, "caption"), boxes);
            const QString opens = Text(item, "opens");
            if (opens == QStringLiteral("help")) {
                EXPECT_TRUE(outcome.help) << "the help was not asked for";
            } else if (opens == QStringLiteral("exit")) {
                EXPECT_TRUE(outcome.exited) << "the main window is still open";
            } else {
                // Besides "help" and "exit", the file gives either the word "about" or the object
                // name of a form.
                const QWidget* expected =
                    opens == QStringLiteral("about") ? AboutBox : LiveForm(opens);
                ASSERT_NE(expected, nullptr) << "no window " << opens.toStdString();
                EXPECT_EQ(outcome.dialog, expected);
            }
            // Leaving the program is checked in both directions. The exit item need not come last,
            // because PressAccessKeys shows the main window again at the start of each turn.
            if (opens != QStringLiteral("exit")) {
                EXPECT_FALSE(outcome.exited);
            }
        }
    }
}

TEST_F(FormsJsonTest, EveryPictureFileShowsWhatItsControlShows) {
    // Picture paths in the file are relative to the folder the file lies in.
    const QDir folder = QFileInfo(kFormsJson).dir();
    for (const QJsonValue& value : ExportedForms()) {
        const QJsonObject exported = value.toObject();
        for (const QJsonValue& control : exported[QStringLiteral("controls")].toArray()) {
            if (Text(control.toObject(), "kind") != QStringLiteral("image"))
                continue;
            const QString name = Text(control.toObject(), "name");
            SCOPED_TRACE(name.toStdString());
            auto* image = LiveForm(Text(exported, "name"))->findChild<TImage*>(name);
            ASSERT_NE(image, nullptr);
            const QImage file(folder.filePath(Text(control.toObject(), "src")));
            // QImage reports a missing or unreadable file only by being null, so this is checked
            // before the pixels are compared.
            ASSERT_FALSE(file.isNull())
                << "no picture " << Text(control.toObject(), "src").toStdString();
            EXPECT_TRUE(Comparable(file) == Comparable(image->Picture().toImage()));
            EXPECT_EQ(control[QStringLiteral("stretch")].toBool(), image->hasScaledContents());
        }
    }
    const QIcon icon = ApplicationIcon();
    const QJsonArray icons = Exported()[QStringLiteral("main")][QStringLiteral("icons")].toArray();
    // Equal counts catch a size of the icon that the file leaves out; the loop below looks only at
    // the sizes that are listed.
    EXPECT_EQ(icons.size(), icon.availableSizes().size());
    for (const QJsonValue& value : icons) {
        const int size = value[QStringLiteral("size")].toInt();
        const QImage file(folder.filePath(value[QStringLiteral("src")].toString()));
        // Each icon picture is square, and its real size must be the one the file states, since
        // that number also picks the pixmap to compare it with.
        EXPECT_EQ(file.size(), QSize(size, size));
        EXPECT_TRUE(Comparable(file) == Comparable(icon.pixmap(size).toImage())) << size;
    }
}

} // namespace
