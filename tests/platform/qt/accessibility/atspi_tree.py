#!/usr/bin/python3
"""Reads the real program's accessible tree over the AT-SPI bus, from another
process, after each step of a keyboard walk through all three modes and the
Pipe Run window: what a screen reader can read, whatever the widgets hold
inside the program.

Usage (on the bus that on-accessibility-bus.sh makes): atspi_tree.py PROGRAM"""
import math
import re
import sys

import pyatspi

import desktop
import pipe_run_tree
from desktop import Failure, focused_is, key, tab_to, type_text, wait_for, text_of, states

DIAMETERS = ["15", "20", "25", "32", "40", "50", "65", "80", "100", "125", "150", "200", "250", "300"]
ENTRIES = {"Velocity, metres per second", "Flow, litres per minute", "Flow, cubic metres per hour"}
RESULTS = {
    "Nominal diameter, result", "Calculated inside diameter, millimetres, result",
    "Velocity, metres per second, result", "Flow, litres per minute, result", "Flow, cubic metres per hour, result",
}
# What shows in each mode, besides the buttons: its fields by name.
MODE_FIELDS = {
    "DN": {"Velocity, metres per second", "Flow, litres per minute", "Flow, cubic metres per hour",
           "Nominal diameter, result", "Calculated inside diameter, millimetres, result"},
    "Velocity": {"Nominal Diameter", "Flow, litres per minute", "Flow, cubic metres per hour",
                 "Velocity, metres per second, result"},
    "Flow": {"Nominal Diameter", "Velocity, metres per second",
             "Flow, litres per minute, result", "Flow, cubic metres per hour, result"},
}


def check_tree(program, mode):
    """What holds after every step, for every control that shows."""
    window = program.window
    if window.getRole() != pyatspi.ROLE_FRAME or window.name != "Orvandel":
        raise Failure("the window is %s '%s', not frame 'Orvandel'" % (window.getRoleName(), window.name))
    fields = set()
    checked = []
    for obj in program.controls():
        role, name, st = obj.getRole(), obj.name, states(obj)
        what = "%s '%s'" % (obj.getRoleName(), name)
        if role != pyatspi.ROLE_PANEL and name in desktop.FRAME_CAPTIONS:
            raise Failure("%s carries a frame's caption as its name" % what)
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX) and obj.description:
            raise Failure("%s has the description '%s'" % (what, obj.description))
        if role == pyatspi.ROLE_TEXT:
            fields.add(name)
            if name in ENTRIES:
                if "read only" in st or "focusable" not in st:
                    raise Failure("%s cannot be edited: %s" % (what, sorted(st)))
            elif name in RESULTS:
                if "read only" not in st or "focusable" in st or "focused" in st:
                    raise Failure("result %s is editable or focusable: %s" % (what, sorted(st)))
            else:
                raise Failure("unexpected %s" % what)
        elif role == pyatspi.ROLE_COMBO_BOX:
            fields.add(name)
            check_chooser(obj)
        elif role == pyatspi.ROLE_RADIO_BUTTON:
            if "checked" in st:
                checked.append(name)
    if checked != [mode]:
        raise Failure("mode buttons checked: %s, the mode showing is %s" % (checked, mode))
    if fields != MODE_FIELDS[mode]:
        raise Failure("%s mode shows %s" % (mode, sorted(fields)))


def check_chooser(combo):
    """A chooser: its caption as name, the chosen diameter as its text, a
    closed drop-down list as its only child."""
    what = "chooser '%s'" % combo.name
    if combo.name != "Nominal Diameter":
        raise Failure("%s is not named 'Nominal Diameter'" % what)
    chosen = text_of(combo)
    if chosen is None or (chosen and chosen not in DIAMETERS):
        raise Failure("%s reads %r" % (what, chosen))
    st = states(combo)
    if not {"expandable", "collapsed"} <= st or "expanded" in st:
        raise Failure("%s is not a closed drop-down: %s" % (what, sorted(st)))
    if combo.childCount != 1:
        raise Failure("%s has %d children" % (what, combo.childCount))
    listing = combo.getChildAtIndex(0)
    if listing.getRole() != pyatspi.ROLE_LIST or listing.getIndexInParent() != 0 or listing.parent != combo:
        raise Failure("%s's list is %s at %d" % (what, listing.getRoleName(), listing.getIndexInParent()))


def switch_mode(program, mode):
    tab_to(program, mode, pyatspi.ROLE_RADIO_BUTTON)
    key("space")
    button = program.by_name(mode, pyatspi.ROLE_RADIO_BUTTON)[0]
    wait_for("%s to be the checked mode" % mode, lambda: "checked" in states(button))
    wait_for("%s mode's fields" % mode, lambda: MODE_FIELDS[mode] <= {o.name for o in program.controls()})
    check_tree(program, mode)


def choose(program, keys, expected):
    combo = program.focused()
    key(*keys)
    wait_for("the chooser to read %s after %s" % (expected, keys), lambda: text_of(combo) == expected)


def type_into(program, name, text, results):
    """Types into the focused entry (whose text Tab selected) and waits for
    each result named in `results` to read what it should (None: a number
    other than the one it showed before)."""
    field = program.focused()
    before = {r: text_of(program.by_name(r, pyatspi.ROLE_TEXT)[0]) for r in results}
    if field.name != name:
        raise Failure("the focus is on '%s', not '%s'" % (field.name, name))
    type_text(text)
    wait_for("'%s' to read %s" % (name, text), lambda: text_of(field) == text)
    for result, expected in results.items():
        obj = program.by_name(result, pyatspi.ROLE_TEXT)[0]
        if expected is None:
            wait_for("'%s' to change" % result, lambda: text_of(obj) not in ("", before[result]))
        else:
            wait_for("'%s' to read %s" % (result, expected), lambda: text_of(obj) == expected)


def read_whole(program):
    """Types 1e38 l/min into the focused DN-mode entry: the flow in m3/h and
    the inside diameter are then far too long for their fields (the in-process
    tests show them cut), and are read whole."""
    flow = 10 ** 38  # l/min
    per_hour = str(flow * 60 // 1000) + ".0"  # m3/h: exact in whole numbers
    inside_name = "Calculated inside diameter, millimetres, result"
    type_into(program, "Flow, litres per minute", "1e38", {"Flow, cubic metres per hour": per_hour, inside_name: None})
    velocity = float(text_of(program.by_name("Velocity, metres per second", pyatspi.ROLE_TEXT)[0]))
    inside = program.by_name(inside_name, pyatspi.ROLE_TEXT)[0]
    text = text_of(inside)
    # A circle's area carries the flow at the velocity: d = sqrt(4 Q / (pi v)), in mm;
    # the program's factor for it is exact to five figures, so the digits agree to 2e-5.
    expected = 1000 * math.sqrt(4 * flow / 60000 / (math.pi * velocity))
    if not re.fullmatch(r"\d+(\.\d+)?", text) or abs(float(text) / expected - 1) > 2e-5:
        raise Failure("'%s' reads %r at 1e38 l/min and %s m/s, not the whole of %.7g" % (inside_name, text, velocity, expected))
    if inside.queryText().characterCount != len(text):
        raise Failure("'%s' counts %d characters in %r" % (inside_name, inside.queryText().characterCount, text))


def main(path):
    program = desktop.Program(path)
    try:
        wait_for("the first focus", lambda: focused_is(program, "Flow, litres per minute", pyatspi.ROLE_TEXT))
        check_tree(program, "DN")
        type_into(program, "Flow, litres per minute", "120", {"Flow, cubic metres per hour": "7.2"})
        check_tree(program, "DN")
        tab_to(program, "Flow, cubic metres per hour", pyatspi.ROLE_TEXT)
        check_tree(program, "DN")

        switch_mode(program, "Velocity")
        tab_to(program, "Nominal Diameter", pyatspi.ROLE_COMBO_BOX)
        for keys, expected in [(["End"], "300"), (["Home"], "15"), (["Down"], "20"), (["Up"], "15"),
                               (["alt+Down", "Down", "Down", "Return"], "25")]:
            choose(program, keys, expected)
            check_tree(program, "Velocity")
        tab_to(program, "Flow, litres per minute", pyatspi.ROLE_TEXT)
        type_into(program, "Flow, litres per minute", "100", {"Velocity, metres per second, result": None})
        check_tree(program, "Velocity")

        switch_mode(program, "Flow")
        tab_to(program, "Nominal Diameter", pyatspi.ROLE_COMBO_BOX)
        choose(program, ["End"], "300")
        check_tree(program, "Flow")

        switch_mode(program, "DN")
        tab_to(program, "Flow, litres per minute", pyatspi.ROLE_TEXT)
        check_tree(program, "DN")
        read_whole(program)
        check_tree(program, "DN")
        # The Pipe Run window opened from here, read, and closed again.
        pipe_run_tree.walk(program)
        check_tree(program, "DN")
    finally:
        program.stop()
    print("atspi_tree: every step read as expected")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
