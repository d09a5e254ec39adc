"""One worked command for every form: the texts a user types, the button pressed, and what
the form then shows. The desktop tests run them; the screenshots show their results."""

from dataclasses import dataclass, field

from velqorn_desktop import accessible as at
from velqorn_desktop.forms import ABOUT, CONE, LATTICE, MOMENTUM, PARTICLES, TWO_BALLS
from velqorn_desktop.waiting import wait_for


@dataclass(frozen=True)
class Example:
    form: object
    typed: dict
    button: str  # None: the form has no command
    shown: dict = field(default_factory=dict)  # edit texts after the command
    report: tuple = ()  # (memo, number of lines, {line index: text}) after the command


PARTICLE_INPUTS = {
    **{f"质点1{label}": value for label, value in
       zip(("坐标x", "坐标y", "坐标z", "时间坐标t", "质量m"), ("1", "2", "3", "4", "5"))},
    **{f"质点2{label}": "0.5" for label in ("坐标x", "坐标y", "坐标z", "时间坐标t", "质量m")},
}

EXAMPLES = [
    Example(CONE, {"类似圆锥的底面的半径R：": "2"}, "用R、Angle、H计算V",
            shown={"圆锥的体积V（包括有效底面角度）：": "4.18879020478639"}),
    Example(PARTICLES, PARTICLE_INPUTS, "质点1和质点2相加",
            shown={"结果质点坐标x": "1.5", "结果质点坐标y": "2.5", "结果质点坐标z": "3.5",
                   "结果质点时间坐标t": "4.5", "结果质点质量m": "5.5"}),
    Example(LATTICE, {"晶体轴a的长度（米）：": "2E-3"}, "计算晶格数据>>",
            shown={"晶体轴a的长度（米）：": "0.002"},
            report=("显示区", 73, {0: "a[0][0]=0,0,0,M=1E-8", 1: "a[0][1]=0.002,0,0,M=1E-8",
                                   8: "*****各节点之间的距离计算*******"})),
    Example(TWO_BALLS, {"第1个球的质量m1（kg）：": "1", "第2个球的质量m2（kg）：": "2",
                        "第一个球的初始速度v01(m/s)：": "0", "第2个球的初始速度v02(m/s)：": "-1"},
            "计算碰撞后1球和2球的速度",
            shown={"第1个球碰撞后速度v11（m/s）：": "-1.33333333333333",
                   "第2个球碰撞后速度v12（m/s）：": "-0.333333333333333"}),
    Example(MOMENTUM, {"质量m（kg）：": "2", "速度v（m/s）：": "3"},
            "根据质量m和速度v计算动量P/动能Ev",
            shown={"动量P（N*s）：": "6", "动能Ev（J）：": "9"}),
    Example(ABOUT, {}, None),
]


def edit_texts(node):
    """Every one-line edit of a window: {its name: its text}."""
    return {at.name(n): at.text(n) for n in at.descendants(node)
            if at.role(n) == at.EDIT and not at.has_state(n, at.MULTI_LINE)}


def run(dialog, example):
    """Types the example's texts over the accessibility bus, presses its button and waits
    until the edits show what they should."""
    if example.button is None:
        return
    at.set_texts(dialog, example.typed)
    at.press(at.find(dialog, at.BUTTON, example.button))

    def shown():
        texts = edit_texts(dialog)
        return {edit: texts.get(edit) for edit in example.shown}

    wait_for(lambda: shown() == example.shown, f"{example.form.name} to show {example.shown}",
             seen=shown)
