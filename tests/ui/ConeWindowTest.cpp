// The cone dialog driven as a user drives it: typing into its edits, pressing its
// buttons, reading the edits back, and the boxes that errors bring up.

#include "cone/UFrmCaLcV.h"
#include "tests/ui/UiTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString kTitle = QStringLiteral("Velqorn数学物理计算工具2021");

using Edit = TLabeledEdit* TFrmCalcV::*;
using Button = TBitBtn* TFrmCalcV::*;

// The edits from top to bottom: R, Angle, H, V, S, SDi, S1.
const std::vector<Edit> kEdits = {
    &TFrmCalcV::EditYuanZhuiR,  &TFrmCalcV::EditYuanZhuiDiJiao, &TFrmCalcV::EditYuanZhuiH,
    &TFrmCalcV::EditYuanZhuiV,  &TFrmCalcV::EditYuanZhuiS,      &TFrmCalcV::EditYuanZhuiSDi,
    &TFrmCalcV::EditYuanZhuiS1,
};

// The six commands that compute. BtnClose is left out, as pressing it in a loop over the commands
// would hide the dialog.
const std::vector<Button> kCommandButtons = {
    &TFrmCalcV::BtnCalcV,  &TFrmCalcV::BitBtn2,          &TFrmCalcV::BtnCalcSDi,
    &TFrmCalcV::BtnCalcS1, &TFrmCalcV::BtnCalcYuanZhuiH, &TFrmCalcV::CalcYuanZhuiR,
};

// What the dialog shows when the program starts, in the order of kEdits.
const QStringList kStartTexts = {
    "1", "360", "1", "1.0471975511966", "7.58447559174816", "3.14159265358979", "4.44288293815837"};

// Gives each test a freshly started program with the cone dialog open and a recorder in place of
// the message boxes. Tests name edits and buttons by member pointer, so one table row can say
// which widget it means before any window exists. The start values fit together: with R = 1, H = 1
// and the full 360 degrees, V is pi/3, SDi is pi, S1 is pi times the square root of 2, and S is
// SDi + S1.
class ConeWindowTest : public ProgramTest {
protected:
    void SetUp() override {
        // Must come first: it starts the program, and only then is FrmCalcV read.
        ProgramTest::SetUp();
        window = FrmCalcV;
        window->show();
    }

    TLabeledEdit* The(Edit edit) const { return window->*edit; }
    TBitBtn* The(Button button) const { return window->*button; }

    // A snapshot in the order of kEdits, which is also the order of each expected list: R, Angle,
    // H, V, S, SDi, S1. Comparing all seven also catches a command that changes an edit it should
    // leave alone.
    QStringList Texts() const {
        QStringList texts;
        for (Edit edit : kEdits)
            texts << The(edit)->text();
        return texts;
    }

    // Types in list order, so a later entry for the same edit replaces an earlier one; AsTyped
    // follows the same rule.
    void Type(const std::vector<std::pair<Edit, QString>>& typed) const {
        for (const auto& [edit, text] : typed)
            TypeInto(The(edit), text);
    }

    // kStartTexts with the typed texts in their places: what the edits hold after typing.
    static QStringList AsTyped(const std::vector<std::pair<Edit, QString>>& typed) {
        // Starts from the texts of a fresh dialog, so the result holds only while no command has
        // rewritten the edits. Typing "-0" into H, for instance, changes just the third entry.
        QStringList texts = kStartTexts;
        for (const auto& [edit, text] : typed)
            for (std::size_t i = 0; i < kEdits.size(); ++i)
                if (kEdits[i] == edit)
                    texts[static_cast<qsizetype>(i)] = text;
        return texts;
    }

    // Closes the dialog and shows it again modally, as the menu does; whileOpen runs
    // inside it.
    void Reopen(const std::function<void()>& whileOpen) const {
        Click(window->BtnClose);
        // A fatal check ends only this function, not the test that called it. ShowModal is thus
        // not reached with the dialog still on screen.
        ASSERT_FALSE(window->isVisible());
        EXPECT_TRUE(RunModal([this] { window->ShowModal(); }, whileOpen));
    }

    // Borrowed from the program's global pointer; the fixture does not delete it, and it is of no
    // use after TearDown has shut the program down.
    TFrmCalcV* window = nullptr;
};

// ---- layout ---------------------------------------------------------------------------

TEST_F(ConeWindowTest, IsADialogWithOnePageHoldingTheGroupAndTheCloseButtonBelow) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("圆锥体体积表面积等的计算"));
    EXPECT_EQ(window->size(), QSize(437, 449));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);

    EXPECT_EQ(window->PageControl1->parentWidget(), window);
    EXPECT_EQ(window->PageControl1->geometry(), QRect(0, 0, 433, 417));
    // Fatal, because the checks that follow are about page 0.
    ASSERT_EQ(window->PageControl1->count(), 1);
    EXPECT_EQ(window->PageControl1->widget(0), window->TabYuanZhui);
    EXPECT_EQ(window->PageControl1->currentWidget(), window->TabYuanZhui);
    EXPECT_EQ(window->PageControl1->tabText(0), QStringLiteral("计算类似圆锥的物体"));
    EXPECT_EQ(window->TabYuanZhui->objectName(), QStringLiteral("TabYuanZhui"));

    EXPECT_EQ(window->GroupBox1->parentWidget(), window->TabYuanZhui);
    EXPECT_EQ(window->GroupBox1->geometry(), QRect(0, 0, 417, 321));
    EXPECT_EQ(window->GroupBox1->title(), QStringLiteral("计算区"));

    EXPECT_EQ(window->BtnClose->parentWidget(), window);
    // The page control ends at y = 417, so the button starts 7 pixels below it, and 424 + 25 gives
    // the window's height of 449.
    EXPECT_EQ(window->BtnClose->geometry(), QRect(168, 424, 97, 25));
    EXPECT_EQ(window->BtnClose->text(), QStringLiteral("关闭&Close"));
    EXPECT_FALSE(window->BtnClose->icon().isNull());
}

TEST_F(ConeWindowTest, EditsStandInTheLeftColumnWithTheirLabelsThreePixelsAbove) {
    struct Row {
        Edit edit;
        const char* name;
        QPoint place;
        const char* label;
    };
    const std::vector<Row> rows = {
        {&TFrmCalcV::EditYuanZhuiR, "EditYuanZhuiR", {8, 32}, "类似圆锥的底面的半径R："},
        {&TFrmCalcV::EditYuanZhuiDiJiao,
         "EditYuanZhuiDiJiao",
         {8, 72},
         "圆锥底面面积的有效覆盖角度（角度）Angle："},
        {&TFrmCalcV::EditYuanZhuiH, "EditYuanZhuiH", {8, 112}, "圆锥的高H："},
        {&TFrmCalcV::EditYuanZhuiV, "EditYuanZhuiV", {8, 160}, "圆锥的体积V（包括有效底面角度）："},
        {&TFrmCalcV::EditYuanZhuiS, "EditYuanZhuiS", {8, 200}, "圆锥的表面积S："},
        {&TFrmCalcV::EditYuanZhuiSDi, "EditYuanZhuiSDi", {8, 240}, "圆锥的底面积SDi："},
        {&TFrmCalcV::EditYuanZhuiS1, "EditYuanZhuiS1", {8, 280}, "圆锥的侧面积S1："},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TLabeledEdit* edit = The(row.edit);
        // The object names matter beyond this check: the reading-order test finds edits by name,
        // and the Tab test records names.
        EXPECT_EQ(edit->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(edit->parentWidget(), window->GroupBox1);
        EXPECT_EQ(edit->geometry(), QRect(row.place, QSize(249, 20)));
        const QLabel* label = edit->EditLabel();
        EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
        EXPECT_EQ(label->x(), edit->x());
        // bottom() is the last row inside the label, so + 1 gives the first row below it and + 3
        // the gap. For the R edit at y = 32 the label's bottom() is therefore 28.
        EXPECT_EQ(label->geometry().bottom() + 1 + 3, edit->y());
    }
}

// The buttons for R, H, V and S1 share the y of their edits; those for S and SDi sit 8 pixels
// higher (192 against 200, 232 against 240). The edits end at x = 257 and the buttons start at
// 264, so the columns do not touch.
TEST_F(ConeWindowTest, CommandButtonsStandInTheRightColumnBesideWhatTheyCompute) {
    struct Row {
        Button button;
        const char* name;
        QPoint place;
        const char* caption;
    };
    const std::vector<Row> rows = {
        {&TFrmCalcV::CalcYuanZhuiR, "CalcYuanZhuiR", {264, 32}, "用V、H计算R"},
        {&TFrmCalcV::BtnCalcYuanZhuiH, "BtnCalcYuanZhuiH", {264, 112}, "用V、R计算H"},
        {&TFrmCalcV::BtnCalcV, "BtnCalcV", {264, 160}, "用R、Angle、H计算V"},
        {&TFrmCalcV::BitBtn2, "BitBtn2", {264, 192}, "用R、Angle、H计算S"},
        {&TFrmCalcV::BtnCalcSDi, "BtnCalcSDi", {264, 232}, "用R、Angle计算SDi"},
        {&TFrmCalcV::BtnCalcS1, "BtnCalcS1", {264, 280}, "用R、H计算S1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TBitBtn* button = The(row.button);
        EXPECT_EQ(button->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(button->parentWidget(), window->GroupBox1);
        EXPECT_EQ(button->geometry(), QRect(row.place, QSize(145, 25)));
        EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
        EXPECT_TRUE(button->icon().isNull());
    }
}

// ---- the start and the worked examples -----------------------------------------------

TEST_F(ConeWindowTest, OpensShowingTheStartValuesNotTheFormTexts) {
    EXPECT_EQ(Texts(), kStartTexts);
}

// The presses build on each other, since nothing is reset between them. V is shown as
// 1.0471975511966, which is pi/3 rounded to 15 significant digits, yet the radius and height
// computed back from that text must still show as 1. A small drift in any command would appear in
// the next comparison.
TEST_F(ConeWindowTest, OnTheStartValuesEveryCommandLeavesEveryTextAsItWas) {
    for (Button button : kCommandButtons) {
        SCOPED_TRACE(The(button)->objectName().toStdString());
        Click(The(button));
        EXPECT_EQ(Texts(), kStartTexts);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

struct Example {
    // Becomes part of the test's name, so it must be unique in its table and hold letters and
    // digits only.
    const char* name;
    std::vector<std::pair<Edit, QString>> typed;
    Button button;
    // Covers all seven edits, not just the result, so a row also pins what its command leaves
    // alone.
    QStringList shown; // R, Angle, H, V, S, SDi, S1
    // GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
    friend void PrintTo(const Example& row, std::ostream* out) { *out << row.name; }
};

class ConeExampleTest : public ConeWindowTest, public ::testing::WithParamInterface<Example> {};

TEST_P(ConeExampleTest, ShowsTheCommandsResultsAndEveryOtherValueAgain) {
    Type(GetParam().typed);
    Click(The(GetParam().button));
    // Checked before the texts, since a box would mean that the command had stopped and the texts
    // below were just the typed ones.
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Texts(), GetParam().shown);
}

// With R = 3 and H = 4 the slant is 5, so S1 is 15 pi = 47.12, S is 24 pi = 75.40, V is 12 pi =
// 37.70 and SDi is 9 pi = 28.27. The surface command also writes S1 and the volume command also
// writes SDi, but the surface command leaves SDi at its old 3.14. For R = -1 the surface is pi * R
// * (R + slant) = -pi * 0.4142 = -1.30. The angle scales V and SDi only: 180 halves them and 720
// doubles them.
INSTANTIATE_TEST_SUITE_P(
    Cone, ConeExampleTest,
    ::testing::Values(Example{"SurfaceOfRadius3Height4",
                              {{&TFrmCalcV::EditYuanZhuiR, "3"}, {&TFrmCalcV::EditYuanZhuiH, "4"}},
                              &TFrmCalcV::BitBtn2,
                              {"3", "360", "4", "1.0471975511966", "75.398223686155",
                               "3.14159265358979", "47.1238898038469"}},
                      Example{"LateralAreaLeavesTheSurfaceAlone",
                              {{&TFrmCalcV::EditYuanZhuiR, "3"}, {&TFrmCalcV::EditYuanZhuiH, "4"}},
                              &TFrmCalcV::BtnCalcS1,
                              {"3", "360", "4", "1.0471975511966", "7.58447559174816",
                               "3.14159265358979", "47.1238898038469"}},
                      Example{"VolumeOfRadius3Height4",
                              {{&TFrmCalcV::EditYuanZhuiR, "3"}, {&TFrmCalcV::EditYuanZhuiH, "4"}},
                              &TFrmCalcV::BtnCalcV,
                              {"3", "360", "4", "37.6991118430775", "7.58447559174816",
                               "28.2743338823081", "4.44288293815837"}},
                      Example{"VolumeOfAHalfCone",
                              {{&TFrmCalcV::EditYuanZhuiDiJiao, "180"}},
                              &TFrmCalcV::BtnCalcV,
                              {"1", "180", "1", "0.523598775598299", "7.58447559174816",
                               "1.5707963267949", "4.44288293815837"}},
                      Example{"AngleAbove360IsUsedAsItIs",
                              {{&TFrmCalcV::EditYuanZhuiDiJiao, "720"}},
                              &TFrmCalcV::BtnCalcV,
                              {"1", "720", "1", "2.0943951023932", "7.58447559174816",
                               "6.28318530717959", "4.44288293815837"}},
                      Example{"BaseAreaLeavesTheVolumeAlone",
                              {{&TFrmCalcV::EditYuanZhuiR, "2"}},
                              &TFrmCalcV::BtnCalcSDi,
                              {"2", "360", "1", "1.0471975511966", "7.58447559174816",
                               "12.5663706143592", "4.44288293815837"}},
                      Example{"SurfaceIgnoresTheAngle",
                              {{&TFrmCalcV::EditYuanZhuiDiJiao, "180"}},
                              &TFrmCalcV::BitBtn2,
                              {"1", "180", "1", "1.0471975511966", "7.58447559174816",
                               "3.14159265358979", "4.44288293815837"}},
                      Example{"SurfaceOfANegativeRadius",
                              {{&TFrmCalcV::EditYuanZhuiR, "-1"}},
                              &TFrmCalcV::BitBtn2,
                              {"-1", "360", "1", "1.0471975511966", "-1.30129028456857",
                               "3.14159265358979", "-4.44288293815837"}},
                      Example{"HeightIgnoresTheAngle",
                              {{&TFrmCalcV::EditYuanZhuiDiJiao, "180"},
                               {&TFrmCalcV::EditYuanZhuiV, "0.523598775598299"}},
                              &TFrmCalcV::BtnCalcYuanZhuiH,
                              {"1", "180", "0.5", "0.523598775598299", "7.58447559174816",
                               "3.14159265358979", "4.44288293815837"}},
                      Example{"RadiusOfAHalfConesVolume",
                              {{&TFrmCalcV::EditYuanZhuiV, "0.523598775598299"}},
                              &TFrmCalcV::CalcYuanZhuiR,
                              {"0.707106781186548", "360", "1", "0.523598775598299",
                               "7.58447559174816", "3.14159265358979", "4.44288293815837"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The volume of a half cone read back by the height command gives half the height: the
// height command counts the full circle whatever the angle.
TEST_F(ConeWindowTest, HalfConeVolumeThenHeightGivesHalfTheHeight) {
    TypeInto(window->EditYuanZhuiDiJiao, "180");
    Click(window->BtnCalcV);
    EXPECT_EQ(window->EditYuanZhuiV->text(), QStringLiteral("0.523598775598299"));
    // Height is 3V / (pi * R * R). With V = pi/6 from the half circle and R = 1 that gives 0.5,
    // not the 1 the volume was computed from.
    Click(window->BtnCalcYuanZhuiH);
    EXPECT_EQ(window->EditYuanZhuiH->text(), QStringLiteral("0.5"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A command reads all seven edits and writes all seven back, so the typed form is lost even where
// the value is unused: " 7 " in S becomes 7 and "1e3" in S1 becomes 1000. The computed ones follow
// from R = 2.5: SDi is 6.25 pi = 19.63 and V is a third of that, 6.54.
TEST_F(ConeWindowTest, EveryEditComesBackInCanonicalFormAlsoThoseTheCommandDoesNotChange) {
    Type({{&TFrmCalcV::EditYuanZhuiR, "2.50"},
          {&TFrmCalcV::EditYuanZhuiDiJiao, "+360"},
          {&TFrmCalcV::EditYuanZhuiS, " 7 "},
          {&TFrmCalcV::EditYuanZhuiS1, "1e3"}});
    Click(window->BtnCalcV);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Texts(), (QStringList{"2.5", "360", "1", "6.54498469497874", "7", "19.6349540849362",
                                    "1000"}));
}

// ---- errors ---------------------------------------------------------------------------

struct BadText {
    const char* name;
    Edit edit;
    QString text;
    Button button; // a command that does not use the edit's value
    friend void PrintTo(const BadText& row, std::ostream* out) { *out << row.name; }
};

class ConeBadTextTest : public ConeWindowTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(ConeBadTextTest, StopsTheCommandAndLeavesEveryEditAsTyped) {
    // R and H are typed with a trailing ".0" on purpose. If the command wrote anything back before
    // it stopped, they would turn into "3" and "4" and the last check would fail. The bad text
    // comes third and must go into another edit than these two, or it would replace one of them.
    const std::vector<std::pair<Edit, QString>> typed = {{&TFrmCalcV::EditYuanZhuiR, "3.0"},
                                                         {&TFrmCalcV::EditYuanZhuiH, "4.0"},
                                                         {GetParam().edit, GetParam().text}};
    Type(typed);
    Click(The(GetParam().button));
    // Fails on a second box as well, so the command must stop at the first bad text.
    const RecordedBox box = boxes.Only();
    ExpectErrorBox(box, "'" + GetParam().text + "' is not a valid floating point value.");
    EXPECT_EQ(Texts(), AsTyped(typed));
}

// Each button works without the bad edit's value, so a box can come only from reading all edits up
// front. The full-width digits and the Chinese text reach the edit through the input method, and
// the empty text is quoted in the message as ''. A comma does not count as a decimal sign.
INSTANTIATE_TEST_SUITE_P(
    Cone, ConeBadTextTest,
    ::testing::Values(BadText{"LettersInS", &TFrmCalcV::EditYuanZhuiS, "abc", &TFrmCalcV::BtnCalcV},
                      BadText{"EmptySDi", &TFrmCalcV::EditYuanZhuiSDi, "", &TFrmCalcV::BitBtn2},
                      BadText{"FullWidthDigitsInS1", &TFrmCalcV::EditYuanZhuiS1, "１２",
                              &TFrmCalcV::CalcYuanZhuiR},
                      BadText{"CommaInV", &TFrmCalcV::EditYuanZhuiV, "1,5", &TFrmCalcV::BtnCalcSDi},
                      BadText{"ChineseInAngle", &TFrmCalcV::EditYuanZhuiDiJiao, "三百六十",
                              &TFrmCalcV::BtnCalcS1}),
    [](const auto& info) { return std::string(info.param.name); });

// With a bad text in every edit, each press reports the first edit in reading order;
// correcting that one moves the report to the next.
TEST_F(ConeWindowTest, ReadsTheEditsInTheOrderAngleHRSVS1SDi) {
    // Each bad text carries the name of its own edit, so the message itself tells which edit was
    // read first.
    for (Edit edit : kEdits)
        TypeInto(The(edit), "bad" + The(edit)->objectName());
    QStringList reported;
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        // Only() expects a single box, so the one from the previous press has to go first.
        boxes.Clear();
        Click(window->BtnCalcV);
        const QString text = boxes.Only().text;
        // The part between the first two quotes, less the three letters of "bad":
        // 'badEditYuanZhuiH' gives EditYuanZhuiH.
        const QString name = text.section('\'', 1, 1).mid(3);
        reported << name;
        // The name is empty or unknown if the message has another form. The loop then corrects
        // nothing, and the comparison at the end shows what was reported.
        if (QLineEdit* bad = window->findChild<QLineEdit*>(name))
            TypeInto(bad, "1");
    }
    // The order differs from the one on screen: Angle and H come before R, S before V, and S1
    // before SDi. It decides which message a user sees when several texts are bad.
    EXPECT_EQ(reported,
              (QStringList{"EditYuanZhuiDiJiao", "EditYuanZhuiH", "EditYuanZhuiR", "EditYuanZhuiS",
                           "EditYuanZhuiV", "EditYuanZhuiS1", "EditYuanZhuiSDi"}));
}

struct Fault {
    const char* name;
    std::vector<std::pair<Edit, QString>> typed;
    Button button;
    // The whole message. Unlike the one for a bad text it does not quote what was typed, because
    // the fault lies in the number or the calculation and not in the spelling.
    const char* message;
    friend void PrintTo(const Fault& row, std::ostream* out) { *out << row.name; }
};

class ConeFaultTest : public ConeWindowTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(ConeFaultTest, ShowsTheFaultAndLeavesEveryEditAsTyped) {
    Type(GetParam().typed);
    Click(The(GetParam().button));
    const RecordedBox box = boxes.Only();
    ExpectErrorBox(box, QString::fromLatin1(GetParam().message));
    // Forms such as "0.0", "2.50" and "-0" would come back changed if the command wrote any edit,
    // so this shows that a fault leaves the results unwritten.
    EXPECT_EQ(Texts(), AsTyped(GetParam().typed));
}

// The height divides by R squared: 2.5 over 0 is a division by zero, but 0 over 0 is an invalid
// operation. The radius divides by H, so "-0" faults there, before a square root is taken. 1E400
// is a well-formed number above the largest double, about 1.8E308, and faults while S is read,
// though the volume command does not use S. 1E200 can be read, but its square takes the volume to
// about 1E400.
INSTANTIATE_TEST_SUITE_P(
    Cone, ConeFaultTest,
    ::testing::Values(
        Fault{"HeightOverRadiusZero",
              {{&TFrmCalcV::EditYuanZhuiR, "0.0"}, {&TFrmCalcV::EditYuanZhuiV, "2.50"}},
              &TFrmCalcV::BtnCalcYuanZhuiH,
              "Floating point division by zero."},
        Fault{"HeightOfNothingOverRadiusZero",
              {{&TFrmCalcV::EditYuanZhuiR, "0.0"}, {&TFrmCalcV::EditYuanZhuiV, "0.00"}},
              &TFrmCalcV::BtnCalcYuanZhuiH,
              "Invalid floating point operation."},
        Fault{"RadiusOverHeightZero",
              {{&TFrmCalcV::EditYuanZhuiH, "-0"}},
              &TFrmCalcV::CalcYuanZhuiR,
              "Floating point division by zero."},
        Fault{"TypedNumberBeyondTheDoubleRange",
              {{&TFrmCalcV::EditYuanZhuiR, "2.50"}, {&TFrmCalcV::EditYuanZhuiS, "1E400"}},
              &TFrmCalcV::BtnCalcV,
              "Floating point overflow."},
        Fault{"VolumeBeyondTheDoubleRange",
              {{&TFrmCalcV::EditYuanZhuiR, "1E200"}},
              &TFrmCalcV::BtnCalcV,
              "Floating point overflow."}),
    [](const auto& info) { return std::string(info.param.name); });

// A negative square root is no error: its own box, then NAN in the R edit, which no
// command can read afterwards.
TEST_F(ConeWindowTest, RadiusOfOppositeSignsShowsNanWhichStopsEveryLaterCommand) {
    // The radius is the square root of 3V / (pi * H), here of about -0.95.
    Type({{&TFrmCalcV::EditYuanZhuiV, "1"}, {&TFrmCalcV::EditYuanZhuiH, "-1.0"}});
    Click(window->CalcYuanZhuiR);
    const RecordedBox sqrtBox = boxes.Only();
    EXPECT_EQ(sqrtBox.text, QStringLiteral("sqrt: DOMAIN error"));
    EXPECT_EQ(sqrtBox.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(sqrtBox.icon, QMessageBox::Critical);
    EXPECT_EQ(sqrtBox.owner, nullptr);
    // H was typed as "-1.0" and comes back as "-1", so the command ran to its end and wrote every
    // edit, unlike after a fault.
    const QStringList withNan = {
        "NAN", "360", "-1", "1", "7.58447559174816", "3.14159265358979", "4.44288293815837"};
    EXPECT_EQ(Texts(), withNan);

    // Angle and H are read without trouble, then R stops each command before it writes. The same
    // seven texts must therefore stand after every press, and one new box appears each time.
    for (Button button : kCommandButtons) {
        SCOPED_TRACE(The(button)->objectName().toStdString());
        boxes.Clear();
        Click(The(button));
        const RecordedBox box = boxes.Only();
        EXPECT_EQ(box.text, QStringLiteral("'NAN' is not a valid floating point value."));
        EXPECT_EQ(box.caption, kTitle);
        EXPECT_EQ(Texts(), withNan);
    }
}

TEST_F(ConeWindowTest, AfterAnErrorTheCorrectedTextLetsTheCommandRun) {
    TypeInto(window->EditYuanZhuiS, "abc");
    Click(window->BitBtn2);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    TypeInto(window->EditYuanZhuiS, "0");
    TypeInto(window->EditYuanZhuiR, "3");
    TypeInto(window->EditYuanZhuiH, "4");
    Click(window->BitBtn2);
    // The boxes are not cleared in between, so a count still at 1 means that the second press
    // raised none.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(window->EditYuanZhuiS->text(), QStringLiteral("75.398223686155"));
}

// ---- keyboard and reopening -----------------------------------------------------------

TEST_F(ConeWindowTest, TabWalksFromTheCloseButtonThroughThePageAndTheGroupInItsOrder) {
    // SetUp has already shown the dialog without a modal loop; it is hidden so that ShowModal can
    // open it and run one.
    window->hide();
    QStringList walked;
    const bool ran = RunModal(
        [this] { window->ShowModal(); },
        [&] {
            window->activateWindow();
            // Needed because focusWidget() gives null while no window of the program is active,
            // and the key clicks need a target. A failure leaves only this lambda; RunModal then
            // closes the dialog, and walked stays empty.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            // Starting on the last stop makes the first Tab wrap round to the page control, so the
            // list begins there.
            window->BtnClose->setFocus(Qt::TabFocusReason);
            // Fifteen steps make one full round: the page control, seven edits, six command
            // buttons and the close button, where the walk began.
            for (int i = 0; i < 15; ++i) {
                // Sent to whichever widget holds the focus now, as each Tab moves it; it is read
                // again afterwards to record where it went.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focus = QApplication::focusWidget();
                // The page control takes the focus on its tab bar.
                if (focus != nullptr && focus == window->PageControl1->tabBar())
                    focus = window->PageControl1;
                walked << (focus != nullptr ? focus->objectName() : QStringLiteral("<none>"));
            }
        });
    // If no modal loop ran, the walk did not take place and the comparison below would only
    // mislead.
    ASSERT_TRUE(ran);
    EXPECT_EQ(walked,
              (QStringList{"PageControl1", "EditYuanZhuiR", "EditYuanZhuiDiJiao", "EditYuanZhuiH",
                           "EditYuanZhuiV", "BtnCalcV", "EditYuanZhuiS", "BitBtn2",
                           "EditYuanZhuiSDi", "EditYuanZhuiS1", "BtnCalcYuanZhuiH", "CalcYuanZhuiR",
                           "BtnCalcSDi", "BtnCalcS1", "BtnClose"}));
}

TEST_F(ConeWindowTest, ReopensExactlyAsLeftWithResultsAndTextsNeverUsed) {
    TypeInto(window->EditYuanZhuiR, "3");
    TypeInto(window->EditYuanZhuiH, "4");
    Click(window->BitBtn2);
    // From here on no command runs, so "2.50" and "abc" stay as typed. Had closing or reopening
    // read the edits, the first would turn into "2.5" or the second would bring up an error box.
    TypeInto(window->EditYuanZhuiR, "2.50");
    TypeInto(window->EditYuanZhuiSDi, "abc");
    // Mixes the results of the surface command (S and S1 for R = 3, H = 4) with an R that no
    // longer matches them; the dialog must not recompute or reset either.
    const QStringList left = Texts();
    Reopen([&] {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Texts(), left);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
