#!/usr/bin/python3
"""Lists, as a screen reader sees them through the accessibility bus, the
controls of the welcome and data-entry windows by role and name, and flags
those without a name or with a name another control of the window shares;
then makes a report of every class and lists the results window's table.

Run it through scripts/atspi-names, which gives it a session bus of its own;
it starts a virtual display itself. Exit status 1 when a control is unnamed
or a name is shared, or when a cell of the table does not name its class.
"""

import argparse
import collections
import os
import subprocess
import sys
import time

import pyatspi

WELCOME = "Программа для создания отчетов"  # the title as meant; shown as designed
DATA_ENTRY = "Заполнение информации о классах"
RESULTS = "Результат работы"

# Roles a user works with; anything else that takes the focus counts too.
INPUT_ROLES = {
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT,
}


def start_display():
    """A virtual display on a free number, chosen by the server itself, so
    that runs beside other virtual displays cannot collide."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    if not number:
        sys.exit("atspi-names: Xvfb did not start")
    return server, ":" + number


def wait_for(what, find, seconds=15.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"atspi-names: no {what} after {seconds:.0f} s")


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def frame(app, title):
    for child in app:
        if child is not None and child.name == title and showing(child):
            return child
    return None


def controls(obj):
    """The controls under obj, in tree order; a list's own parts left out."""
    for child in obj:
        if child is None:
            continue
        role = child.getRole()
        if role in INPUT_ROLES or child.getState().contains(pyatspi.STATE_FOCUSABLE):
            yield child
        if role != pyatspi.ROLE_COMBO_BOX:
            yield from controls(child)


def list_items(combo):
    return [item.name for i in range(combo.childCount)
            for part in [combo.getChildAtIndex(i)] if part.getRole() == pyatspi.ROLE_LIST
            for item in part]


def list_window(window):
    """Prints the window's controls; returns how many problems it found."""
    print(f"== {window.name} ==")
    found = list(controls(window))
    names = collections.Counter(c.name for c in found if c.name.strip())
    problems = collections.Counter()
    for c in found:
        if not c.name.strip():
            problem = "NO NAME"
        elif c.getRole() == pyatspi.ROLE_COMBO_BOX and c.name in list_items(c):
            # Qt names a list without a name of its own after the item it shows.
            problem = "NAMED ONLY BY ITS ITEM"
        elif names[c.name] > 1:
            problem = f"SHARED by {names[c.name]}"
        else:
            problem = ""
        problems[problem.split(" by ")[0]] += bool(problem)
        hidden = "" if showing(c) else " [hidden]"
        about = f" ({c.description})" if c.description else ""
        mark = f"  <-- {problem}" if problem else ""
        print(f"{c.getRoleName():<12} \"{c.name}\"{about}{hidden}{mark}")
    print(f"{len(found)} controls: {problems['NO NAME']} unnamed, "
          f"{problems['NAMED ONLY BY ITS ITEM']} named only by their item, "
          f"{problems['SHARED']} sharing a name\n")
    return sum(problems.values())


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    action.doAction(0)


def choose_classes(window):
    """Types into every list in view the name of one of its items, a
    different one for each list, as a user would."""
    lists = [c for c in controls(window) if c.getRole() == pyatspi.ROLE_COMBO_BOX and showing(c)]
    for number, combo in enumerate(lists):
        items = list_items(combo)
        fields = [part for i in range(combo.childCount)
                  for part in [combo.getChildAtIndex(i)] if part.getRole() == pyatspi.ROLE_TEXT]
        if items and fields:
            fields[0].queryEditableText().setTextContents(items[number % len(items)])


def reveal_every_slot(window):
    """Sets the class count to its maximum, chooses a class in every list and
    presses every "Добавить" in view until no new one appears, so that all
    slots' controls show."""
    for c in controls(window):
        if c.getRole() == pyatspi.ROLE_SLIDER:
            value = c.queryValue()
            value.currentValue = value.maximumValue
    pressed = set()

    def fresh():
        return [c for c in controls(window)
                if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name.startswith("Добавить")
                and showing(c) and c.path not in pressed]

    buttons = fresh()
    while buttons:
        choose_classes(window)
        for c in buttons:
            pressed.add(c.path)
            press(c)
        # What a press reveals reaches the bus a little later.
        deadline = time.monotonic() + 3
        while not (buttons := fresh()) and time.monotonic() < deadline:
            time.sleep(0.2)
    time.sleep(0.5)


def fill_fields(window):
    """Types counts into every field in view: 20 pupils, 2, 8, 6 and 4."""
    counts = ["20", "2", "8", "6", "4"]
    fields = [c for c in controls(window) if c.getRole() == pyatspi.ROLE_TEXT and showing(c)]
    for number, field in enumerate(fields):
        field.queryEditableText().setTextContents(counts[number % len(counts)])


def find_table(obj):
    for child in obj:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_TABLE:
            return child
        found = find_table(child)
        if found is not None:
            return found
    return None


def list_table(window):
    """Prints the report table row by row; returns how many cells do not
    begin with their row's header (the class) or lack their column's
    header (the caption)."""
    table = find_table(window)
    if table is None:
        print(f"== {window.name}: no table ==")
        return 1
    grid = table.queryTable()
    print(f"== {window.name}: table \"{table.name}\", {grid.nRows} rows, {grid.nColumns} columns ==")
    captions = [grid.getColumnHeader(c).name for c in range(grid.nColumns)]
    print("columns: " + " | ".join(captions))
    problems = 0
    for row in range(grid.nRows):
        header = grid.getRowHeader(row).name
        cells = [grid.getAccessibleAt(row, c) for c in range(grid.nColumns)]
        bad = [c.name for c, caption in zip(cells, captions)
               if not c.name.startswith(header + ", ") or caption not in c.name]
        problems += len(bad)
        print(f"{header}: " + " | ".join(c.name[len(header) + 2:] for c in cells)
              + (f"  <-- {len(bad)} CELLS WITHOUT THEIR HEADERS" if bad else ""))
    print(f"{grid.nRows * grid.nColumns} cells: {problems} without their headers\n")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", help="the uspevaemost executable")
    parser.add_argument("--no-reveal", action="store_true",
                        help="list the data-entry window as it opens, without choosing 14 "
                             "classes and pressing every \"Добавить\", and make no report")
    args = parser.parse_args()

    display, address = start_display()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", DISPLAY=address)
    # With the bus address set, Qt never registers; the platform is the display's.
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("XAUTHORITY", None)
    program = subprocess.Popen([args.program], env=env)
    try:
        name = os.path.basename(args.program)
        app = wait_for("application " + name, lambda: application(name))
        welcome = wait_for("welcome window", lambda: frame(app, WELCOME))
        time.sleep(0.5)
        problems = list_window(welcome)

        nxt = [c for c in controls(welcome) if c.name == "Далее"]
        if not nxt:
            sys.exit("atspi-names: no \"Далее\" on the welcome window")
        press(nxt[0])
        entry = wait_for("data-entry window", lambda: frame(app, DATA_ENTRY))
        time.sleep(0.5)
        if not args.no_reveal:
            reveal_every_slot(entry)
        problems += list_window(entry)

        if not args.no_reveal:
            fill_fields(entry)
            report = [c for c in controls(entry)
                      if c.name.startswith("Далее к отчету") and showing(c)]
            if not report:
                sys.exit("atspi-names: no \"Далее к отчету\" in view")
            press(report[0])
            results = wait_for("results window", lambda: frame(app, RESULTS))
            time.sleep(0.5)
            problems += list_table(results)
    finally:
        program.terminate()
        program.wait(timeout=10)
        display.terminate()
        display.wait(timeout=10)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
