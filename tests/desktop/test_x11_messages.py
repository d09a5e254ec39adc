"""Message boxes on an X11 desktop: their captions as the window manager shows them, whole,
their texts as a screen reader reads them, and the dialog they leave behind."""

import unittest
from dataclasses import dataclass, field

import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402 (after the versions are chosen)

from velqorn_desktop import accessible as at
from velqorn_desktop.forms import CONE, MAIN_TITLE, PARTICLES
from velqorn_desktop.examples import edit_texts
from velqorn_desktop.testing import Checks, X11TestCase

CONE_H = "圆锥的高H："
CONE_V = "圆锥的体积V（包括有效底面角度）："
CONE_R = "类似圆锥的底面的半径R："
# The window manager's title font (tests/desktop/openbox-rc.xml), taken bold to be sure.
TITLE_FONT = "sans Bold 9"
# What a title bar holds beside the caption (openbox's layout "NLIMC"): the icon and up to
# three buttons, each a square as high as the bar, each with its padding.
TITLE_BAR_ITEMS = 4
TITLE_BAR_PADDING = 4


@dataclass(frozen=True)
class Box:
    name: str
    form: object
    typed: dict  # edit texts set before the press
    button: str
    caption: str
    text: str
    # The edits the command rewrites; every other edit keeps its text.
    changed: dict = field(default_factory=dict)

    def __str__(self):
        return self.name


BOXES = [
    Box("the error box of a text that is not a number", CONE, {CONE_H: "abc"},
        "用R、Angle、H计算V", MAIN_TITLE, "'abc' is not a valid floating point value."),
    Box("the particle copy's success box", PARTICLES, {}, "复制结果质点到剪切板",
        "系统操作成功提示", "结果字符串组已经成功地复制到剪切板！"),
    # The square root of a negative number shows the math library's own box, captioned
    # with the executable's file name, and the command goes on with NaN.
    Box("the square root's domain error box", CONE, {CONE_V: "1", CONE_H: "-1"}, "用V、H计算R",
        "velqorn", "sqrt: DOMAIN error", changed={CONE_R: "NAN"}),
    # The shortest texts: their boxes are narrower than the caption unless made wider.
    Box("the error box of a division by zero", CONE, {CONE_R: "1", CONE_V: "1", CONE_H: "-0"},
        "用V、H计算R", MAIN_TITLE, "Floating point division by zero."),
    Box("the error box of an overflow", CONE, {CONE_R: "1E200"}, "用R、Angle、H计算V",
        MAIN_TITLE, "Floating point overflow."),
]


def caption_width(caption):
    """The caption's width in pixels, written in the window manager's title font."""
    layout = Pango.Layout.new(PangoCairo.FontMap.get_default().create_context())
    layout.set_font_description(Pango.FontDescription.from_string(TITLE_FONT))
    layout.set_text(caption, -1)
    return layout.get_pixel_size()[0]


class MessageBoxesOnX11(X11TestCase):
    shared_program = True

    def test_each_box_shows_its_caption_and_text_and_the_dialog_goes_on(self):
        for box in BOXES:
            with self.case(self.program, box=str(box)):
                opened = self.program.open_form(box.form)
                at.set_texts(opened.node, box.typed)
                before = edit_texts(opened.node)
                at.press(at.find(opened.node, at.BUTTON, box.button))
                shown = self.program.box([self.program.main, opened.window], box.caption)
                with Checks(f"{box}, window 0x{shown.window:x}") as check:
                    check.equal("_NET_WM_NAME", self.x.title(shown.window), box.caption)
                    frame, (border, right, top, _) = self.x.frame(shown.window)
                    bar = top - border
                    needed = (caption_width(box.caption) + border + right
                              + TITLE_BAR_ITEMS * (bar + TITLE_BAR_PADDING) + TITLE_BAR_PADDING)
                    check.true(frame.width >= needed,
                               f"the frame is {frame.width} px wide; the title bar needs "
                               f"{needed} to show the caption \"{box.caption}\" whole")
                    texts = [at.name(n) for n in at.descendants(shown.node)
                             if at.role(n) == at.LABEL]
                    check.true(box.text in texts,
                               f"the box reads {texts}, not \"{box.text}\"")
                # OK has the focus: Return closes the box, and the dialog is active again.
                self.x.key("Return")
                self.program.wait_gone(shown.window, f"{box} after Return")
                self.program.wait_active(opened.window, f"{box.form} after {box}")
                expected = dict(before, **box.changed)
                with Checks(f"{box.form} after {box}") as check:
                    check.equal("the edits", edit_texts(opened.node), expected)


if __name__ == "__main__":
    unittest.main()
