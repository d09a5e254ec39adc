// Every text widget of the program (the memos and every edit of every form) as the
// clipboard reaches it: a paste of nothing leaves the text as it was, a paste of text puts
// the text in, however long it is.

#include "cone/UFrmCaLcV.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "tests/support/DialogTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

#include <string>
#include <vector>

namespace {

// What the clipboard holds before the paste.
struct ClipboardState {
    const char* name;
    void (*fill)(QClipboard*);
};

// Other programs leave the clipboard in all of these states: nobody owns it (after login,
// after its owner ended), its owner offers no format at all, or only data that is no text.
const ClipboardState kNothingToPaste[] = {
    {"Cleared", [](QClipboard* clipboard) { clipboard->clear(); }},
    {"NoFormat", [](QClipboard* clipboard) { clipboard->setMimeData(new QMimeData); }},
    {"NoText",
     [](QClipboard* clipboard) {
         auto* data = new QMimeData;
         data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02", 2));
         clipboard->setMimeData(data);
     }},
    {"EmptyText", [](QClipboard* clipboard) { clipboard->setText(QString()); }},
};

void SelectAll(QWidget* widget) {
    widget->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    else
        static_cast<QPlainTextEdit*>(widget)->selectAll();
}

// The memos and edits a user can type into, in one form (the dialogs, which the main
// window owns, are not part of it).
std::vector<QWidget*> TextWidgets(QWidget* form) {
    std::vector<QWidget*> found;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->window() != form || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
            found.push_back(widget);
    }
    return found;
}

class TextWidgetTest : public ProgramTest {
protected:
    // Runs check on every memo and edit of every form, each form shown as the user sees
    // it: the main window on its own, each dialog modally.
    void ForEveryTextWidget(const std::function<void(QWidget*)>& check) {
        for (QWidget* form : Application->Forms()) {
            const std::vector<QWidget*> widgets = TextWidgets(form);
            if (widgets.empty())
                continue;
            const auto inForm = [&] {
                for (QWidget* widget : widgets) {
                    SCOPED_TRACE((form->objectName() + "." + widget->objectName()).toStdString());
                    check(widget);
                }
            };
            if (form == Application->MainForm()) {
                form->show();
                inForm();
                form->hide();
            } else {
                WhileShown(static_cast<TForm*>(form), inForm);
            }
        }
    }

    QClipboard* Clipboard() const { return QGuiApplication::clipboard(); }

    // Replaces the widget's text with text through the clipboard, as a user pastes it.
    void PasteOver(QWidget* widget, const QString& text) {
        Clipboard()->setText(text);
        SelectAll(widget);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(TextWidgetTest, EveryFormHasItsMemosAndEdits) {
    // The main window's memo, the lattice window's memo and the edits of the dialogs: a
    // guard that the walk below reaches them.
    int memos = 0;
    int edits = 0;
    for (QWidget* form : Application->Forms()) {
        for (QWidget* widget : TextWidgets(form))
            (qobject_cast<QPlainTextEdit*>(widget) ? memos : edits) += 1;
    }
    EXPECT_EQ(memos, 2);
    EXPECT_GT(edits, 0);
}

TEST_F(TextWidgetTest, APasteOfNothingLeavesEveryTextAsItWasSelectionIncluded) {
    ForEveryTextWidget([&](QWidget* widget) {
        const QString before = TextOf(widget);
        for (const ClipboardState& state : kNothingToPaste) {
            for (const NamedKey& key : kPasteKeys) {
                SCOPED_TRACE(std::string(state.name) + " " + key.name);
                state.fill(Clipboard());
                SelectAll(widget);
                QTest::keyClick(widget, key.key, key.modifiers);
                EXPECT_EQ(TextOf(widget), before);
            }
        }
    });
}

TEST_F(TextWidgetTest, APasteOfTextReplacesTheSelection) {
    ForEveryTextWidget([&](QWidget* widget) {
        for (const NamedKey& key : kPasteKeys) {
            SCOPED_TRACE(key.name);
            Clipboard()->setText(QStringLiteral("12.5"));
            SelectAll(widget);
            QTest::keyClick(widget, key.key, key.modifiers);
            EXPECT_EQ(TextOf(widget), QStringLiteral("12.5"));
        }
        // Text offered beside other formats is pasted too.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01", 1));
        data->setText(QStringLiteral("3E-2"));
        Clipboard()->setMimeData(data);
        SelectAll(widget);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(TextOf(widget), QStringLiteral("3E-2"));
    });
}

TEST_F(TextWidgetTest, ThePasteCommandOfNothingIntoAMemoLeavesItsText) {
    // The memo's own paste command (its context menu's), beside the keys.
    for (QWidget* form : Application->Forms()) {
        for (QWidget* widget : TextWidgets(form)) {
            auto* memo = qobject_cast<QPlainTextEdit*>(widget);
            if (memo == nullptr)
                continue;
            SCOPED_TRACE(memo->objectName().toStdString());
            const QString before = memo->toPlainText();
            for (const ClipboardState& state : kNothingToPaste) {
                SCOPED_TRACE(state.name);
                state.fill(Clipboard());
                memo->selectAll();
                memo->paste();
                EXPECT_EQ(memo->toPlainText(), before);
            }
        }
    }
}

// ---- long texts -----------------------------------------------------------------------

// Longer than the 32,767 characters at which a Qt edit cuts its text unless told otherwise.
const QString kLongText = QStringLiteral("5") + QString(39'996, ' ') + QStringLiteral("abc");

TEST_F(TextWidgetTest, EveryMemoAndEditKeepsTheWholeOfALongText) {
    ASSERT_EQ(kLongText.size(), 40'000);
    ForEveryTextWidget([&](QWidget* widget) {
        PasteOver(widget, kLongText);
        // Sizes first: a failure shows them instead of 40,000 characters.
        EXPECT_EQ(TextOf(widget).size(), kLongText.size());
        EXPECT_TRUE(TextOf(widget) == kLongText);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(kLongText + kLongText);
            EXPECT_EQ(edit->text().size(), 2 * kLongText.size()) << "setText";
        }
    });
}

// What the cone dialog's edits show, R first: the texts of a row of its edits.
std::vector<const QLineEdit*> ConeEdits() {
    return {FrmCalcV->EditYuanZhuiR, FrmCalcV->EditYuanZhuiDiJiao, FrmCalcV->EditYuanZhuiH,
            FrmCalcV->EditYuanZhuiV, FrmCalcV->EditYuanZhuiS,      FrmCalcV->EditYuanZhuiSDi,
            FrmCalcV->EditYuanZhuiS1};
}

TEST_F(TextWidgetTest, ABadTextBeyondTheQtLimitGetsTheConversionErrorQuotingAllOfIt) {
    // Cut at 32,767 characters, "5" and spaces would read as 5 and the command would
    // report a volume computed from it.
    WhileShown(FrmCalcV, [&] {
        QStringList expected = Texts(ConeEdits());
        PasteOver(FrmCalcV->EditYuanZhuiR, kLongText);
        expected[0] = kLongText;
        Click(FrmCalcV->BtnCalcV);
        EXPECT_EQ(Texts(ConeEdits()), expected);
    });
    ExpectErrorBox(boxes.Only(), "'" + kLongText + "' is not a valid floating point value.");
}

TEST_F(TextWidgetTest, ALongValidTextIsReadWhole) {
    // The number stands after the first 32,767 characters.
    const QString radius = QString(39'999, ' ') + QStringLiteral("2");
    WhileShown(FrmCalcV, [&] {
        PasteOver(FrmCalcV->EditYuanZhuiR, radius);
        Click(FrmCalcV->BtnCalcV);
        EXPECT_EQ(FrmCalcV->EditYuanZhuiR->text(), QStringLiteral("2"));
        EXPECT_EQ(FrmCalcV->EditYuanZhuiV->text(), QStringLiteral("4.18879020478639"));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
