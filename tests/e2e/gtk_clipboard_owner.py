#!/usr/bin/env python3
"""A GTK 3 program that puts a text (its one argument) on the clipboard as a
GTK editor does, prints "owner" once it owns it, and stays until it is killed,
answering everyone who asks."""
import os
import sys

import gi

# Both pinned: where GTK 4's introspection data is installed too, an unpinned
# Gdk resolves to 4.0, which GTK 3 cannot load beside it.
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gtk_clipboard_owner.py TEXT")
    text = os.fsencode(sys.argv[1]).decode("utf-8")  # UTF-8 whatever the locale
    Gtk.init([])
    clipboard = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD)
    clipboard.set_text(text, len(text.encode("utf-8")))

    def say_owner():
        print("owner", flush=True)
        return False

    GLib.idle_add(say_owner)
    Gtk.main()


if __name__ == "__main__":
    main()
