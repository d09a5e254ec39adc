"""The reading of the Wayland client library's protocol log, on the layouts of the releases
the program runs on. Needs no display."""

import unittest

from velqorn_desktop import wayland

# The same requests as two releases of the client library log them: a main window, a dialog
# owned by it, shown twice (each showing is a new xdg_toplevel), and an unrelated event.
LAYOUTS = {
    "libwayland 1.21 (Debian 12)": """
[1234567.001]  -> xdg_surface@14.get_toplevel(new id xdg_toplevel@15)
[1234567.002]  -> xdg_toplevel@15.set_title("Velqorn数学物理计算工具")
[1234567.003] xdg_toplevel@15.configure(0, 0, array[0])
[1234567.004]  -> xdg_surface@21.get_toplevel(new id xdg_toplevel@22)
[1234567.005]  -> xdg_toplevel@22.set_parent(xdg_toplevel@15)
[1234567.006]  -> xdg_toplevel@22.set_title("圆锥体(扇形)的体积表面积等的计算")
[1234567.007]  -> xdg_toplevel@22.destroy()
[1234567.008]  -> xdg_surface@21.get_toplevel(new id xdg_toplevel@22)
[1234567.009]  -> xdg_toplevel@22.set_parent(nil)
""",
    "libwayland 1.23 (Debian 13)": """
[1234567.001] {Default Queue}  -> xdg_surface#14.get_toplevel(new id xdg_toplevel#15)
[1234567.002] {Default Queue}  -> xdg_toplevel#15.set_title("Velqorn数学物理计算工具")
[1234567.003] {Display Queue} xdg_toplevel#15.configure(0, 0, array[0])
[1234567.004] {Default Queue}  -> xdg_surface#21.get_toplevel(new id xdg_toplevel#22)
[1234567.005] {Default Queue}  -> xdg_toplevel#22.set_parent(xdg_toplevel#15)
[1234567.006] {Default Queue}  -> xdg_toplevel#22.set_title("圆锥体(扇形)的体积表面积等的计算")
[1234567.007] {Default Queue}  -> xdg_toplevel#22.destroy()
[1234567.008] {Default Queue}  -> xdg_surface#21.get_toplevel(new id xdg_toplevel#22)
[1234567.009] {Default Queue}  -> xdg_toplevel#22.set_parent(nil)
""",
}


class ProtocolLog(unittest.TestCase):
    def test_each_layout_gives_the_toplevels_with_their_titles_and_parents(self):
        for layout, log in LAYOUTS.items():
            with self.subTest(layout=layout):
                made = wayland.toplevels(log)
                self.assertEqual([(t.id, t.title) for t in made],
                                 [(15, "Velqorn数学物理计算工具"),
                                  (22, "圆锥体(扇形)的体积表面积等的计算"), (22, None)])
                main, dialog, again = made
                self.assertIsNone(main.parent)
                self.assertIs(dialog.parent, main)
                self.assertIsNone(again.parent, "set_parent(nil) leaves no parent")


if __name__ == "__main__":
    unittest.main()
