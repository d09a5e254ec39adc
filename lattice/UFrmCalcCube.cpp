#include "lattice/UFrmCalcCube.h"

#include "lattice/LatticeReport.h"

#include "platform/FormBuilder.h"
#include "shell/binding/Command.h"
#include "shell/binding/MemoLines.h"

TFrmCalcCube* FrmCalcCube = nullptr;

TFrmCalcCube::TFrmCalcCube(QWidget* parent) : TForm(parent) {
    setObjectName(QLatin1String(kLatticeForm));
    setWindowTitle(QStringLiteral("计算立方体晶体的数据"));
    SetSizeableBorder(565, 453); // the outer 573 x 480 less a sizeable frame and title bar

    BtnClose = NewCloseButton(this, "BtnClose", {240, 424, 97, 25}, QStringLiteral("关闭&Close"));
    GrpValues = NewGroupBox(this, "GrpValues", {0, 0, 561, 417}, QStringLiteral("计算数据区"));
    EditA = NewLabeledEdit(GrpValues, "EditA", {8, 40, 177, 20},
                           QStringLiteral("晶体轴a的长度（米）："), QStringLiteral("1E-3"));
    EditC = NewLabeledEdit(GrpValues, "EditC", {8, 120, 177, 20},
                           QStringLiteral("晶体轴c的长度（米）："), QStringLiteral("1E-3"));
    EditB = NewLabeledEdit(GrpValues, "EditB", {8, 80, 177, 20},
                           QStringLiteral("晶体轴b的长度（米）："), QStringLiteral("1E-3"));
    EditM = NewLabeledEdit(GrpValues, "EditM", {8, 160, 177, 20},
                           QStringLiteral("晶体晶格点质点质量（kg）："), QStringLiteral("1E-8"));
    Memo = NewMemo(GrpValues, "Memo", {200, 40, 353, 369}, QStringLiteral("就绪\n"));
    BtnCalc = NewBitBtn(GrpValues, "BtnCalc", {8, 328, 177, 25}, QStringLiteral("计算晶格数据>>"));
    ChkAutoClear = NewCheckBox(GrpValues, kLatticeAutoClearCheck, {8, 392, 177, 17},
                               QStringLiteral("每次显示前清空显示区"), true);
    ImgCy = NewImage(GrpValues, "ImgCy", {8, 192, 177, 121},
                     QStringLiteral(":/images/lattice-cell.png"));
    ImgCy->SetLineArt(true); // its black lines would vanish on a dark palette
    // What a screen reader announces besides the group title.
    Memo->setAccessibleName(QStringLiteral("显示区"));
    ImgCy->setAccessibleName(QStringLiteral("立方体晶体的晶轴a、b、c"));
    ImgCy->setAccessibleDescription(
        QStringLiteral("立方体的透视图：晶体轴a是横向的上棱，b是伸向深处的上棱，c是右侧的竖直棱"));

    SetTabOrder({BtnClose, EditA, EditC, EditB, EditM, Memo, BtnCalc, ChkAutoClear});
    ConnectCommand(BtnCalc, &QPushButton::clicked, this, &TFrmCalcCube::BtnCalcClick);

    Fields.Show(); // the model's defaults replace the texts above
}

void TFrmCalcCube::BtnCalcClick() {
    Fields.Calculate([this](TCubeLattice& lattice) { AppendReport(lattice); });
}

void TFrmCalcCube::AppendReport(TCubeLattice& lattice) {
    TMemoLines lines(*Memo);
    CommandOf(kLatticeCommands, "BtnCalc")(lattice, lines, ChkAutoClear->isChecked());
}
