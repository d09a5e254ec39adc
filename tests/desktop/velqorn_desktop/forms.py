"""The program's windows as a user reaches them: the main window's caption, and for every
form the menu route to it (access keys, and the menu and item as announced), its caption,
its frame and the button that closes it."""

from dataclasses import dataclass

MAIN_TITLE = "Velqorn数学物理计算工具2021"
MAIN_MEMO = "草稿区"
CLOSE = "关闭Close"


@dataclass(frozen=True)
class Form:
    name: str  # the form's name in the program, to name it in messages
    keys: tuple  # the access keys: the menu, then the item
    menu: str  # the top-level menu and the item, as the accessibility bus names them
    item: str
    caption: str
    sizeable: bool
    close_button: str

    def __str__(self):
        return f"{self.name} ({' '.join(self.keys)})"


CONE = Form("FrmCalcV", ("alt+m", "v"), "数学Math", "圆锥体的体积表面积等的计算V",
            "圆锥体体积表面积等的计算", False, CLOSE)
PARTICLES = Form("FrmCalc4DNums", ("alt+m", "4"), "数学Math", "4维数据点基本计算4D",
                 "4维参数质点的基本计算", False, CLOSE)
LATTICE = Form("FrmCalcCube", ("alt+p", "c"), "物理Phy", "立方体晶体的模拟计算Cube",
               "计算立方体晶体的数据", True, CLOSE)
TWO_BALLS = Form("Frm2Ball", ("alt+p", "1"), "物理Phy", "两球的一维碰撞运动1",
                 "2球的一维碰撞运动计算", False, CLOSE)
MOMENTUM = Form("FrmCalcMVEv", ("alt+p", "e"), "物理Phy", "物体速度质量动量动能的计算E",
                "质量、速度、动能和动量的计算", False, CLOSE)
ABOUT = Form("AboutBox", ("alt+h", "a"), "帮助Help", "关于本软件About", "关于本软件About",
             False, "关闭OK")

FORMS = (CONE, PARTICLES, LATTICE, TWO_BALLS, MOMENTUM, ABOUT)

FILE_MENU = "文件Files"
EXIT_ITEM = "退出本软件Exit"
HELP_MENU = "帮助Help"
HELP_ITEM = "帮助主题Content"
