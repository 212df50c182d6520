#!/usr/bin/python3
# A plain window for the desktop checks: with GDK_BACKEND=wayland a native
# Wayland window, maximized, where XWayland cannot see the pointer; with
# GDK_BACKEND=x11 a small X window kept above the others, so that clicking the
# Wayland window to focus it leaves this one in sight.
#   GDK_BACKEND=wayland python3 tools/desktops/plain-window.py wayland-window
#   GDK_BACKEND=x11 python3 tools/desktops/plain-window.py x-window above
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title=sys.argv[1])
if len(sys.argv) > 2 and sys.argv[2] == "above":
    window.set_default_size(320, 240)
    window.set_keep_above(True)
    window.move(60, 120)
else:
    window.maximize()
window.connect("destroy", Gtk.main_quit)
window.show_all()
print("shown", flush=True)
Gtk.main()
