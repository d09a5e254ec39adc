"""Checks that the includes of the tree point one way:

    shell/ (the application) -> calculator folders -> shell/binding/ -> platform/ -> Qt
    every model and shell/binding/ -> shell/number/ (no Qt, nothing else of the tree)
    web/core/ (the browser's core) -> the models and shell/number/ (no Qt, no window)
    web/facts/ (reads the desktop's forms for the page) -> what the application may include

A calculator folder's windows are its UFrm* files; the rest of it is its model. Run with
the repository's root as the one argument; prints each include that points the wrong way.
"""

import pathlib
import re
import sys

CALCULATORS = ("cone", "particle4d", "lattice", "mechanics")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"^Q[A-Za-z]*(/|$)")


def layer(path):
    """The layer a file of the tree belongs to, from its path under the root."""
    parts = path.parts
    if parts[0] in ("shell", "web") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    if parts[0] in CALCULATORS:
        return ("window:" if path.name.startswith("UFrm") else "model:") + parts[0]
    return parts[0]


def allowed(source, target):
    """Whether a file of the layer source may include one of the layer target."""
    if target == source:
        return True
    if target == "qt":
        return source in ("platform", "shell/binding", "shell", "web/facts") or source.startswith(
            "window:")
    if source == "shell/number":
        return False
    if source == "platform":
        return False
    if source.startswith("model:"):
        return target == "shell/number"
    if source == "web/core":
        return target == "shell/number" or target.startswith("model:")
    if source == "shell/binding":
        return target in ("shell/number", "platform")
    if source.startswith("window:"):
        folder = source.split(":")[1]
        return target in ("shell/number", "shell/binding", "platform", "model:" + folder)
    if source in ("shell", "web/facts"):
        return target in ("shell", "shell/number", "shell/binding", "platform") or target.startswith(
            ("window:", "model:"))
    return True


def wrong_includes(root):
    for folder in ("shell", "platform", "web") + CALCULATORS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(root)
            source = layer(relative)
            for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                if kind == "<":
                    target = "qt" if QT_HEADER.match(name) else None
                else:
                    target = layer(pathlib.PurePosixPath(name))
                if target is not None and not allowed(source, target):
                    yield f"{relative}: includes {name} ({source} may not include {target})"


def main():
    wrong = list(wrong_includes(pathlib.Path(sys.argv[1])))
    for line in wrong:
        print(line)
    if wrong:
        sys.exit(1)
    print("every include points the right way")


if __name__ == "__main__":
    main()
