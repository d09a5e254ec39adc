// The floor of the start-up measurement: the program's main window alone, as plain Qt.
// The same menu titles and items, memo, status-bar texts, font and "宋体" substitution,
// shown maximized; no dialogs and no icon. What the calculator spends beyond this program
// on its way to the first paint is the cost of its dialogs, icon and layers.

#include "shell/forms/ProductFacts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString songTi = QStringLiteral("宋体");
    QFont::insertSubstitutions(songTi, {QStringLiteral("AR PL UMing CN"),
                                        QStringLiteral("Noto Serif CJK SC"),
                                        QStringLiteral("Noto Sans CJK SC")});
    QFont font(songTi);
    font.setPixelSize(12);

    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(Product::kTitle));
    window.setFont(font);
    window.resize(928, 480);

    auto* statusBar = new QStatusBar(&window);
    statusBar->setSizeGripEnabled(false);
    statusBar->setFixedHeight(19);
    auto* ready = new QLabel(QStringLiteral("就绪"), statusBar);
    ready->setFixedWidth(50);
    statusBar->addWidget(ready);
    statusBar->addWidget(new QLabel(QString::fromUtf8(Product::kRightsNotice), statusBar), 1);
    window.setStatusBar(statusBar);

    auto* menuBar = new QMenuBar(&window);
    window.setMenuBar(menuBar);
    auto* memo = new QPlainTextEdit(&window);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setPlainText(QStringLiteral("就绪..."));
    window.setCentralWidget(memo);

    QMenu* files = menuBar->addMenu(QStringLiteral("文件&Files"));
    files->addAction(QStringLiteral("退出本软件&Exit"), &window, &QWidget::close);
    QMenu* math = menuBar->addMenu(QStringLiteral("数学&Math"));
    math->addAction(QStringLiteral("圆锥体的体积表面积等的计算&V"));
    math->addAction(QStringLiteral("4维数据点基本计算&4D"));
    QMenu* physics = menuBar->addMenu(QStringLiteral("物理&Phy"));
    physics->addAction(QStringLiteral("立方体晶体的模拟计算&Cube"));
    physics->addAction(QStringLiteral("两球的一维碰撞运动&1"));
    physics->addAction(QStringLiteral("物体速度质量动量动能的计算&E"));
    QMenu* help = menuBar->addMenu(QStringLiteral("帮助&Help"));
    help->addAction(QStringLiteral("帮助主题&Content"));
    help->addSeparator();
    help->addAction(QStringLiteral("关于本软件&About"));

    window.showMaximized();
    return QApplication::exec();
}
