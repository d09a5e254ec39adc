"""Where the program's forms appear on an X11 desktop with a window manager: each one's
frame, title bar included, centred in the work area, at the first opening as at every
later one."""

import unittest

from velqorn_desktop.forms import FORMS
from velqorn_desktop.testing import X11TestCase
from velqorn_desktop.waiting import wait_for
from velqorn_desktop.xwindows import hex_window


class CentringOnX11(X11TestCase):
    """Where a form appears: its frame, title bar included, centred in the work area, the
    same at the first opening of a run of the program as at every later one."""

    def test_every_form_is_centred_frame_and_all_at_its_first_and_later_openings(self):
        program = self.start_program()
        area = program.x.work_area()
        for opening in ("first", "second"):
            for form in FORMS:
                with self.case(program, form=str(form), opening=opening):
                    window = program.open_form(form).window

                    def off_centre():
                        frame, _ = program.x.frame(window)
                        return (frame, frame.centre[0] - area.centre[0],
                                frame.centre[1] - area.centre[1])

                    def describe():
                        frame, dx, dy = off_centre()
                        return (f"frame {frame}, off the centre of the work area {area} by "
                                f"{dx:+g}, {dy:+g}")

                    # The window manager frames a window a moment after it is active; a
                    # form placed wrongly never gets there.
                    wait_for(lambda: all(abs(d) <= 1 for d in off_centre()[1:]),
                             f"{form} ({hex_window(window)}) centred within 1 px", timeout=3,
                             seen=describe)
                    program.x.key("alt+F4")
                    program.wait_gone(window, str(form))



if __name__ == "__main__":
    unittest.main()
