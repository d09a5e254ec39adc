#!/usr/bin/env python3
"""Writes a compiler wrapper that compiles a file (-c) with the clang command emcc runs for it
and leaves everything else (links, configure's programs) to emcc itself.

    tools/emcc-compile-wrapper.py <wrapper to write> <the output of emcc -v -c probe.c -o probe.o>

The clang command is the one `emcc -v` printed for probe.c, without the words naming that
file; the caller checks that the wrapper makes emcc's object byte for byte before using it.
"""
import shlex
import sys


def clang_command(log_path):
    for line in open(log_path):
        words = shlex.split(line)
        if words and "clang" in words[0] and "-c" in words and "probe.c" in words:
            return [w for w in words if w not in ("-v", "-c", "probe.c", "-o", "probe.o")]
    sys.exit("emcc -v showed no clang command")


def main(wrapper_path, log_path):
    prefix = clang_command(log_path)
    with open(wrapper_path, "w") as wrapper:
        wrapper.write("#!/bin/sh\n"
                      "# emcc's own clang command for a compilation; emcc for all else.\n"
                      "for argument; do\n"
                      f'    [ "$argument" != -c ] || exec {shlex.join(prefix)} "$@"\n'
                      "done\n"
                      'exec emcc "$@"\n')


if __name__ == "__main__":
    main(*sys.argv[1:3])
