#!/usr/bin/env python3
"""Renders velqorn.svg to the PNG copies of the application icon, for Qt builds without the SVG
image plugin. Uses the librsvg and cairo shared libraries through ctypes (Debian packages
librsvg2-2 and libcairo2), so it needs no Python packages:

    python3 shell/resources/render-icon.py shell/resources/velqorn.svg 48 velqorn-48.png
"""
import ctypes
import ctypes.util
import sys


def library(name, soname):
    path = ctypes.util.find_library(name) or soname
    return ctypes.CDLL(path)


rsvg = library("rsvg-2", "librsvg-2.so.2")
cairo = library("cairo", "libcairo.so.2")


class Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double),
                ("width", ctypes.c_double), ("height", ctypes.c_double)]


rsvg.rsvg_handle_new_from_file.restype = ctypes.c_void_p
rsvg.rsvg_handle_new_from_file.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
rsvg.rsvg_handle_render_document.restype = ctypes.c_int
rsvg.rsvg_handle_render_document.argtypes = [ctypes.c_void_p, ctypes.c_void_p,
                                             ctypes.POINTER(Rectangle), ctypes.c_void_p]
cairo.cairo_image_surface_create.restype = ctypes.c_void_p
cairo.cairo_image_surface_create.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_int]
cairo.cairo_create.restype = ctypes.c_void_p
cairo.cairo_create.argtypes = [ctypes.c_void_p]
cairo.cairo_surface_write_to_png.restype = ctypes.c_int
cairo.cairo_surface_write_to_png.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
cairo.cairo_destroy.argtypes = [ctypes.c_void_p]
cairo.cairo_surface_destroy.argtypes = [ctypes.c_void_p]

CAIRO_FORMAT_ARGB32 = 0


def render(svg, size, png):
    handle = rsvg.rsvg_handle_new_from_file(svg.encode(), None)
    if not handle:
        sys.exit(f"cannot read {svg}")
    surface = cairo.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size)
    context = cairo.cairo_create(surface)
    viewport = Rectangle(0, 0, size, size)
    if not rsvg.rsvg_handle_render_document(handle, context, ctypes.byref(viewport), None):
        sys.exit(f"cannot render {svg}")
    cairo.cairo_destroy(context)
    if cairo.cairo_surface_write_to_png(surface, png.encode()) != 0:
        sys.exit(f"cannot write {png}")
    cairo.cairo_surface_destroy(surface)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: render-icon.py ICON.svg SIZE OUTPUT.png")
    render(sys.argv[1], int(sys.argv[2]), sys.argv[3])
