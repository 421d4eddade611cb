"""Starts the window with AT-SPI on and checks, through the accessibility
bus as a screen reader sees it, the names and roles of its controls and that
moving the grid's current cell moves the focus from cell to cell.

usage: accessibility_tree.py VANTREL (on an X display, in a D-Bus session)
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find_application(name, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application {name} on the accessibility bus")


def walk(node, depth=0):
    yield node
    if depth < 12:
        for child in node:
            if child is not None:
                yield from walk(child, depth + 1)


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        context.iteration(False)
        time.sleep(0.01)


failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    window = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = find_application("Vantrel")
        nodes = []
        deadline = time.time() + 60
        table = None
        while time.time() < deadline:
            nodes = list(walk(app))
            tables = [n for n in nodes if n.getRole() == pyatspi.ROLE_TABLE]
            # The grid holds its letters once the dictionary has loaded.
            if tables and tables[0].childCount == 25 and tables[0][0].name.startswith("A,"):
                table = tables[0]
                break
            time.sleep(0.2)
        check(table is not None, "a table of 25 cells")
        if table is None:
            return
        check(table.name == "Puzzle", f"the table is named Puzzle: {table.name!r}")
        check("<" not in table.description and "Enter a puzzle" in table.description,
              f"its description is plain text: {table.description!r}")
        cells = [table[i] for i in range(25)]
        check(all(c.getRole() == pyatspi.ROLE_TABLE_CELL for c in cells), "its children are cells")
        check(cells[0].name == "A, row 1, column 1", f"the first cell: {cells[0].name!r}")
        check(cells[24].name == "N, row 5, column 5", f"the last cell: {cells[24].name!r}")
        iface = table.queryTable()
        check((iface.nRows, iface.nColumns) == (5, 5), "the table has 5 rows and 5 columns")

        names = {(n.getRole(), n.name) for n in nodes}
        for memo in ("Instructions", "Possible words", "Solution word sets"):
            check(any(name == memo and role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                      for role, name in names), f"a text named {memo}")
        links = [n for n in nodes if n.getRole() == pyatspi.ROLE_LINK]
        check(len(links) == 1 and links[0].name == "About Vantrel",
              f"one link named About Vantrel: {[l.name for l in links]}")
        check(len(links) == 1 and not links[0].getState().contains(pyatspi.STATE_FOCUSABLE),
              "the link takes no focus")

        focused = []

        def on_focus(event):
            if event.detail1 == 1 and event.source is not None:
                focused.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        table.queryComponent().grabFocus()
        pump(1.0)
        check(cells[0].getState().contains(pyatspi.STATE_FOCUSED),
              "with the focus in the grid, its current cell is focused")
        # The Right arrow key, as the X server's keycode.
        pyatspi.Registry.generateKeyboardEvent(114, None, pyatspi.KEY_PRESSRELEASE)
        pump(1.0)
        check("B, row 1, column 2" in focused, f"the focus follows the current cell: {focused}")
        check(cells[1].getState().contains(pyatspi.STATE_FOCUSED), "the second cell is focused")
    finally:
        window.terminate()
        window.wait(10)


main()
if failures:
    sys.exit(f"{len(failures)} of the checks failed")
