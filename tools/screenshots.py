"""Takes the screenshots of docs/screenshots/ from the real program on a real desktop: a
private X server with a window manager, so each picture shows the window as a user sees it,
with its frame and title bar. Every form is opened from the menu by its access keys and
shows the result of one worked command.

    python3 tools/screenshots.py <program> <output folder>

(cmake --build <build> --target screenshots runs it with the program it built.)
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "desktop"))

from velqorn_desktop import examples  # noqa: E402
from velqorn_desktop.accessible import Accessibility  # noqa: E402
from velqorn_desktop.examples import EXAMPLES  # noqa: E402
from velqorn_desktop.forms import ABOUT, CONE, LATTICE, MOMENTUM, PARTICLES, TWO_BALLS  # noqa: E402
from velqorn_desktop.session import Session  # noqa: E402
from velqorn_desktop.waiting import scaled  # noqa: E402
from velqorn_desktop.x11 import X11Program  # noqa: E402

# A small screen, so that the maximized main window makes a picture of a sensible size.
SCREEN = (1024, 640)
FILE_NAMES = {CONE: "cone", PARTICLES: "particle4d", LATTICE: "lattice", TWO_BALLS: "two-ball",
              MOMENTUM: "momentum-energy", ABOUT: "about-box"}


def capture(session, frame):
    """The screen inside frame, as PNG data, once it has stopped changing (the program
    paints a moment after it has answered)."""
    area = f"{frame.width}x{frame.height}+{frame.x}+{frame.y}"
    previous = None
    deadline = time.monotonic() + scaled(10)
    while True:
        image = subprocess.run(["import", "-window", "root", "-crop", area, "+repage", "png:-"],
                               env=session.env, capture_output=True, check=True).stdout
        if image == previous or time.monotonic() > deadline:
            return image
        previous = image
        time.sleep(scaled(0.3))


def save(folder, name, image):
    path = os.path.join(folder, f"{name}.png")
    with open(path, "wb") as file:
        file.write(image)
    print(f"wrote {path}")


def main(program_path, folder):
    os.makedirs(folder, exist_ok=True)
    session = Session(screen=SCREEN)
    try:
        session.start_x11()
        program = X11Program(session, Accessibility(session.a11y_bus_address),
                             executable=program_path)
        # The pointer out of the way: no button shows a hover highlight.
        program.x.move_pointer(SCREEN[0] - 1, SCREEN[1] - 1)
        save(folder, "main-window", capture(session, program.x.frame(program.main)[0]))
        for example in EXAMPLES:
            opened = program.open_form(example.form)
            examples.run(opened.node, example)
            frame = program.x.frame(opened.window)[0]
            save(folder, FILE_NAMES[example.form], capture(session, frame))
            program.x.key("alt+F4")
            program.wait_gone(opened.window, str(example.form))
        program.x.key("alt+F4")
        code = program.program.exit_code()
        if code != 0:
            raise RuntimeError(f"the program ended with {code}")
    finally:
        leftovers = session.close()
        if leftovers:
            raise RuntimeError(f"processes left running: {leftovers}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: screenshots.py <program> <output folder>")
    main(sys.argv[1], sys.argv[2])
