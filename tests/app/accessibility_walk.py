#!/usr/bin/env python3
"""Reads Chronella's windows as a screen reader does, through AT-SPI.

    accessibility_walk.py [--event TEXT] [--month-grid] [--expect CONTROL_NAME]... WINDOW_TITLE...
    accessibility_walk.py --point CONTROL_NAME WINDOW_TITLE

Waits for each window of the running program, walks its accessible tree and
fails on any interactive control that shows but has no name, printing its
role and path. --event checks that the Events Calendar's day list shows the
text in one of its rows; --month-grid checks that the month grid is a table
whose cells name every day of the month shown. Exits 1 on any failure.
"""
import argparse
import calendar
import datetime
import sys
import time

import pyatspi

APPLICATION = "Chronella"

# What a person can act on, and so must hear a name for.
INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_DIAL, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM,
}

# The rows and cells of a list, tree or table are its content, named by their
# own text (an empty cell is empty, not unnamed); the control itself must be
# named. Their header sections and the scroll bars of a scrolling control are
# parts Qt adds to the control, which a person reaches through the control and
# which Qt gives no name of ours: a column header says its caption, a scroll bar
# only its value. So the walk does not go into a list, tree or table.
CONTENT_HOLDERS = {
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE,
}
QT_PARTS = {pyatspi.ROLE_SCROLL_BAR}


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # the object went while we looked
        return False


def children(node):
    try:
        return [c for c in node if c is not None]
    except Exception:
        return []


def application(timeout):
    deadline = time.monotonic() + timeout
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.name == APPLICATION:
                return app
        if time.monotonic() > deadline:
            names = [a.name for a in children(desktop)]
            sys.exit(f"FAIL: no application named {APPLICATION} on the accessibility bus (found {names})")
        time.sleep(0.2)


def window(title, timeout):
    deadline = time.monotonic() + timeout
    while True:
        app = application(timeout)
        for top in children(app):
            if top.name == title and showing(top):
                return top
        if time.monotonic() > deadline:
            shown = [f"{t.name} ({t.getRoleName()})" for t in children(app) if showing(t)]
            sys.exit(f"FAIL: no window \"{title}\" showing (showing: {shown})")
        time.sleep(0.2)


def labelled(node):
    try:
        return any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY for r in node.getRelationSet())
    except Exception:
        return False


def named(node):
    # Qt names a choice box by the choice it shows (its accessible name only
    # while it shows none), so a choice box must also be labelled (a label's
    # buddy, which screen readers say with it) or described.
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        return labelled(node) or bool(node.description.strip())
    return bool(node.name.strip())


def unnamed_controls(node, path):
    """The interactive controls under node that show without a name, as 'role at path'."""
    found = []
    for index, child in enumerate(children(node)):
        if not showing(child):
            continue
        role = child.getRole()
        if role in QT_PARTS:
            continue
        here = f"{path} > {child.getRoleName()} {index}" + (f" \"{child.name}\"" if child.name else "")
        if role in INTERACTIVE and not named(child):
            tip = f" (described \"{child.description}\")" if child.description else ""
            found.append(f"{child.getRoleName()}{tip} at {here}")
        if role not in CONTENT_HOLDERS:
            found += unnamed_controls(child, here)
    return found


def find(node, test):
    """The showing objects under node that pass the test, depth first."""
    found = []
    for child in children(node):
        if not showing(child):
            continue
        if test(child):
            found.append(child)
        found += find(child, test)
    return found


def cell_texts(table):
    texts = []
    for cell in children(table):
        if cell.getRole() in (pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_ROW_HEADER):
            continue
        texts.append(cell.name)
        texts += [c.name for c in children(cell)]
    return texts


def check_day_list(top, event):
    lists = find(top, lambda o: o.name == "Events of the selected day")
    if not lists:
        return ["the day list \"Events of the selected day\" is not in the Events Calendar"]
    if not any(event in text for text in cell_texts(lists[0])):
        return [f"the day list has no row with \"{event}\" (rows: {cell_texts(lists[0])})"]
    return []


def check_month_grid(top):
    # The grid opens on today's month.
    today = datetime.date.today()
    tables = find(top, lambda o: o.getRole() == pyatspi.ROLE_TABLE)
    if not tables:
        return ["the month grid is not a table on the accessibility bus, so its days cannot be read"]
    names = cell_texts(tables[0])
    missing = []
    for day in range(1, calendar.monthrange(today.year, today.month)[1] + 1):
        date = datetime.date(today.year, today.month, day)
        spoken = f"{calendar.day_name[date.weekday()]}, {calendar.month_name[date.month]} {day}, {date.year}"
        if not any(name.startswith(spoken) for name in names):
            missing.append(spoken)
    if missing:
        return [f"the month grid names no cell for {', '.join(missing)} (cells: {names})"]
    return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("windows", nargs="+")
    parser.add_argument("--event")
    parser.add_argument("--month-grid", action="store_true")
    parser.add_argument("--expect", action="append", default=[],
                        help="a control that must show in the (first) window, so that the walk reads it")
    parser.add_argument("--point", help="prints where the named control of the (one) window, or its first row, "
                                        "is on the screen, and checks nothing")
    parser.add_argument("--timeout", type=float, default=15)
    options = parser.parse_args()

    if options.point:
        top = window(options.windows[0], options.timeout)
        targets = find(top, lambda o: o.name == options.point)
        if not targets:
            sys.exit(f"FAIL: no \"{options.point}\" in \"{options.windows[0]}\"")
        # The first row of a list (its first cell that is no header), else the control.
        cells = [c for c in children(targets[0]) if showing(c) and c.getRole() not in
                 (pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_ROW_HEADER, pyatspi.ROLE_SCROLL_BAR)]
        box = (cells[0] if cells else targets[0]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x + box.width // 2, box.y + box.height // 2)
        return

    failures = []
    for title in options.windows:
        top = window(title, options.timeout)
        failures += [f"{title}: unnamed {f}" for f in unnamed_controls(top, title)]
        if title == options.windows[0]:
            failures += [f"{title}: no \"{name}\" showing" for name in options.expect
                         if not find(top, lambda o, name=name: o.name == name)]
        if title == "Events Calendar" and options.event:
            failures += [f"{title}: {f}" for f in check_day_list(top, options.event)]
        if title == "Events Calendar" and options.month_grid:
            failures += [f"{title}: {f}" for f in check_month_grid(top)]
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print("PASS:", ", ".join(options.windows))


if __name__ == "__main__":
    main()
