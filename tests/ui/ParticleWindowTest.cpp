// The particle dialog driven as a user drives it: its edits refreshed at every showing,
// add and subtract through the edits, the copy of the result to the clipboard, and the
// boxes that errors and the copy bring up.

#include "particle4d/UFrmCalc4DNums.h"
#include "tests/ui/UiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include <new>
#include <string>
#include <vector>

// The copy command obtains its string list with a non-throwing new; a test arms this
// switch to make every such allocation fail.
namespace {
// Stays false except around the one click that needs it: the operator below serves the whole test
// program, so other nothrow allocations made while this is true would get null too.
bool nothrowNewFails = false;
} // namespace

// A replacement for the library's nothrow new has to stand in the global namespace, which is why
// the unnamed namespace closes above and opens again below. Ordinary throwing new is left alone.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (nothrowNewFails)
        return nullptr;
    // The function is noexcept, so an exception leaving it would end the program. A real shortage
    // of memory is turned into null, the same answer the switch gives.
    try {
        // Memory comes from ordinary new, so it matches the ordinary delete that will later
        // release it.
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

const QString kTitle = QStringLiteral("Velqorn数学物理计算工具2021");

using Edit = TLabeledEdit* TFrmCalc4DNums::*;
using Row = std::vector<Edit>; // x, y, z, t, m of one particle

// The rows hold pointers to members, not edits, so they can be built before a window exists and
// are applied to one with window->*. The order x, y, z, t, m is the order of the text lists
// compared with them.
const Row kParticle1 = {&TFrmCalc4DNums::Edit1x, &TFrmCalc4DNums::Edit1y, &TFrmCalc4DNums::Edit1z,
                        &TFrmCalc4DNums::Edit1t, &TFrmCalc4DNums::Edit1m};
const Row kParticle2 = {&TFrmCalc4DNums::Edit2x, &TFrmCalc4DNums::Edit2y, &TFrmCalc4DNums::Edit2z,
                        &TFrmCalc4DNums::Edit2t, &TFrmCalc4DNums::Edit2m};
const Row kResult = {&TFrmCalc4DNums::EditResultx, &TFrmCalc4DNums::EditResulty,
                     &TFrmCalc4DNums::EditResultz, &TFrmCalc4DNums::EditResultt,
                     &TFrmCalc4DNums::EditResultm};

const QStringList kZeros = {"0", "0", "0", "0", "0"};

// The clipboard text of a result: six lines, each ended by CR LF.
std::string Listing(const std::vector<const char*>& numbers) {
    // In the order of a Row, one label for each number. A list of more than five numbers would
    // read past the end of this array.
    const char* labels[] = {"x轴坐标（米）：", "y轴坐标（米）：", "z轴坐标（米）：",
                            "t轴坐标（秒）：", "m质量（kg）："};
    // The name line comes first and makes the sixth line. The text is compared byte for byte with
    // toStdString(), which gives UTF-8, so these literals must be compiled as UTF-8 as well.
    std::string text = "名称：未命名\r\n";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += std::string(labels[i]) + numbers[i] + "\r\n";
    return text;
}

class ParticleWindowTest : public ProgramTest {
protected:
    void SetUp() override {
        // The base class goes first; the global form pointer is read only afterwards, so window
        // holds the form as that call leaves it.
        ProgramTest::SetUp();
        window = FrmCalc4DNums;
    }

    // Shows the dialog as the menu does, but without a modal loop of its own.
    void Open() const { window->show(); }
    // A failed ASSERT leaves only this helper: the dialog is then not shown again, yet the calling
    // test goes on with its remaining checks.
    void CloseAndOpen() const {
        Click(window->BitBtn1);
        ASSERT_FALSE(window->isVisible());
        Open();
    }

    QStringList Texts(const Row& row) const {
        QStringList texts;
        for (Edit edit : row)
            texts << (window->*edit)->text();
        return texts;
    }
    // Goes by the length of row, so texts needs at least as many entries. The edits are filled in
    // row order and no command is run, so the values behind them do not change here.
    void Type(const Row& row, const QStringList& texts) const {
        for (std::size_t i = 0; i < row.size(); ++i)
            TypeInto(window->*row[i], texts[static_cast<qsizetype>(i)]);
    }
    // The worked example: particle 1 is (1, 2, 3, 4, 5), particle 2 is 0.5 throughout.
    void TypeWorkedExample() const {
        // Whole numbers and halves are exact in binary, so sums such as 1.5 and differences such
        // as 0.5 are expected without any rounding.
        Type(kParticle1, {"1", "2", "3", "4", "5"});
        Type(kParticle2, {"0.5", "0.5", "0.5", "0.5", "0.5"});
    }
    // Drops the boxes recorded so far, so that the one checked belongs to this click. A test that
    // cares about an earlier box must look at it before calling this.
    std::string CopiedText() {
        boxes.Clear();
        Click(window->BtnCopyResult);
        EXPECT_EQ(boxes.Only().text, QStringLiteral("结果字符串组已经成功地复制到剪切板！"));
        return QGuiApplication::clipboard()->text().toStdString();
    }

    // Borrowed from the global form pointer; the fixture does not delete it.
    TFrmCalc4DNums* window = nullptr;
};

// ---- layout ---------------------------------------------------------------------------

TEST_F(ParticleWindowTest, IsADialogWithTheGroupAndTheCloseButtonBelow) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("4维参数质点的基本计算"));
    EXPECT_EQ(window->size(), QSize(429, 294));
    // The hint combines the minimize and the maximize flag, so this holds only when both are
    // absent.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(window->Grp->parentWidget(), window);
    EXPECT_EQ(window->Grp->geometry(), QRect(0, 0, 425, 257));
    EXPECT_EQ(window->Grp->title(), QStringLiteral("Grp参数计算区"));
    EXPECT_EQ(window->BitBtn1->parentWidget(), window);
    EXPECT_EQ(window->BitBtn1->geometry(), QRect(160, 264, 105, 25));
    // The ampersand marks the shortcut letter and is part of what text() returns.
    EXPECT_EQ(window->BitBtn1->text(), QStringLiteral("关闭&Close"));
    EXPECT_FALSE(window->BitBtn1->icon().isNull());
}

TEST_F(ParticleWindowTest, FifteenEditsStandInThreeColumnsWithTheirLabelsThreePixelsAbove) {
    // Each row is paired with the x position of its column. The step is 144 pixels: an edit 121
    // wide and a gap of 23.
    const std::vector<std::pair<Row, int>> columns = {
        {kParticle1, 8}, {kParticle2, 152}, {kResult, 296}};
    const std::vector<std::vector<const char*>> labels = {
        {"质点1坐标x", "质点1坐标y", "质点1坐标z", "质点1时间坐标t", "质点1质量m"},
        {"质点2坐标x", "质点2坐标y", "质点2坐标z", "质点2时间坐标t", "质点2质量m"},
        {"结果质点坐标x", "结果质点坐标y", "结果质点坐标z", "结果质点时间坐标t", "结果质点质量m"}};
    const char* names[] = {"Edit1", "Edit2", "EditResult"};
    // The same order as in a Row, so index r picks both the edit and the last letter of its name:
    // column 2 with r = 3 gives EditResultt.
    const char* components = "xyztm";
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t r = 0; r < 5; ++r) {
            // Indexing and member access bind tighter than ->*, so the member pointer is looked up
            // first and then applied to window.
            TLabeledEdit* edit = window->*columns[c].first[r];
            const QString name = QString::fromLatin1(names[c]) + QChar(components[r]);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(edit->objectName(), name);
            EXPECT_EQ(edit->parentWidget(), window->Grp);
            // Rows are 40 pixels apart: x stands at 40 and m, with r = 4, at 200, ending at 220,
            // just above the command buttons at 224.
            EXPECT_EQ(edit->geometry(),
                      QRect(columns[c].second, 40 + 40 * static_cast<int>(r), 121, 20));
            EXPECT_EQ(edit->EditLabel()->text(), QString::fromUtf8(labels[c][r]));
            EXPECT_EQ(edit->EditLabel()->x(), edit->x());
            // QRect::bottom() is the last pixel row inside the label, so 1 is added to reach the
            // first row below it, then the gap of 3. For the edit at y = 40 the label's bottom is
            // 36.
            EXPECT_EQ(edit->EditLabel()->geometry().bottom() + 1 + 3, edit->y());
        }
    }
}

TEST_F(ParticleWindowTest, CommandButtonsStandInARowBelowTheEdits) {
    struct Button {
        TBitBtn* button;
        const char* name;
        QRect geometry;
        const char* caption;
    };
    // The first two buttons share the left edge and width of their columns. The third is wider and
    // starts further left, at 280, but ends at 417, as the result column does (296 + 121).
    const std::vector<Button> buttons = {
        {window->Btn1And2Add, "Btn1And2Add", {8, 224, 121, 25}, "质点1和质点2相加"},
        {window->Btn1And2Sub, "Btn1And2Sub", {152, 224, 121, 25}, "质点1和质点2相减"},
        {window->BtnCopyResult, "BtnCopyResult", {280, 224, 137, 25}, "复制结果质点到剪切板"},
    };
    for (const Button& row : buttons) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.button->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(row.button->parentWidget(), window->Grp);
        EXPECT_EQ(row.button->geometry(), row.geometry);
        EXPECT_EQ(row.button->text(), QString::fromUtf8(row.caption));
        EXPECT_TRUE(row.button->icon().isNull());
    }
}

// ---- showing --------------------------------------------------------------------------

TEST_F(ParticleWindowTest, EditsAreEmptyUntilTheFirstShowingPutsZeroInAllFifteen) {
    // Checked before Open, which shows that the zeros come from the showing and not from the
    // creation of the form.
    for (const Row& row : {kParticle1, kParticle2, kResult})
        EXPECT_EQ(Texts(row), (QStringList{"", "", "", "", ""}));
    Open();
    for (const Row& row : {kParticle1, kParticle2, kResult})
        EXPECT_EQ(Texts(row), kZeros);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ParticleWindowTest, ReopeningReplacesTypedTextsWithTheValuesAsTheyStand) {
    Open();
    TypeWorkedExample();
    Click(window->Btn1And2Add);
    // Typed after the add, so no command reads these texts. The "x" and the empty text would not
    // do as numbers, yet reopening brings up no box, since it writes the edits without reading
    // them.
    Type(kParticle1, {"7", "1.50", "x", "", "9"});
    TypeInto(window->EditResultm, "1.50");
    CloseAndOpen();
    EXPECT_EQ(Texts(kParticle1), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Texts(kParticle2), (QStringList{"0.5", "0.5", "0.5", "0.5", "0.5"}));
    EXPECT_EQ(Texts(kResult), (QStringList{"1.5", "2.5", "3.5", "4.5", "5.5"}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ParticleWindowTest, ShowingTheDialogModallyRefreshesItsEdits) {
    Open();
    TypeInto(window->Edit2z, "typed");
    // Open showed the dialog without a modal loop, so it is closed before ShowModal shows it
    // again.
    Click(window->BitBtn1);
    QString shown;
    // The text is taken inside the modal loop, while the dialog is still open. No command read
    // "typed", so the stored value is still 0.
    ASSERT_TRUE(RunModal([this] { window->ShowModal(); }, [&] { shown = window->Edit2z->text(); }));
    EXPECT_EQ(shown, QStringLiteral("0"));
}

// ---- add and subtract -----------------------------------------------------------------

TEST_F(ParticleWindowTest, WorkedExampleAddsAndSubtractsEveryComponentMassIncluded) {
    Open();
    TypeWorkedExample();
    Click(window->Btn1And2Add);
    EXPECT_EQ(Texts(kResult), (QStringList{"1.5", "2.5", "3.5", "4.5", "5.5"}));
    EXPECT_EQ(Texts(kParticle1), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Texts(kParticle2), (QStringList{"0.5", "0.5", "0.5", "0.5", "0.5"}));
    Click(window->Btn1And2Sub);
    EXPECT_EQ(Texts(kResult), (QStringList{"0.5", "1.5", "2.5", "3.5", "4.5"}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ParticleWindowTest, EveryEditComesBackInCanonicalForm) {
    Open();
    // One spelling for each component: trailing zero, exponent, surrounding blanks, plus sign, and
    // a sign with a bare point, which reads as zero and comes back without the minus.
    Type(kParticle1, {"1.50", "1e3", " 7 ", "+2", "-."});
    Type(kParticle2, {"0.50", "0", "0", "0", "0"});
    // A valid text in a result edit is accepted and then overwritten by the sum, here 1000 + 0.
    TypeInto(window->EditResulty, "2.00");
    Click(window->Btn1And2Add);
    EXPECT_EQ(Texts(kParticle1), (QStringList{"1.5", "1000", "7", "2", "0"}));
    EXPECT_EQ(Texts(kParticle2), (QStringList{"0.5", "0", "0", "0", "0"}));
    EXPECT_EQ(Texts(kResult), (QStringList{"2", "1000", "7", "2", "0"}));
}

TEST_F(ParticleWindowTest, TenthsAddUpToThreeTenthsAsShown) {
    Open();
    TypeInto(window->Edit1t, "0.1");
    TypeInto(window->Edit2t, "0.2");
    Click(window->Btn1And2Add);
    // In doubles 0.1 + 0.2 is 0.30000000000000004, so this passes only if the shown text is
    // rounded to fewer digits than the full 17.
    EXPECT_EQ(window->EditResultt->text(), QStringLiteral("0.3"));
}

TEST_F(ParticleWindowTest, LighterMinusHeavierShowsANegativeMass) {
    Open();
    TypeInto(window->Edit1m, "1");
    TypeInto(window->Edit2m, "1.5");
    Click(window->Btn1And2Sub);
    EXPECT_EQ(window->EditResultm->text(), QStringLiteral("-0.5"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The sum and the difference are shared results; the window copies whichever came last.
TEST_F(ParticleWindowTest, AfterAddThenSubtractTheResultIsTheDifference) {
    Open();
    TypeWorkedExample();
    Click(window->Btn1And2Add);
    // Different numbers for particle 2 tell the two results apart: the sum was 1.5 to 5.5, while
    // the difference is now 1 - 1 = 0 up to 5 - 1 = 4.
    Type(kParticle2, {"1", "1", "1", "1", "1"});
    Click(window->Btn1And2Sub);
    EXPECT_EQ(Texts(kResult), (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(CopiedText(), Listing({"0", "1", "2", "3", "4"}));
    CloseAndOpen();
    EXPECT_EQ(Texts(kResult), (QStringList{"0", "1", "2", "3", "4"}));
    // No typing since the reopening: the refreshed edits still hold 1 to 5 and five ones, which
    // add up to 2 to 6.
    Click(window->Btn1And2Add);
    EXPECT_EQ(CopiedText(), Listing({"2", "3", "4", "5", "6"}));
}

// ---- errors ---------------------------------------------------------------------------

TEST_F(ParticleWindowTest, ReadsParticle1ThenParticle2ThenTheResultEachXYZTM) {
    // Each edit holds a bad text containing its own name, so the error message tells which edit
    // the command reached first. Mending that one lets the next click get one edit further, and
    // fifteen clicks reveal the whole order.
    Open();
    const std::vector<Row> rows = {kParticle1, kParticle2, kResult};
    for (const Row& row : rows)
        for (Edit edit : row)
            TypeInto(window->*edit, "bad" + (window->*edit)->objectName());
    QStringList reported;
    for (int i = 0; i < 15; ++i) {
        boxes.Clear();
        Click(window->Btn1And2Add);
        // The quoted part of the message is, for example, badEdit1x; section takes what stands
        // between the quotes and mid(3) drops "bad".
        const QString name = boxes.Only().text.section('\'', 1, 1).mid(3);
        reported << name;
        if (QLineEdit* bad = window->findChild<QLineEdit*>(name))
            TypeInto(bad, "1");
    }
    EXPECT_EQ(reported, (QStringList{"Edit1x", "Edit1y", "Edit1z", "Edit1t", "Edit1m", "Edit2x",
                                     "Edit2y", "Edit2z", "Edit2t", "Edit2m", "EditResultx",
                                     "EditResulty", "EditResultz", "EditResultt", "EditResultm"}));
}

// A failed command changes no edit; the values read before the bad text took their new
// numbers, which the next showing brings to light.
TEST_F(ParticleWindowTest, ABadTextStopsTheCommandWithTheValuesBeforeItRead) {
    Open();
    // The ".0" endings serve as markers: an edit that had been rewritten would show 1 instead of
    // 1.0.
    Type(kParticle1, {"1.0", "2.0", "3.0", "4.0", "5.0"});
    Type(kParticle2, {"6.0", "abc", "8.0", "9.0", "10.0"});
    TypeInto(window->EditResultx, "11.0");
    Click(window->Btn1And2Add);
    const RecordedBox box = boxes.Only();
    ExpectErrorBox(box, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(Texts(kParticle1), (QStringList{"1.0", "2.0", "3.0", "4.0", "5.0"}));
    EXPECT_EQ(Texts(kParticle2), (QStringList{"6.0", "abc", "8.0", "9.0", "10.0"}));
    EXPECT_EQ(Texts(kResult), (QStringList{"11.0", "0", "0", "0", "0"}));

    CloseAndOpen();
    EXPECT_EQ(Texts(kParticle1), (QStringList{"1", "2", "3", "4", "5"}));
    // Only x was read before "abc" stopped the command, so it became 6. The later components keep
    // 0 although valid numbers were typed, and so does the result, whose 11.0 was never reached.
    EXPECT_EQ(Texts(kParticle2), (QStringList{"6", "0", "0", "0", "0"}));
    EXPECT_EQ(Texts(kResult), kZeros);
}

TEST_F(ParticleWindowTest, ABadTextInAResultEditStopsBothCommands) {
    Open();
    TypeWorkedExample();
    // The commands read the result edits too, after both particles, although they are about to
    // overwrite them.
    TypeInto(window->EditResultz, "?");
    for (TBitBtn* button : {window->Btn1And2Add, window->Btn1And2Sub}) {
        SCOPED_TRACE(button->objectName().toStdString());
        boxes.Clear();
        Click(button);
        EXPECT_EQ(boxes.Only().text, QStringLiteral("'?' is not a valid floating point value."));
        EXPECT_EQ(Texts(kResult), (QStringList{"0", "0", "?", "0", "0"}));
        EXPECT_EQ(Texts(kParticle2), (QStringList{"0.5", "0.5", "0.5", "0.5", "0.5"}));
    }
}

struct Overflow {
    // Also used as the suffix of the test's name, so it must be unique among the rows and hold
    // only characters that GoogleTest accepts there.
    const char* name;
    QStringList particle1;
    QStringList particle2;
    bool subtract;
    friend void PrintTo(const Overflow& row, std::ostream* out) { *out << row.name; }
};

class ParticleOverflowTest : public ParticleWindowTest,
                             public ::testing::WithParamInterface<Overflow> {};

// The rows mix failures of the arithmetic with one of the reading. In both cases the edits keep
// the typed spelling, such as 1.0 or 1E400, and the result edits keep the zeros of the first
// showing.
TEST_P(ParticleOverflowTest, ShowsTheOverflowAndLeavesEveryEditAsTyped) {
    Open();
    Type(kParticle1, GetParam().particle1);
    Type(kParticle2, GetParam().particle2);
    Click(GetParam().subtract ? window->Btn1And2Sub : window->Btn1And2Add);
    const RecordedBox box = boxes.Only();
    EXPECT_EQ(box.text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(box.caption, kTitle);
    EXPECT_EQ(Texts(kParticle1), GetParam().particle1);
    EXPECT_EQ(Texts(kParticle2), GetParam().particle2);
    EXPECT_EQ(Texts(kResult), kZeros);
}

// A double ends near 1.8e308, so 1e308 + 1e308 and 1e308 - (-1e308), both 2e308, do not fit. In
// the third row 1E400 is already too large as typed, so the addition is not reached.
INSTANTIATE_TEST_SUITE_P(Particle, ParticleOverflowTest,
                         ::testing::Values(Overflow{"SumOfX",
                                                    {"1e308", "1", "1", "1", "1"},
                                                    {"1e308", "1", "1", "1", "1"},
                                                    false},
                                           Overflow{"DifferenceOfMass",
                                                    {"1", "1", "1", "1", "1e308"},
                                                    {"1", "1", "1", "1", "-1e308"},
                                                    true},
                                           Overflow{"TypedNumberBeyondTheDoubleRange",
                                                    {"1.0", "1E400", "1", "1", "1"},
                                                    {"1", "1", "1", "1", "1"},
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- copy -----------------------------------------------------------------------------

TEST_F(ParticleWindowTest, CopyPutsTheSixLinesOfTheResultOnTheClipboardAndSaysSo) {
    Open();
    TypeWorkedExample();
    Click(window->Btn1And2Add);
    // Hidden first so that ShowModal really shows it again. The result of the add has to outlast
    // that showing, since the copy below lists 1.5 to 5.5.
    window->hide();
    ASSERT_TRUE(
        RunModal([this] { window->ShowModal(); }, [this] { Click(window->BtnCopyResult); }));
    const RecordedBox box = boxes.Only();
    EXPECT_EQ(box.text, QStringLiteral("结果字符串组已经成功地复制到剪切板！"));
    EXPECT_EQ(box.caption, QStringLiteral("系统操作成功提示"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.owner, window);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "名称：未命名\r\n"
                                                                  "x轴坐标（米）：1.5\r\n"
                                                                  "y轴坐标（米）：2.5\r\n"
                                                                  "z轴坐标（米）：3.5\r\n"
                                                                  "t轴坐标（秒）：4.5\r\n"
                                                                  "m质量（kg）：5.5\r\n");
}

TEST_F(ParticleWindowTest, CopyBeforeAnyCommandCopiesZeros) {
    Open();
    EXPECT_EQ(CopiedText(), Listing({"0", "0", "0", "0", "0"}));
}

TEST_F(ParticleWindowTest, CopyListsTheStoredResultNotTextTypedIntoTheResultEdits) {
    Open();
    TypeWorkedExample();
    Click(window->Btn1And2Add);
    // The copy neither reads these edits nor refreshes them: the clipboard gets the stored sum
    // while the nines stay on the screen.
    Type(kResult, {"9", "9", "9", "9", "9"});
    EXPECT_EQ(CopiedText(), Listing({"1.5", "2.5", "3.5", "4.5", "5.5"}));
    EXPECT_EQ(Texts(kResult), (QStringList{"9", "9", "9", "9", "9"}));
}

TEST_F(ParticleWindowTest, CopyAfterAFailedAddStillHoldsThePreviousResult) {
    Open();
    TypeWorkedExample();
    Click(window->Btn1And2Add);
    // A valid number, read before the "abc" further on stops the command. A result worked out from
    // it would show 10.5 for x instead of 1.5.
    TypeInto(window->Edit1x, "10");
    TypeInto(window->Edit2y, "abc");
    Click(window->Btn1And2Add);
    // Looked at before CopiedText, which clears the recorded boxes.
    EXPECT_EQ(boxes.Only().text, QStringLiteral("'abc' is not a valid floating point value."));
    EXPECT_EQ(Texts(kResult), (QStringList{"1.5", "2.5", "3.5", "4.5", "5.5"}));
    EXPECT_EQ(CopiedText(), Listing({"1.5", "2.5", "3.5", "4.5", "5.5"}));
}

TEST_F(ParticleWindowTest, CopyWithoutAListSaysSoAndCopiesNothing) {
    Open();
    TypeWorkedExample();
    Click(window->Btn1And2Add);
    // A known text makes an untouched clipboard distinguishable from one that was emptied or
    // overwritten.
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    nothrowNewFails = true;
    Click(window->BtnCopyResult);
    // Switched back before the checks, so that only the click runs with failing allocations.
    nothrowNewFails = false;
    const RecordedBox box = boxes.Only();
    EXPECT_EQ(box.text, QStringLiteral("不能创建结果字符串组指针！停止执行本功能。"));
    EXPECT_EQ(box.caption, QStringLiteral("系统错误提示"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "held before");
}

// ---- keyboard -------------------------------------------------------------------------

TEST_F(ParticleWindowTest, TabWalksTheColumnsInTheirOddOrderThenTheButtons) {
    QStringList walked;
    const bool ran = RunModal([this] { window->ShowModal(); },
                              [&] {
                                  window->activateWindow();
                                  // Without an active window focusWidget() may be null and the
                                  // keys would have no target. A failed ASSERT leaves only this
                                  // lambda; walked then stays empty and the comparison at the end
                                  // fails as well.
                                  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
                                  window->Edit1x->setFocus(Qt::TabFocusReason);
                                  // Nineteen steps for fifteen edits, three command buttons and
                                  // the close button. The starting edit is not recorded, so the
                                  // last step must come round to Edit1x.
                                  for (int i = 0; i < 19; ++i) {
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                                      QWidget* focus = QApplication::focusWidget();
                                      walked << (focus != nullptr ? focus->objectName()
                                                                  : QStringLiteral("<none>"));
                                  }
                              });
    ASSERT_TRUE(ran);
    // The first column goes from x to t, z, y and then m; the other two run upwards from m to x.
    EXPECT_EQ(walked, (QStringList{"Edit1t", "Edit1z", "Edit1y", "Edit1m", "Edit2m", "Edit2t",
                                   "Edit2z", "Edit2y", "Edit2x", "EditResultm", "EditResultt",
                                   "EditResultz", "EditResulty", "EditResultx", "Btn1And2Add",
                                   "Btn1And2Sub", "BtnCopyResult", "BitBtn1", "Edit1x"}));
}

} // namespace
