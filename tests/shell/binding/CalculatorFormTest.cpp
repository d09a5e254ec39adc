// A calculator's window over the one road, on a small form of its own: a click reads every
// edit, check box and memo line into the state the calculator gets, and the window shows
// the steps that come back in their order, each box before the steps after it; a memo that
// only grew is appended to, as a report grows; each kind of box gets its caption and owner;
// what the road itself throws is the error box and changes nothing.

#include "shell/binding/CalculatorForm.h"
#include "platform/Application.h"
#include "shell/binding/FormBuilder.h"
#include "tests/support/DialogTestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <stdexcept>

namespace {

using enum TControlKind;

constexpr TControlDescription kControls[] = {
    {.kind = Edit, .name = "EditA", .rect = {8, 24, 120, 20}, .caption = "A", .text = "a"},
    {.kind = Edit, .name = "EditB", .rect = {8, 64, 120, 20}, .caption = "B", .text = "b"},
    {.kind = CheckBox, .name = "Check", .rect = {8, 96, 120, 17}, .caption = "C", .checked = true},
    {.kind = Memo, .name = "Memo", .rect = {136, 8, 200, 60}, .text = "one\ntwo"},
    {.kind = BitBtn, .name = "BtnRun", .rect = {8, 120, 120, 25}, .caption = "Run"},
    {.kind = CloseButton, .name = "BtnClose", .rect = {136, 120, 120, 25}, .caption = "Close"},
};
constexpr const char* kTabOrder[] = {"EditA", "EditB", "Check", "Memo", "BtnRun", "BtnClose"};
constexpr TFormDescription kForm{"FrmScripted",   "Scripted", 344,      160,
                                 TBorder::Dialog, kControls,  kTabOrder};

// What the scripted calculator gets and gives: the state of its last run, and the showing
// of its next one (or an exception to throw instead).
TFormState given;
TShowing next;
bool failNext = false;

class TScripted : public TCalculator {
public:
    std::vector<std::string> Buttons() const override { return {"BtnRun"}; }

protected:
    TCommandBody Pressed(std::string_view button, const TFormState& state) override {
        if (failNext)
            throw std::invalid_argument("the state has no edit EditC");
        return button == "BtnRun" ? Script(state) : nullptr;
    }
    TCommandBody Created() override { return Script({}); }

private:
    static TCommandBody Script(const TFormState& state) {
        given = state;
        return [](TCommandRun& run) {
            for (const TShowStep& step : std::exchange(next, {})) {
                if (const auto* edits = std::get_if<TNewEditTexts>(&step))
                    for (const auto& [name, text] : edits->texts)
                        run.SetEditText(name, text);
                else if (const auto* memo = std::get_if<TNewMemoLines>(&step)) {
                    run.Memo().Clear();
                    for (const std::string& line : memo->lines)
                        run.Memo().Add(line);
                } else if (const auto* clipboard = std::get_if<TNewClipboardText>(&step))
                    run.SetClipboard(clipboard->text);
                else
                    run.ShowBox(std::get<TMessageBox>(step));
            }
        };
    }
};

constexpr TFormEntry kEntry{
    .form = kForm,
    .item = {"MnuNone", "MnuScripted", "Scripted"},
    .newCalculator = []() -> std::unique_ptr<TCalculator> { return std::make_unique<TScripted>(); },
};

class TFrmScripted : public TCalculatorForm {
public:
    TFrmScripted() : TCalculatorForm(kEntry, nullptr) {
        TakeControl(*this, EditA, "EditA");
        TakeControl(*this, Check, "Check");
        TakeControl(*this, Memo, "Memo");
        TakeControl(*this, BtnRun, "BtnRun");
    }
    QLineEdit* EditA;
    QCheckBox* Check;
    QPlainTextEdit* Memo;
    QAbstractButton* BtnRun;
};

// A box as the window showed it, with what EditA held while it was open.
struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    bool owned;
    QString editA;
};

class CalculatorFormTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        next = {{TNewEditTexts{{{"EditB", "made"}}}}};
        failNext = false;
        form = std::make_unique<TFrmScripted>();
    }

    // Clicks the run button with the showing given, noting every box.
    void Run(TShowing showing) {
        next = std::move(showing);
        const ScopedReplacement<MessageBoxPresenter> presenter{
            SetMessageBoxPresenter, [this](const MessageBoxRequest& box) {
                seen.push_back(
                    {box.text, box.caption, box.icon, box.owner != nullptr, form->EditA->text()});
            }};
        Click(form->BtnRun);
    }

    std::unique_ptr<TFrmScripted> form;
    std::vector<SeenBox> seen;
};

TEST_F(CalculatorFormTest, WhatTheCalculatorShowsOnceBuiltIsShown) {
    EXPECT_EQ(form->findChild<QLineEdit*>("EditB")->text(), QStringLiteral("made"));
    EXPECT_EQ(form->EditA->text(), QStringLiteral("a"));
}

TEST_F(CalculatorFormTest, AClickHandsTheCalculatorEveryEditCheckBoxAndMemoLine) {
    form->EditA->setText(QStringLiteral("typed"));
    form->Check->setChecked(false);
    Run({});
    using Texts = std::map<std::string, std::string, std::less<>>;
    EXPECT_EQ(given.edits, (Texts{{"EditA", "typed"}, {"EditB", "made"}}));
    EXPECT_EQ(given.checks, (std::map<std::string, bool, std::less<>>{{"Check", false}}));
    EXPECT_EQ(given.memo, (std::vector<std::string>{"one", "two"}));

    form->Memo->clear();
    Run({});
    EXPECT_TRUE(given.memo.empty()) << "an empty memo holds no line";
}

TEST_F(CalculatorFormTest, EveryStepIsShownInOrderEachBoxBeforeTheStepsAfterIt) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Run({TNewEditTexts{{{"EditA", "first"}}},
         TMessageBox{
             "from the application", TMessageBox::Kind::Error, TMessageBox::From::Application, {}},
         TNewEditTexts{{{"EditA", "second"}}},
         TMessageBox{
             "sqrt: DOMAIN error", TMessageBox::Kind::Error, TMessageBox::From::MathLibrary, {}},
         TNewClipboardText{"copied"},
         TMessageBox{"from the form", TMessageBox::Kind::Information, TMessageBox::From::Form,
                     "The form's caption"}});
    ASSERT_EQ(seen.size(), 3u);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const struct {
        QString text;
        QString caption;
        QMessageBox::Icon icon;
        bool owned;
        QString editA;
    } expected[] = {
        {"from the application", Application->Title(), QMessageBox::Critical, true, "first"},
        {"sqrt: DOMAIN error", program, QMessageBox::Critical, false, "second"},
        {"from the form", "The form's caption", QMessageBox::Information, true, "second"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(seen[i].text, expected[i].text);
        EXPECT_EQ(seen[i].caption, expected[i].caption);
        EXPECT_EQ(seen[i].icon, expected[i].icon);
        EXPECT_EQ(seen[i].owned, expected[i].owned);
        EXPECT_EQ(seen[i].editA, expected[i].editA);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copied"));
}

// Lines added to a memo are appended, as a report is written line by line: a memo that
// stood at its end stays there, one the user scrolled up stays where it was. One whose lines
// changed is written anew.
TEST_F(CalculatorFormTest, AMemoThatOnlyGrewIsAppendedToAndAnotherIsWrittenAnew) {
    WhileShown(form.get(), [&] {
        std::vector<std::string> lines{"one", "two"};
        for (int i = 0; i < 200; ++i)
            lines.push_back("line " + std::to_string(i));
        Run({TNewMemoLines{lines}});
        EXPECT_EQ(form->Memo->toPlainText().split(u'\n').size(), 202);
        QScrollBar* bar = form->Memo->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), bar->maximum());

        bar->setValue(0);
        lines.push_back("added");
        Run({TNewMemoLines{lines}});
        EXPECT_EQ(form->Memo->toPlainText().split(u'\n').size(), 203);
        EXPECT_EQ(bar->value(), 0) << "the view the user scrolled to moved";

        Run({TNewMemoLines{{"two", "three"}}});
        EXPECT_EQ(form->Memo->toPlainText(), QStringLiteral("two\nthree"));
    });
}

TEST_F(CalculatorFormTest, WhatTheRoadThrowsIsTheErrorBoxAndChangesNothing) {
    failNext = true;
    Run({TNewEditTexts{{{"EditA", "never"}}}});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QStringLiteral("the state has no edit EditC."));
    EXPECT_EQ(seen[0].caption, Application->Title());
    EXPECT_EQ(form->EditA->text(), QStringLiteral("a"));
}

} // namespace
