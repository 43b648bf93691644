"""The program as a person with a screen reader meets it: started on the
private display and bus that on-accessibility-bus.sh made, driven by real key
presses (xdotool), and read over the AT-SPI bus with pyatspi."""
import os
import subprocess
import time

import pyatspi

FRAME_CAPTIONS = {"Variabels", "Selection", "Calculation"}
MODE_BUTTONS = {"DN": "DN", "Velocity": "Velocity", "Flow": "Flow"}


class Failure(Exception):
    pass


def wait_for(what, condition, seconds=30.0):
    """Waits until condition() gives something true and returns it: a loaded
    machine can be seconds behind, so no step is timed by a fixed sleep."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:  # an object that went away while being read
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("waited %.0f s for %s" % (seconds, what))
        time.sleep(0.05)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)


class Shown:
    """One window of the program as a screen reader reads it: `window` is its frame."""

    window = None

    def controls(self):
        """Every showing object in the window, depth first (a chooser's closed
        list is not showing and is left out)."""
        found = []

        def walk(node):
            for child in node:
                if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                found.append(child)
                walk(child)

        walk(self.window)
        return found

    def focused(self):
        for obj in self.controls():
            if obj.getState().contains(pyatspi.STATE_FOCUSED):
                return obj
        return None

    def by_name(self, name, role=None):
        hits = [o for o in self.controls() if o.name == name and (role is None or o.getRole() == role)]
        return hits


class Program(Shown):
    """The real program, with settings of its own under $HOME; `window` is the
    first window it shows."""

    def __init__(self, path, *arguments):
        self.process = subprocess.Popen([path, *arguments], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.app = wait_for("the program on the AT-SPI bus", self._find_app)
        self.window = wait_for("its window", self._find_window)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _find_window(self):
        for child in self.app:
            if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
                return child
        return None

    def frame_named(self, name):
        """The showing frame of that name, or None."""
        for child in self.app:
            if child is not None and child.name == name and child.getState().contains(pyatspi.STATE_SHOWING):
                return child
        return None

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class OtherWindow(Shown):
    """Another window of the same program, found by its name once it shows."""

    def __init__(self, program, name):
        self.window = wait_for("the window '%s'" % name, lambda: program.frame_named(name))


def text_of(obj):
    """An object's text as the Text interface gives it, or None."""
    try:
        text = obj.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def describe(obj):
    return "%s '%s' text=%r states=%s desc=%r" % (
        obj.getRoleName(), obj.name, text_of(obj), sorted(states(obj)), obj.description)


def focused_is(program, name, role):
    focus = program.focused()
    return focus is not None and focus.name == name and focus.getRole() == role


def tab_to(program, name, role):
    """Tab until the named control has the focus, as a person would."""
    for _ in range(20):
        if focused_is(program, name, role):
            return program.focused()
        before = program.focused()
        key("Tab")
        wait_for("the focus to leave '%s'" % (before.name if before else None),
                 lambda: program.focused() is not None and program.focused() != before, 10)
    raise Failure("Tab never reached %s '%s'" % (role, name))
