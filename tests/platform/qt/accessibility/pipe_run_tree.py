"""The Pipe Run window as a screen reader reads it over the AT-SPI bus: opened
from the main window by Ctrl+R, every field named with its unit and read with
its value, the names following the unit system and the limits, the status a
notification that follows the calculation, and closing it leaving the main
window to the person."""
import math

import pyatspi

from desktop import Failure, OtherWindow, key, states, tab_to, text_of, type_text, wait_for

LITRES_PER_US_GALLON = 3.785411784

# What each field is called, in each unit system, written out here rather
# than taken from the program.
ENTRIES = {
    "SI": ["Flow, litres per minute", "Flow, cubic metres per hour", "Water temperature, degrees Celsius",
           "Length, metres", "Fittings, sum of loss coefficients", "Roughness, millimetres",
           "Velocity limit, metres per second", "Loss limit, pascals per metre"],
    "US customary": ["Flow, US gallons per minute", "Flow, litres per minute", "Water temperature, degrees Fahrenheit",
                     "Length, feet", "Fittings, sum of loss coefficients", "Roughness, inches",
                     "Velocity limit, feet per second", "Loss limit, feet of head per 100 feet"],
}
RESULTS = {
    "SI": ["Size", "Outside diameter by wall, millimetres", "Inside diameter, millimetres",
           "Velocity, metres per second", "Reynolds number", "Flow regime", "Friction factor",
           "Loss per metre, pascals per metre", "Loss of the run, kilopascals", "Head, metres",
           "Smallest size within limits"],
    "US customary": ["Size", "Outside diameter by wall, inches", "Inside diameter, inches",
                     "Velocity, feet per second", "Reynolds number", "Flow regime", "Friction factor",
                     "Loss per 100 feet, feet of head per 100 feet", "Loss of the run, pounds per square inch",
                     "Head, feet", "Smallest size within limits"],
}
CHOOSERS = {"Pipe series", "Size", "Units"}
FRAME_CAPTIONS = {"Pipe and water", "Results"}
OVER = ", over the limit"


# What the status says, and which results it says are over their limits.
OVER_BY_STATUS = {
    "Within limits": set(),
    "Velocity over the limit": {"Velocity"},
    "Loss over the limit": {"Loss"},
    "Velocity and loss over the limits": {"Velocity", "Loss"},
}


def result_name(name, over):
    """A result's name: ", result" after its unit, and the mark when it is
    over its limit (`over`: "Velocity", "Loss" or both)."""
    marked = (name.startswith("Velocity,") and "Velocity" in over) or (name.startswith("Loss per ") and "Loss" in over)
    return name + ", result" + (OVER if marked else "")


def number(text, what):
    try:
        value = float(text.replace(",", "."))
    except (AttributeError, ValueError):
        raise Failure("%s reads %r, not a number" % (what, text))
    if not math.isfinite(value):
        raise Failure("%s reads %r" % (what, text))
    return value


def check(window, units, status=None):
    """What holds of the Pipe Run window in `units`, its status (by default
    whatever it is) marking what it says is over the limits. Returns the
    entries' and the results' texts by name, and the status."""
    if window.window.getRole() != pyatspi.ROLE_FRAME:
        raise Failure("the Pipe Run window is %s" % window.window.getRoleName())
    entries, results, choosers, notes, warnings = {}, {}, {}, [], 0
    for obj in window.controls():
        role, name, st = obj.getRole(), obj.name, states(obj)
        what = "%s '%s'" % (obj.getRoleName(), name)
        if role != pyatspi.ROLE_PANEL and name in FRAME_CAPTIONS:
            raise Failure("%s carries a frame's caption as its name" % what)
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX) and obj.description:
            raise Failure("%s has the description '%s'" % (what, obj.description))
        if role == pyatspi.ROLE_TEXT:
            if "read only" in st:
                if "focusable" in st:
                    raise Failure("result %s can take the focus" % what)
                results[name] = text_of(obj)
            else:
                if "focusable" not in st or "editable" not in st:
                    raise Failure("entry %s cannot be edited: %s" % (what, sorted(st)))
                entries[name] = text_of(obj)
        elif role == pyatspi.ROLE_COMBO_BOX:
            choosers[name] = text_of(obj)
        elif role == pyatspi.ROLE_NOTIFICATION:
            notes.append(name)
        elif role == pyatspi.ROLE_LABEL and name == "Over the limit":
            warnings += 1
    if status is None and notes:
        status = notes[0]
    if notes != [status] or status not in OVER_BY_STATUS:
        raise Failure("the notifications read %s, not ['%s']" % (notes, status))
    over = OVER_BY_STATUS[status]
    if sorted(entries) != sorted(ENTRIES[units]):
        raise Failure("in %s units the entries are %s" % (units, sorted(entries)))
    expected = [result_name(n, over) for n in RESULTS[units]]
    if sorted(results) != sorted(expected):
        raise Failure("in %s units the results are %s, not %s" % (units, sorted(results), sorted(expected)))
    if set(choosers) != CHOOSERS or choosers["Units"] != units:
        raise Failure("the choosers read %s" % choosers)
    if warnings != len(over):
        raise Failure("%d 'Over the limit' labels show" % warnings)
    for name, text in results.items():
        if not text or "inf" in text or "nan" in text:
            raise Failure("'%s' reads %r" % (name, text))
    return entries, results, over


def check_velocity(entries, results, over):
    """The velocity read is the flow read through the bore read: v = Q / (pi d^2 / 4)."""
    flow = number(entries["Flow, litres per minute"], "the flow") / 60000
    inside = number(results["Inside diameter, millimetres, result"], "the inside diameter") / 1000
    read = number(results[result_name("Velocity, metres per second", over)], "the velocity")
    velocity = flow / (math.pi * inside * inside / 4)
    # The bore is read to 0.1 mm and the velocity to 0.01 m/s.
    if abs(read - velocity) > velocity * 2 * 0.05e-3 / inside + 0.0051:
        raise Failure("%.5g l/s through %.1f mm reads %s m/s, not %.3f" % (flow * 1000, inside * 1000, read, velocity))


def settle(what, condition):
    """Waits until `condition` holds; if it never does, its own failure says why."""
    try:
        return wait_for(what, condition, 20)
    except Failure:
        return condition()


def walk(program):
    """From the main window's l/min field in DN mode: Ctrl+R, the window read
    with the main window's flow and DN, the smallest size within the limits,
    one far over them, US units, and Close."""
    main_flow = program.focused()
    if main_flow is None or main_flow.name != "Flow, litres per minute":
        raise Failure("the walk starts in the main window's l/min field")
    key("ctrl+a")
    type_text("120")
    dn = program.by_name("Nominal diameter, result", pyatspi.ROLE_TEXT)[0]
    wait_for("the main window's flow to read 120", lambda: text_of(main_flow) == "120" and text_of(dn))
    main_dn = text_of(dn)
    key("ctrl+r")
    window = OtherWindow(program, "Pipe Run")
    wait_for("the focus on 'Pipe series'", lambda: window.focused() is not None and window.focused().name == "Pipe series")
    entries, results, over = check(window, "SI")
    if entries["Flow, litres per minute"] != "120" or entries["Flow, cubic metres per hour"] != "7.2":
        raise Failure("the main window's 120 l/min arrived as %s" % entries)
    size = text_of(window.by_name("Size", pyatspi.ROLE_COMBO_BOX)[0])
    if size != "DN " + main_dn:
        raise Failure("the main window's DN %s arrived as the size '%s'" % (main_dn, size))
    check_velocity(entries, results, over)

    # The smallest size within the limits, then the smallest of the series, far over both.
    tab_to(window, "Size", pyatspi.ROLE_COMBO_BOX)
    key("Home")
    entries, results, over = settle("the window within the limits", lambda: check(window, "SI", "Within limits"))
    check_velocity(entries, results, over)
    key("Down")
    status = "Velocity and loss over the limits"
    entries, results, over = settle("the window over the limits", lambda: check(window, "SI", status))
    check_velocity(entries, results, over)

    tab_to(window, "Units", pyatspi.ROLE_COMBO_BOX)
    key("End")
    wait_for("US units", lambda: text_of(window.focused()) == "US customary")
    entries, _, _ = settle("the names in US units", lambda: check(window, "US customary", status))
    gallons = number(entries["Flow, US gallons per minute"], "the flow in gpm")
    if abs(gallons * LITRES_PER_US_GALLON / 120 - 1) > 1e-5:
        raise Failure("120 l/min read as %s gpm" % gallons)

    tab_to(window, "Close", pyatspi.ROLE_PUSH_BUTTON)
    key("space")
    wait_for("the Pipe Run window to go", lambda: program.frame_named("Pipe Run") is None)
    if not program.running() or program.frame_named("Orvandel") is None:
        raise Failure("closing the Pipe Run window took the main window with it")
    wait_for("the focus back in the main window", lambda: program.focused() is not None)
