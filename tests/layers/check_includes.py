"""Checks that the includes of the tree point one way:

    shell/ (the application) -> calculator folders -> shell/binding/ -> platform/ -> Qt
    shell/binding/ -> shell/forms/ and shell/number/ (the core: no Qt)
    every model -> shell/forms/ (descriptions and the road) -> shell/number/
    web/core/ (the browser's core) -> the models, shell/forms/ and shell/number/ (no Qt)

A calculator folder is a folder of the root with windows, its UFrm* files; the rest of it
is its model. Run with the repository's root as the one argument; prints each include that
points the wrong way.
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"^Q[A-Za-z]*(/|$)")


def calculator_folders(root):
    """The folders of the root that hold a window (a UFrm* file) and are no subsystem of
    the shell's."""
    return {path.parent.name for path in root.glob("*/UFrm*")} - {"shell"}


def layer(path, calculators):
    """The layer a file of the tree belongs to, from its path under the root."""
    parts = path.parts
    if parts[0] in ("shell", "web") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    if parts[0] in calculators:
        return ("window:" if path.name.startswith("UFrm") else "model:") + parts[0]
    return parts[0]


def allowed(source, target):
    """Whether a file of the layer source may include one of the layer target."""
    if target == source:
        return True
    core = ("shell/number", "shell/forms")
    if target == "qt":
        return source in ("platform", "shell/binding", "shell") or source.startswith("window:")
    if source == "shell/number":
        return False
    if source == "shell/forms":
        return target == "shell/number"
    if source == "platform":
        return False
    if source.startswith("model:"):
        return target in core
    if source == "web/core":
        return target in core or target.startswith("model:")
    if source == "shell/binding":
        return target in core + ("platform",)
    if source.startswith("window:"):
        folder = source.split(":")[1]
        return target in core + ("shell/binding", "platform", "model:" + folder)
    if source == "shell":
        return target in core + ("shell", "shell/binding", "platform") or target.startswith(
            ("window:", "model:"))
    return True


def wrong_includes(root):
    calculators = calculator_folders(root)
    for folder in ("shell", "platform", "web") + tuple(sorted(calculators)):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(root)
            source = layer(relative, calculators)
            for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                if kind == "<":
                    target = "qt" if QT_HEADER.match(name) else None
                else:
                    target = layer(pathlib.PurePosixPath(name), calculators)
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
