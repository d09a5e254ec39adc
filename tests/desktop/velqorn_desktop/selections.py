"""The X11 clipboard and primary selection as other programs leave them: emptied (no owner
at all, as after login or after the program that copied has ended) or owned by a program
that offers a text (xsel)."""

import os
import subprocess

from velqorn_desktop.waiting import wait_for

CLIPBOARD = "clipboard"
PRIMARY = "primary"


class Selections:
    def __init__(self, session):
        self.session = session
        self._owners = []

    def _xsel(self, *args):
        try:
            result = subprocess.run(["xsel", *args], env=self.session.env,
                                    capture_output=True, text=True, errors="replace",
                                    timeout=20)
        except subprocess.TimeoutExpired:
            # The owner of the selection did not answer.
            raise RuntimeError(f"xsel {' '.join(args)} got no answer in 20 s") from None
        if result.returncode != 0:
            raise RuntimeError(f"xsel {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def text(self, selection):
        return self._xsel("--output", f"--{selection}")

    def clear(self):
        """Empties the clipboard and the primary selection: no program owns them, and an
        owner that offered a text ends."""
        for selection in (CLIPBOARD, PRIMARY):
            self._xsel("--clear", f"--{selection}")
            wait_for(lambda: self.text(selection) == "", f"the {selection} to be empty",
                     seen=lambda: repr(self.text(selection)))
        for owner, _ in self._owners:
            owner.wait(timeout=20)
        self._owners.clear()

    def _end_owners(self, selection):
        """Takes the selection from the xsel that offered a text on it before, and waits
        until that xsel has ended. An owner on its way out answers no request: one that
        reached it just before it lost the selection would wait for ever."""
        ending = [owner for owner, owned in self._owners if owned == selection]
        if not ending:
            return
        self._xsel("--clear", f"--{selection}")
        for owner in ending:
            owner.wait(timeout=20)
        self._owners = [(owner, owned) for owner, owned in self._owners if owned != selection]

    def offer(self, selection, text):
        """Puts text on the selection, offered by an xsel that runs until the selection is
        taken from it (or the session ends). Bytes are offered as they are, valid UTF-8 or
        not."""
        self._end_owners(selection)
        path = os.path.join(self.session.folder, f"offer-{selection}.txt")
        data = text if isinstance(text, bytes) else text.encode("utf-8")
        with open(path, "wb") as offered:
            offered.write(data)
        text = data.decode("utf-8", errors="replace")
        self._owners.append((self.session.spawn(
            f"xsel-{selection}",
            ["sh", "-c", 'exec xsel --nodetach --input "--$1" < "$2"', "sh", selection, path]),
            selection))
        # xsel hands out a text only up to its first NUL.
        expected = text.split("\0")[0]
        wait_for(lambda: self.text(selection) == expected, f"the {selection} to offer {text!r}",
                 seen=lambda: repr(self.text(selection)))
