// The forms' descriptions held against the program's live windows, which are built from
// them: every listed form is a window in the list's order; every control a user meets is
// described, with its kind, parent, place and texts; a button closes its form exactly when
// the description says so; the Tab key walks the described order from the control that has
// the focus first; every menu item is reached by its access keys and opens what it says.
// The browser's page is built from the same descriptions (forms.json), so what holds here
// holds for what the page is told.

#include "platform/Application.h"
#include "platform/DocumentOpener.h"
#include "platform/Image.h"
#include "shell/HelpFile.h"
#include "shell/UFrmMain.h"
#include "shell/binding/FormBuilder.h"
#include "shell/forms/FormList.h"
#include "shell/forms/MainWindowDescription.h"
#include "tests/support/DialogTestSupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// A widget inside an edit, a memo, a button or a tab bar is a part of that control.
bool IsPartOfAControl(const QWidget* widget) {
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
    const QWidget* stack = widget->parentWidget();
    return qobject_cast<const QStackedWidget*>(stack) != nullptr
               ? qobject_cast<const QTabWidget*>(stack->parentWidget())
               : nullptr;
}

// Whether a user meets the widget as a control of its own: not an edit's label, not one of
// Qt's own parts.
bool IsControl(const QWidget* widget) {
    if (widget->objectName().isEmpty() || widget->objectName().startsWith(QStringLiteral("qt_")) ||
        IsPartOfAControl(widget))
        return false;
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label == nullptr || label->buddy() == nullptr;
}

// Whether the widget is of the kind described.
bool IsOfKind(const QWidget* widget, TControlKind kind) {
    switch (kind) {
    case TControlKind::Edit:
        return qobject_cast<const TLabeledEdit*>(widget) != nullptr;
    case TControlKind::BitBtn:
    case TControlKind::CloseButton:
        return qobject_cast<const TBitBtn*>(widget) != nullptr;
    case TControlKind::Button:
        return qobject_cast<const QPushButton*>(widget) != nullptr &&
               qobject_cast<const TBitBtn*>(widget) == nullptr;
    case TControlKind::Label:
        return qobject_cast<const QLabel*>(widget) != nullptr &&
               qobject_cast<const TImage*>(widget) == nullptr;
    case TControlKind::GroupBox:
        return qobject_cast<const QGroupBox*>(widget) != nullptr;
    case TControlKind::Panel:
        return qobject_cast<const QFrame*>(widget) != nullptr &&
               qobject_cast<const QGroupBox*>(widget) == nullptr;
    case TControlKind::PageControl:
        return qobject_cast<const QTabWidget*>(widget) != nullptr;
    case TControlKind::TabSheet:
        return PagesHolding(widget) != nullptr;
    case TControlKind::Memo:
        return qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
    case TControlKind::CheckBox:
        return qobject_cast<const QCheckBox*>(widget) != nullptr;
    case TControlKind::Image:
        return qobject_cast<const TImage*>(widget) != nullptr;
    }
    return false;
}

TForm* LiveForm(const char* name) {
    for (QWidget* window : Application->Forms()) {
        if (window->objectName() == Text(name))
            return qobject_cast<TForm*>(window);
    }
    return nullptr;
}

using FormDescriptionsTest = ProgramTest;

TEST_F(FormDescriptionsTest, EveryListedFormIsAWindowInTheListsOrderWithItsCaptionAndFrame) {
    QStringList live;
    for (QWidget* window : Application->Forms()) {
        if (window != Application->MainForm())
            live << window->objectName();
    }
    QStringList listed;
    for (const TFormEntry* entry : ListedForms()) {
        const TFormDescription& form = entry->form;
        listed << Text(form.name);
        SCOPED_TRACE(form.name);
        const TForm* dialog = LiveForm(form.name);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), Text(form.caption));
        EXPECT_EQ(dialog->size(), QSize(form.clientWidth, form.clientHeight));
        EXPECT_EQ(dialog->minimumSize() != dialog->maximumSize(), form.border == TBorder::Sizeable);
    }
    EXPECT_EQ(listed, live);
}

// Every edit, memo, button, check box, label, group, page and picture of every form, with
// its parent, its place and its texts, and nothing the form holds beyond them.
TEST_F(FormDescriptionsTest, EveryControlIsBuiltAsDescribedAndNoneIsLeftOut) {
    for (const TFormEntry* entry : ListedForms()) {
        const TFormDescription& described = entry->form;
        SCOPED_TRACE(described.name);
        TForm* form = LiveForm(described.name);
        ASSERT_NE(form, nullptr);
        WhileShown(form, [&] {
            for (QWidget* widget : form->findChildren<QWidget*>()) {
                if (widget->window() != form || !IsControl(widget))
                    continue;
                EXPECT_NE(FindControl(described, widget->objectName().toUtf8().constData()),
                          nullptr)
                    << widget->objectName().toStdString() << " is not described";
            }
            for (const TControlDescription& control : described.controls) {
                SCOPED_TRACE(control.name);
                QWidget* widget = form->findChild<QWidget*>(Text(control.name));
                ASSERT_NE(widget, nullptr);
                EXPECT_TRUE(IsOfKind(widget, control.kind));
                QWidget* parent = *control.parent == '\0'
                                      ? form
                                      : form->findChild<QWidget*>(Text(control.parent));
                ASSERT_NE(parent, nullptr) << "no parent " << control.parent;
                EXPECT_TRUE(parent->isAncestorOf(widget));
                const TRect& r = control.rect;
                const QRect placed(widget->mapTo(parent, QPoint()), widget->size());
                if (r.width == 0 && r.height == 0) {
                    EXPECT_EQ(placed.topLeft(), QPoint(r.x, r.y));
                    EXPECT_EQ(placed.size(), widget->sizeHint()) << "sized to its caption";
                } else {
                    EXPECT_EQ(placed, QRect(r.x, r.y, r.width, r.height));
                }

                if (auto* edit = qobject_cast<TLabeledEdit*>(widget)) {
                    EXPECT_EQ(edit->EditLabel()->text(), Text(control.caption));
                    EXPECT_EQ(AccessibleName(edit), *control.accessibleName != '\0'
                                                        ? Text(control.accessibleName)
                                                        : Text(control.caption));
                } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
                    EXPECT_EQ(AccessibleName(memo), Text(control.accessibleName));
                } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
                    EXPECT_EQ(check->text(), Text(control.caption));
                    EXPECT_EQ(check->isChecked(), control.checked);
                } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                    EXPECT_EQ(button->text(), Text(control.caption));
                    EXPECT_EQ(button->isDefault(), control.isDefault);
                } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                    EXPECT_EQ(group->title(), Text(control.caption));
                } else if (const QTabWidget* pages = PagesHolding(widget)) {
                    EXPECT_EQ(pages->tabText(pages->indexOf(widget)), Text(control.caption));
                } else if (auto* image = qobject_cast<TImage*>(widget)) {
                    EXPECT_EQ(AccessibleName(image), Text(control.accessibleName));
                    EXPECT_EQ(image->hasScaledContents(), control.stretch);
                } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                    EXPECT_EQ(label->text(), Text(control.caption));
                }
            }
        });
    }
}

// Pressed with the space bar, as a user of the keyboard does.
TEST_F(FormDescriptionsTest, AButtonClosesItsFormExactlyWhenItsDescriptionSaysSo) {
    for (const TFormEntry* entry : ListedForms()) {
        TForm* form = LiveForm(entry->form.name);
        ASSERT_NE(form, nullptr);
        for (const TControlDescription& control : entry->form.controls) {
            const bool button = control.kind == TControlKind::BitBtn ||
                                control.kind == TControlKind::CloseButton ||
                                control.kind == TControlKind::Button;
            if (!button)
                continue;
            SCOPED_TRACE(std::string(entry->form.name) + "." + control.name);
            bool closed = false;
            WhileShown(form, [&] {
                auto* pressed = form->findChild<QAbstractButton*>(Text(control.name));
                ASSERT_NE(pressed, nullptr);
                pressed->setFocus();
                QTest::keyClick(pressed, Qt::Key_Space);
                closed = !form->isVisible();
            });
            EXPECT_EQ(closed, control.closes || control.kind == TControlKind::CloseButton);
        }
    }
}

// The page focuses the first control of the tab order that takes the focus; so does the
// window.
TEST_F(FormDescriptionsTest, TheFormFocusesTheFirstOfItsTabOrderAndTabWalksTheRest) {
    for (const TFormEntry* entry : ListedForms()) {
        SCOPED_TRACE(entry->form.name);
        TForm* form = LiveForm(entry->form.name);
        ASSERT_NE(form, nullptr);
        QStringList order;
        for (const char* name : entry->form.tabOrder) {
            const QWidget* control = form->findChild<QWidget*>(Text(name));
            ASSERT_NE(control, nullptr) << name;
            if (control->focusPolicy() & Qt::TabFocus)
                order << Text(name);
        }
        ASSERT_FALSE(order.isEmpty());
        WhileShown(form, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            EXPECT_EQ(FocusName(QApplication::focusWidget()), order.first());
            QWidget* first = form->findChild<QWidget*>(order.first());
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(TabWalk(first, static_cast<int>(order.size())),
                      order.mid(1) + QStringList{order.first()});
        });
    }
}

TEST_F(FormDescriptionsTest, TheMainWindowHasItsCaptionSizeMemoStatusTextsAndMenus) {
    const TMainWindowDescription main = MainWindowDescription();
    EXPECT_EQ(FrmMain->objectName(), Text(main.name));
    EXPECT_EQ(FrmMain->windowTitle(), Text(main.caption));
    EXPECT_EQ(FrmMain->normalGeometry().size(), QSize(main.width, main.height));
    EXPECT_EQ(FrmMain->Memo->objectName(), Text(main.memo));
    EXPECT_EQ(AccessibleName(FrmMain->Memo), Text(main.memoAccessibleName));
    EXPECT_EQ(FrmMain->Memo->toPlainText(), Text(main.memoText));

    // The panels as they stand from left to right.
    FrmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FrmMain));
    QList<QLabel*> panels = FrmMain->StsBar->findChildren<QLabel*>();
    std::sort(panels.begin(), panels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList status;
    for (const QLabel* panel : panels)
        status << panel->text();
    QStringList described;
    for (const TStatusPanel& panel : main.status)
        described << Text(panel.text);
    EXPECT_EQ(status, described);

    const QList<QAction*> menus = FrmMain->MnuMain->actions();
    ASSERT_EQ(main.menus.size(), static_cast<std::size_t>(menus.size()));
    for (std::size_t m = 0; m < main.menus.size(); ++m) {
        const TMainMenuDescription& menu = main.menus[m];
        SCOPED_TRACE(menu.name);
        QMenu* live = menus[static_cast<qsizetype>(m)]->menu();
        EXPECT_EQ(live->objectName(), Text(menu.name));
        EXPECT_EQ(live->title(), Text(menu.caption));
        const QList<QAction*> items = live->actions();
        ASSERT_EQ(menu.items.size(), static_cast<std::size_t>(items.size()));
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const TMainMenuItem& item = menu.items[i];
            const QAction* action = items[static_cast<qsizetype>(i)];
            SCOPED_TRACE(item.name);
            EXPECT_EQ(action->objectName(), Text(item.name));
            EXPECT_EQ(action->text(), Text(item.caption));
            EXPECT_EQ(action->isSeparator(), item.action == TMainMenuItem::Action::Separator);
            EXPECT_TRUE(action->shortcut().isEmpty());
        }
    }
}

// What a menu item did when its access key was pressed in its open menu.
struct Outcome {
    QWidget* dialog = nullptr;
    bool help = false;
    bool exited = false;
};

// Alt and the menu's access key on the main window, then the item's access key in the
// menu that opens, as a user of the keyboard opens every window.
Outcome PressAccessKeys(const QString& menuCaption, const QString& itemCaption,
                        const MessageBoxRecorder& boxes) {
    Outcome outcome;
    QStringList opened;
    const ScopedReplacement<DocumentOpener> opener{
        SetDocumentOpener, [&opened](const QString& path) { opened << path; }};
    FrmMain->show();
    FrmMain->activateWindow();
    if (!QTest::qWaitForWindowActive(FrmMain)) {
        ADD_FAILURE() << "the main window did not become active";
        return outcome;
    }
    const QKeyCombination menuKey = QKeySequence::mnemonic(menuCaption)[0];
    // Through the window, as the window system delivers keys: the menu bar's access keys
    // are shortcuts, which only keys coming that way reach.
    QTest::keyClick(FrmMain->windowHandle(), menuKey.key(), menuKey.keyboardModifiers());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || menu->title() != menuCaption) {
        ADD_FAILURE() << "its access key did not open the menu " << menuCaption.toStdString();
        return outcome;
    }
    const QKeyCombination itemKey = QKeySequence::mnemonic(itemCaption)[0];
    const bool ran = RunModal([&] { QTest::keyClick(menu, itemKey.key()); },
                              [&] { outcome.dialog = QApplication::activeModalWidget(); });
    if (!ran && QApplication::activePopupWidget() != nullptr)
        QApplication::activePopupWidget()->close();
    const QString missing = QStringLiteral("不能打开帮助文件") + HelpFilePath();
    outcome.help = opened == QStringList{HelpFilePath()} ||
                   std::any_of(boxes.Boxes().begin(), boxes.Boxes().end(),
                               [&](const RecordedBox& box) { return box.text == missing; });
    outcome.exited = !FrmMain->isVisible();
    return outcome;
}

TEST_F(FormDescriptionsTest, EveryMenuItemsAccessKeysDoWhatItsDescriptionSays) {
    using Action = TMainMenuItem::Action;
    for (const TMainMenuDescription& menu : MainWindowDescription().menus) {
        for (const TMainMenuItem& item : menu.items) {
            if (item.action == Action::Separator)
                continue;
            SCOPED_TRACE(item.name);
            boxes.Clear();
            const Outcome outcome = PressAccessKeys(Text(menu.caption), Text(item.caption), boxes);
            switch (item.action) {
            case Action::Help:
                EXPECT_TRUE(outcome.help) << "the help was not asked for";
                break;
            case Action::Exit:
                EXPECT_TRUE(outcome.exited) << "the main window is still open";
                break;
            case Action::OpenForm: {
                const QWidget* expected = LiveForm(item.opens.c_str());
                ASSERT_NE(expected, nullptr) << "no window " << item.opens;
                EXPECT_EQ(outcome.dialog, expected);
                break;
            }
            case Action::Separator:
                break;
            }
            if (item.action != Action::Exit) {
                EXPECT_FALSE(outcome.exited);
            }
        }
    }
}

// The page shows the picture file itself; the window, the resource made of it.
TEST_F(FormDescriptionsTest, EveryPictureShowsItsDescribedFile) {
    for (const TFormEntry* entry : ListedForms()) {
        for (const TControlDescription& control : entry->form.controls) {
            if (control.kind != TControlKind::Image)
                continue;
            SCOPED_TRACE(control.name);
            auto* image = LiveForm(entry->form.name)->findChild<TImage*>(Text(control.name));
            ASSERT_NE(image, nullptr);
            const QImage file(PictureResource(control.picture));
            ASSERT_FALSE(file.isNull()) << "no picture " << control.picture;
            // As a pixmap holds it: line art is inked, but its alpha stays as drawn.
            const QImage shown =
                image->Picture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage drawn = file.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (control.lineArt)
                EXPECT_EQ(shown.convertToFormat(QImage::Format_Alpha8),
                          drawn.convertToFormat(QImage::Format_Alpha8));
            else
                EXPECT_EQ(shown, drawn);
        }
    }
}

} // namespace
