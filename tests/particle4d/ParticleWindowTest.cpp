// The particle dialog driven as a user drives it: its edits refreshed at every showing,
// add and subtract through the edits, the copy of the result to the clipboard, and the
// boxes that errors and the copy bring up.

#include "particle4d/UFrmCalc4DNums.h"
#include "tests/support/DialogTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <array>
#include <new>
#include <string>
#include <vector>

// The copy command obtains its string list with a non-throwing new; a test arms this
// switch to make every such allocation fail.
namespace {
// The operator below serves the whole program, so a test that sets this must clear it again
// straight after the press it is meant for.
bool nothrowNewFails = false;
} // namespace

// Replaces the library's non-throwing new for single objects. A replacement has to be a global
// function with external linkage, which is why it stands between the two unnamed namespaces; the
// plain throwing new is left as it is.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (nothrowNewFails)
        return nullptr;
    try {
        // Memory comes from the ordinary operator new, so the matching operator delete can release
        // it. That operator reports failure by throwing, and an exception leaving this noexcept
        // function would end the program, so it is turned into a null pointer.
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

using ParticleEdits = std::array<TLabeledEdit*, 5>; // the edits x, y, z, t, m of one particle

const QStringList kZeros = {"0", "0", "0", "0", "0"};

// The clipboard text of a result: six lines, each ended by CR LF.
std::string Listing(const std::vector<const char*>& numbers) {
    // The labels follow the order x, y, z, t, m. Callers pass exactly five numbers: a sixth would
    // index past this array, and fewer would give a text of fewer than six lines.
    const char* labels[] = {"x轴坐标（米）：", "y轴坐标（米）：", "z轴坐标（米）：",
                            "t轴坐标（秒）：", "m质量（kg）："};
    // The name line is the same in every expected text, as the dialog has no edit for a name.
    std::string text = "名称：未命名\r\n";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += std::string(labels[i]) + numbers[i] + "\r\n";
    return text;
}

// Groups the dialog's fifteen edits into three arrays, each in the order x, y, z, t, m, so that
// one list of five texts can be typed into a particle or compared with it. The tests rely on the
// dialog holding stored values apart from its edits: showing it writes the values into the edits,
// while add and subtract read the edits back before they calculate.
class ParticleWindowTest : public ProgramTest {
protected:
    TFrmCalc4DNums& Form() const { return *FrmCalc4DNums; }

    ParticleEdits Particle1() const {
        return {Form().Edit1x, Form().Edit1y, Form().Edit1z, Form().Edit1t, Form().Edit1m};
    }
    ParticleEdits Particle2() const {
        return {Form().Edit2x, Form().Edit2y, Form().Edit2z, Form().Edit2t, Form().Edit2m};
    }
    ParticleEdits Result() const {
        return {Form().EditResultx, Form().EditResulty, Form().EditResultz, Form().EditResultt,
                Form().EditResultm};
    }
    // The close button is left out because it sits outside the group; the layout test passes it
    // separately.
    std::array<TBitBtn*, 3> CommandButtons() const {
        return {Form().Btn1And2Add, Form().Btn1And2Sub, Form().BtnCopyResult};
    }

    // The list needs at least five texts, since its size is not looked at. The cast turns the
    // array's unsigned index into the signed one that Qt lists take.
    static void Type(const ParticleEdits& edits, const QStringList& texts) {
        for (std::size_t i = 0; i < edits.size(); ++i)
            TypeInto(edits[i], texts[static_cast<qsizetype>(i)]);
    }
    // The worked example: particle 1 is (1, 2, 3, 4, 5), particle 2 is 0.5 throughout.
    void TypeWorkedExample() const {
        Type(Particle1(), {"1", "2", "3", "4", "5"});
        Type(Particle2(), {"0.5", "0.5", "0.5", "0.5", "0.5"});
    }
    // Presses the copy button and returns the clipboard as UTF-8, the encoding the expected
    // literals must have too. Earlier boxes are dropped first so that Only() meets just the box of
    // this press; a test that cares about an earlier box has to check it before calling this. The
    // message is checked because a copy that failed would leave older clipboard text behind.
    std::string CopiedText() {
        boxes.Clear();
        Click(Form().BtnCopyResult);
        EXPECT_EQ(boxes.Only().text, QStringLiteral("结果字符串组已经成功地复制到剪切板！"));
        return QGuiApplication::clipboard()->text().toStdString();
    }
};

// ---- layout ---------------------------------------------------------------------------

// The group with the fifteen edits in three columns (particle 1, particle 2, the result)
// and the command buttons in a row below them; the close button below the group.
const PlacedControl kLayout[] = {
    {"Grp", "FrmCalc4DNums", {0, 0, 425, 257}, "Grp参数计算区"},
    {"Edit1x", "Grp", {8, 40, 121, 20}, "质点1坐标x"},
    {"Edit1y", "Grp", {8, 80, 121, 20}, "质点1坐标y"},
    {"Edit1z", "Grp", {8, 120, 121, 20}, "质点1坐标z"},
    {"Edit1t", "Grp", {8, 160, 121, 20}, "质点1时间坐标t"},
    {"Edit1m", "Grp", {8, 200, 121, 20}, "质点1质量m"},
    {"Edit2x", "Grp", {152, 40, 121, 20}, "质点2坐标x"},
    {"Edit2y", "Grp", {152, 80, 121, 20}, "质点2坐标y"},
    {"Edit2z", "Grp", {152, 120, 121, 20}, "质点2坐标z"},
    {"Edit2t", "Grp", {152, 160, 121, 20}, "质点2时间坐标t"},
    {"Edit2m", "Grp", {152, 200, 121, 20}, "质点2质量m"},
    {"EditResultx", "Grp", {296, 40, 121, 20}, "结果质点坐标x"},
    {"EditResulty", "Grp", {296, 80, 121, 20}, "结果质点坐标y"},
    {"EditResultz", "Grp", {296, 120, 121, 20}, "结果质点坐标z"},
    {"EditResultt", "Grp", {296, 160, 121, 20}, "结果质点时间坐标t"},
    {"EditResultm", "Grp", {296, 200, 121, 20}, "结果质点质量m"},
    {"Btn1And2Add", "Grp", {8, 224, 121, 25}, "质点1和质点2相加"},
    {"Btn1And2Sub", "Grp", {152, 224, 121, 25}, "质点1和质点2相减"},
    {"BtnCopyResult", "Grp", {280, 224, 137, 25}, "复制结果质点到剪切板"},
    {"BitBtn1", "FrmCalc4DNums", {160, 264, 105, 25}, "关闭&Close"},
};

TEST_F(ParticleWindowTest, IsLaidOutAsItsForm) {
    ExpectDialogFrame(&Form(), "4维参数质点的基本计算", QSize(429, 294));
    // The edits form a grid with columns 144 apart and rows 40 apart: Edit2z, in the second column
    // and third row, stands at 8 + 144 = 152 and 40 + 2 * 40 = 120.
    for (const PlacedControl& row : kLayout)
        ExpectPlaced(&Form(), row);

    // The members the other tests drive are the controls the table names.
    EXPECT_EQ(ObjectNames(Particle1()),
              QStringList({"Edit1x", "Edit1y", "Edit1z", "Edit1t", "Edit1m"}));
    EXPECT_EQ(ObjectNames(Particle2()),
              QStringList({"Edit2x", "Edit2y", "Edit2z", "Edit2t", "Edit2m"}));
    EXPECT_EQ(ObjectNames(Result()), QStringList({"EditResultx", "EditResulty", "EditResultz",
                                                  "EditResultt", "EditResultm"}));
    EXPECT_EQ(ObjectNames(CommandButtons()),
              QStringList({"Btn1And2Add", "Btn1And2Sub", "BtnCopyResult"}));
    ExpectPictures(CommandButtons(), Form().BitBtn1);
}

// ---- showing --------------------------------------------------------------------------

TEST_F(ParticleWindowTest, EditsAreEmptyUntilTheFirstShowingPutsZeroInAllFifteen) {
    // Creating the dialog puts nothing into the edits; the zeros arrive with the showing below.
    for (const ParticleEdits& edits : {Particle1(), Particle2(), Result()})
        EXPECT_EQ(Texts(edits), (QStringList{"", "", "", "", ""}));
    WhileShown(&Form(), [&] {
        for (const ParticleEdits& edits : {Particle1(), Particle2(), Result()})
            EXPECT_EQ(Texts(edits), kZeros);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ParticleWindowTest, ReopeningReplacesTypedTextsWithTheValuesAsTheyStand) {
    WhileShown(&Form(), [&] {
        TypeWorkedExample();
        Click(Form().Btn1And2Add);
        // These texts are typed after the add, so no command reads them. The "x" and the empty
        // text would each raise an error box if closing or reopening tried to; the check for no
        // boxes at the end rules that out.
        Type(Particle1(), {"7", "1.50", "x", "", "9"});
        TypeInto(Form().EditResultm, "1.50");
        Click(Form().BitBtn1);
        ASSERT_FALSE(Form().isVisible());
    });
    WhileShown(&Form(), [&] {
        // The values are those read by the add, and the result is its sum, so the 7, the 9 and the
        // 1.50 typed later have left no trace.
        EXPECT_EQ(Texts(Particle1()), (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(Texts(Particle2()), (QStringList{"0.5", "0.5", "0.5", "0.5", "0.5"}));
        EXPECT_EQ(Texts(Result()), (QStringList{"1.5", "2.5", "3.5", "4.5", "5.5"}));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

// No command ran between the two showings: the second brings back the first's zeros.
TEST_F(ParticleWindowTest, ShowingTheDialogModallyRefreshesItsEdits) {
    WhileShown(&Form(), [&] {
        // The text is no number, so a zero at the next showing can only come from the stored
        // value.
        TypeInto(Form().Edit2z, "typed");
        Click(Form().BitBtn1);
    });
    QString shown;
    WhileShown(&Form(), [&] { shown = Form().Edit2z->text(); });
    EXPECT_EQ(shown, QStringLiteral("0"));
}

// ---- add and subtract -----------------------------------------------------------------

TEST_F(ParticleWindowTest, WorkedExampleAddsAndSubtractsEveryComponentMassIncluded) {
    WhileShown(&Form(), [&] {
        TypeWorkedExample();
        Click(Form().Btn1And2Add);
        EXPECT_EQ(Texts(Result()), (QStringList{"1.5", "2.5", "3.5", "4.5", "5.5"}));
        EXPECT_EQ(Texts(Particle1()), (QStringList{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(Texts(Particle2()), (QStringList{"0.5", "0.5", "0.5", "0.5", "0.5"}));
        // Subtracting starts from the two particles again, not from the sum on display: x is 1 -
        // 0.5 = 0.5, where 1.5 - 0.5 would give 1.
        Click(Form().Btn1And2Sub);
        EXPECT_EQ(Texts(Result()), (QStringList{"0.5", "1.5", "2.5", "3.5", "4.5"}));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ParticleWindowTest, EveryEditComesBackInCanonicalForm) {
    WhileShown(&Form(), [&] {
        // Each text is read as a number and written back in its shortest form: "1e3" becomes 1000,
        // the blanks and the plus sign go, and "-." counts as zero and returns without its sign.
        Type(Particle1(), {"1.50", "1e3", " 7 ", "+2", "-."});
        Type(Particle2(), {"0.50", "0", "0", "0", "0"});
        // This text is read like the others, but the sum 1000 + 0 then takes its place.
        TypeInto(Form().EditResulty, "2.00");
        Click(Form().Btn1And2Add);
        EXPECT_EQ(Texts(Particle1()), (QStringList{"1.5", "1000", "7", "2", "0"}));
        EXPECT_EQ(Texts(Particle2()), (QStringList{"0.5", "0", "0", "0", "0"}));
        EXPECT_EQ(Texts(Result()), (QStringList{"2", "1000", "7", "2", "0"}));
    });
}

TEST_F(ParticleWindowTest, TenthsAddUpToThreeTenthsAsShown) {
    WhileShown(&Form(), [&] {
        TypeInto(Form().Edit1t, "0.1");
        TypeInto(Form().Edit2t, "0.2");
        Click(Form().Btn1And2Add);
        // In double arithmetic 0.1 + 0.2 is slightly more than 0.3 (0.30000000000000004); the
        // display rounds to 15 significant digits, which hides the difference.
        EXPECT_EQ(Form().EditResultt->text(), QStringLiteral("0.3"));
    });
}

TEST_F(ParticleWindowTest, LighterMinusHeavierShowsANegativeMass) {
    WhileShown(&Form(), [&] {
        TypeInto(Form().Edit1m, "1");
        TypeInto(Form().Edit2m, "1.5");
        // The mass is treated like any other component: 1 - 1.5 = -0.5 is shown without a
        // complaint.
        Click(Form().Btn1And2Sub);
        EXPECT_EQ(Form().EditResultm->text(), QStringLiteral("-0.5"));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The sum and the difference are shared results; the window copies whichever came last.
TEST_F(ParticleWindowTest, AfterAddThenSubtractTheResultIsTheDifference) {
    WhileShown(&Form(), [&] {
        TypeWorkedExample();
        Click(Form().Btn1And2Add);
        // Changing particle 2 between the commands separates the two results: the earlier sum has
        // x = 1 + 0.5 = 1.5, the difference has x = 1 - 1 = 0.
        Type(Particle2(), {"1", "1", "1", "1", "1"});
        Click(Form().Btn1And2Sub);
        EXPECT_EQ(Texts(Result()), (QStringList{"0", "1", "2", "3", "4"}));
        EXPECT_EQ(CopiedText(), Listing({"0", "1", "2", "3", "4"}));
        Click(Form().BitBtn1);
        ASSERT_FALSE(Form().isVisible());
    });
    WhileShown(&Form(), [&] {
        EXPECT_EQ(Texts(Result()), (QStringList{"0", "1", "2", "3", "4"}));
        // Nothing is typed in this showing. The add works on the values the subtraction read, now
        // back in the edits: 1 + 1 = 2 up to 5 + 1 = 6.
        Click(Form().Btn1And2Add);
        EXPECT_EQ(CopiedText(), Listing({"2", "3", "4", "5", "6"}));
    });
}

// ---- errors ---------------------------------------------------------------------------

TEST_F(ParticleWindowTest, ReadsParticle1ThenParticle2ThenTheResultEachXYZTM) {
    // The result edits belong in the list although a command overwrites them: they are read as
    // well, after both particles and before anything is calculated.
    std::vector<TLabeledEdit*> edits;
    for (const ParticleEdits& particle : {Particle1(), Particle2(), Result()})
        edits.insert(edits.end(), particle.begin(), particle.end());
    QStringList reported;
    WhileShown(&Form(), [&] { reported = ReadingOrder(edits, Form().Btn1And2Add, boxes); });
    EXPECT_EQ(reported, (QStringList{"Edit1x", "Edit1y", "Edit1z", "Edit1t", "Edit1m", "Edit2x",
                                     "Edit2y", "Edit2z", "Edit2t", "Edit2m", "EditResultx",
                                     "EditResulty", "EditResultz", "EditResultt", "EditResultm"}));
}

// A failed command changes no edit; the values read before the bad text took their new
// numbers, which the next showing brings to light.
TEST_F(ParticleWindowTest, ABadTextStopsTheCommandWithTheValuesBeforeItRead) {
    WhileShown(&Form(), [&] {
        Type(Particle1(), {"1.0", "2.0", "3.0", "4.0", "5.0"});
        // Reading stops at the second text. By then particle 1 and the 6 are stored, while y to m
        // of particle 2 keep their zeros and the 11.0 in the result is not reached.
        Type(Particle2(), {"6.0", "abc", "8.0", "9.0", "10.0"});
        TypeInto(Form().EditResultx, "11.0");
        Click(Form().Btn1And2Add);
        ExpectErrorBox(boxes.Only(), QStringLiteral("'abc' is not a valid floating point value."));
        // The trailing ".0" makes a rewrite visible: had the failed command refreshed the edits,
        // they would read 1, 2, 3 and so on.
        EXPECT_EQ(Texts(Particle1()), (QStringList{"1.0", "2.0", "3.0", "4.0", "5.0"}));
        EXPECT_EQ(Texts(Particle2()), (QStringList{"6.0", "abc", "8.0", "9.0", "10.0"}));
        EXPECT_EQ(Texts(Result()), (QStringList{"11.0", "0", "0", "0", "0"}));
        Click(Form().BitBtn1);
        ASSERT_FALSE(Form().isVisible());
    });
    WhileShown(&Form(), [&] {
        EXPECT_EQ(Texts(Particle1()), (QStringList{"1", "2", "3", "4", "5"}));
        // The 6 was taken over and the rest was not. The result is zero because no sum was formed,
        // and the typed 11.0 is replaced by that stored zero.
        EXPECT_EQ(Texts(Particle2()), (QStringList{"6", "0", "0", "0", "0"}));
        EXPECT_EQ(Texts(Result()), kZeros);
    });
}

TEST_F(ParticleWindowTest, ABadTextInAResultEditStopsBothCommands) {
    WhileShown(&Form(), [&] {
        TypeWorkedExample();
        TypeInto(Form().EditResultz, "?");
        for (TBitBtn* button : {Form().Btn1And2Add, Form().Btn1And2Sub}) {
            SCOPED_TRACE(button->objectName().toStdString());
            // Each button must raise a box of its own, so the one from the round before is dropped
            // first.
            boxes.Clear();
            Click(button);
            ExpectErrorBox(boxes.Only(),
                           QStringLiteral("'?' is not a valid floating point value."));
            // Both particles were read without trouble by now, yet no sum or difference appears:
            // the bad text is met before the calculation.
            EXPECT_EQ(Texts(Result()), (QStringList{"0", "0", "?", "0", "0"}));
            EXPECT_EQ(Texts(Particle2()), (QStringList{"0.5", "0.5", "0.5", "0.5", "0.5"}));
        }
    });
}

// The texts are also what the edits must show after the failure, so the test compares them with
// the very strings it typed.
struct Overflow {
    const char* name;
    QStringList particle1;
    QStringList particle2;
    bool subtract;
    friend void PrintTo(const Overflow& row, std::ostream* out) { *out << row.name; }
};

class ParticleOverflowTest : public ParticleWindowTest,
                             public ::testing::WithParamInterface<Overflow> {};

TEST_P(ParticleOverflowTest, ShowsTheOverflowAndLeavesEveryEditAsTyped) {
    WhileShown(&Form(), [&] {
        Type(Particle1(), GetParam().particle1);
        Type(Particle2(), GetParam().particle2);
        // The row picks the command, since a sum and a difference overflow for different signs.
        Click(GetParam().subtract ? Form().Btn1And2Sub : Form().Btn1And2Add);
        EXPECT_EQ(Texts(Particle1()), GetParam().particle1);
        EXPECT_EQ(Texts(Particle2()), GetParam().particle2);
        // The result edits held the opening zeros when the command ran and must still show them,
        // whether the overflow came from reading a number or from calculating.
        EXPECT_EQ(Texts(Result()), kZeros);
    });
    ExpectErrorBox(boxes.Only(), QStringLiteral("Floating point overflow."));
}

// The largest double is about 1.8e308. The first row reaches 1e308 + 1e308 = 2e308, the second
// 1e308 - (-1e308) = 2e308, and the third fails while 1E400 is being read. Its "1.0" comes before
// the failing text and would turn into "1" if the edits were written back.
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
                         NameOfRow());

// ---- copy -----------------------------------------------------------------------------

TEST_F(ParticleWindowTest, CopyPutsTheSixLinesOfTheResultOnTheClipboardAndSaysSo) {
    WhileShown(&Form(), [&] {
        TypeWorkedExample();
        Click(Form().Btn1And2Add);
        Click(Form().BtnCopyResult);
    });
    const RecordedBox box = boxes.Only();
    EXPECT_EQ(box.text, QStringLiteral("结果字符串组已经成功地复制到剪切板！"));
    EXPECT_EQ(box.caption, QStringLiteral("系统操作成功提示"));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.owner, &Form());
    // The text is spelled out here instead of being built by Listing(), so the labels and line
    // ends that the other copy tests take from that helper are checked against a second source.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "名称：未命名\r\n"
                                                                  "x轴坐标（米）：1.5\r\n"
                                                                  "y轴坐标（米）：2.5\r\n"
                                                                  "z轴坐标（米）：3.5\r\n"
                                                                  "t轴坐标（秒）：4.5\r\n"
                                                                  "m质量（kg）：5.5\r\n");
}

TEST_F(ParticleWindowTest, CopyBeforeAnyCommandCopiesZeros) {
    // The stored result starts at zero, so copying works without a command having run and gives a
    // complete listing.
    WhileShown(&Form(), [&] { EXPECT_EQ(CopiedText(), Listing({"0", "0", "0", "0", "0"})); });
}

TEST_F(ParticleWindowTest, CopyListsTheStoredResultNotTextTypedIntoTheResultEdits) {
    WhileShown(&Form(), [&] {
        TypeWorkedExample();
        Click(Form().Btn1And2Add);
        // The nines are valid numbers, so only the copied text can tell whether the copy read the
        // edits or the stored sum.
        Type(Result(), {"9", "9", "9", "9", "9"});
        EXPECT_EQ(CopiedText(), Listing({"1.5", "2.5", "3.5", "4.5", "5.5"}));
        // Copying does not refresh the edits either: the typed nines stay, though the stored
        // values differ.
        EXPECT_EQ(Texts(Result()), (QStringList{"9", "9", "9", "9", "9"}));
    });
}

TEST_F(ParticleWindowTest, CopyAfterAFailedAddStillHoldsThePreviousResult) {
    WhileShown(&Form(), [&] {
        TypeWorkedExample();
        Click(Form().Btn1And2Add);
        // This number precedes the bad text and is therefore read. If the failed add had still
        // formed a sum, x would be 10 + 0.5 = 10.5 and not 1.5.
        TypeInto(Form().Edit1x, "10");
        TypeInto(Form().Edit2y, "abc");
        Click(Form().Btn1And2Add);
        // This check has to come before CopiedText(), which clears the recorded boxes.
        ExpectErrorBox(boxes.Only(), QStringLiteral("'abc' is not a valid floating point value."));
        EXPECT_EQ(Texts(Result()), (QStringList{"1.5", "2.5", "3.5", "4.5", "5.5"}));
        EXPECT_EQ(CopiedText(), Listing({"1.5", "2.5", "3.5", "4.5", "5.5"}));
    });
}

TEST_F(ParticleWindowTest, CopyWithoutAListSaysSoAndCopiesNothing) {
    WhileShown(&Form(), [&] {
        TypeWorkedExample();
        Click(Form().Btn1And2Add);
        // The known text shows whether the clipboard was touched: it must still be there after the
        // failed copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        // Armed for the one press only, because any other non-throwing new of a single object in
        // the program would fail as well.
        nothrowNewFails = true;
        Click(Form().BtnCopyResult);
        nothrowNewFails = false;
    });
    const RecordedBox box = boxes.Only();
    // The message differs from the one after a successful copy, and the box is marked critical, so
    // the user is not told that something was copied.
    EXPECT_EQ(box.text, QStringLiteral("不能创建结果字符串组指针！停止执行本功能。"));
    EXPECT_EQ(box.caption, QStringLiteral("系统错误提示"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "held before");
}

// ---- keyboard -------------------------------------------------------------------------

TEST_F(ParticleWindowTest, TabWalksTheColumnsInTheirOddOrderThenTheButtons) {
    WhileShown(&Form(), [&] {
        // Nineteen steps cover the other fourteen edits and the four buttons and end at the start.
        // The first column runs x, t, z, y, m, while the second and third run upwards from m to x.
        EXPECT_EQ(TabWalk(Form().Edit1x, 19),
                  (QStringList{"Edit1t", "Edit1z", "Edit1y", "Edit1m", "Edit2m", "Edit2t", "Edit2z",
                               "Edit2y", "Edit2x", "EditResultm", "EditResultt", "EditResultz",
                               "EditResulty", "EditResultx", "Btn1And2Add", "Btn1And2Sub",
                               "BtnCopyResult", "BitBtn1", "Edit1x"}));
    });
}

} // namespace
