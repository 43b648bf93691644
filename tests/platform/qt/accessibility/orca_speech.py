#!/usr/bin/python3
"""Runs the real program under the Orca screen reader and checks what Orca
speaks after each step of a keyboard walk through all three modes (a Tab walk,
typing, chooser changes by keys and by the list, and mode switches) and then
through the Pipe Run window opened by Ctrl+R.

Orca's speech is taken from its debug log ("SPEECH OUTPUT" lines), which it
writes even where no speech synthesizer can start. Each step waits until Orca
has said what it must (at most 30 s: Orca can run seconds behind on a loaded
machine) and then has been quiet for a second. Quiet does not show that Orca
is done with a step, so what it must not say after a step (or say only once)
is checked against all it says until it speaks for the step that follows:
Orca handles the program's events in order, so anything still to come for a
step comes before that.

Usage (on the bus that on-accessibility-bus.sh makes): orca_speech.py PROGRAM"""
import os
import re
import subprocess
import sys
import time

import pyatspi

import desktop
from desktop import Failure, focused_is, key, type_text, wait_for

SPEECH = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)'\s*(?:voice=\w+)?\s*[\[{]")
KEY_ECHO = re.compile(r"[A-Za-z_]{2,} ?(?: \w+)? ")  # "tab ", "space ", "Down "


class Orca:
    def __init__(self, work):
        self.log = os.path.join(work, "orca-debug.log")
        # Line-buffered, so each spoken line is on disk as it is spoken.
        custom = os.path.join(os.environ["HOME"], ".local", "share", "orca")
        os.makedirs(custom, exist_ok=True)
        with open(os.path.join(custom, "orca-customizations.py"), "w") as out:
            out.write("from orca import debug\nif debug.debugFile:\n"
                      "    debug.debugFile.reconfigure(line_buffering=True)\n")
        self.process = subprocess.Popen(["orca", "--debug-file", self.log],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.read = 0
        wait_for("Orca to start", lambda: "ORCA: Startup complete" in self._text(), 60)

    def _text(self):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def quiet(self, seconds=1.0, bound=30.0):
        """Waits until the log has not grown for `seconds`."""
        deadline = time.monotonic() + bound
        last, since = -1, time.monotonic()
        time.sleep(0.3)
        while time.monotonic() < deadline:
            size = os.path.getsize(self.log)
            if size != last:
                last, since = size, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
            time.sleep(0.1)
        raise Failure("Orca was still busy %.0f s after a step" % bound)

    def spoken(self):
        """What Orca said since the last call, key echo left out."""
        with open(self.log, errors="replace") as f:
            f.seek(self.read)
            text = f.read()
            self.read = f.tell()
        said = []
        for line in text.splitlines():
            m = SPEECH.match(line)
            if m and not KEY_ECHO.fullmatch(m.group(1)):
                said.append(m.group(1))
        return said

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:  # Orca 43 rarely ends on SIGTERM
            self.process.kill()
            self.process.wait()


class Walk:
    """Steps through the program, keeping what Orca said after each step."""

    def __init__(self, orca, program):
        self.orca, self.program, self.table = orca, program, []
        self.open = None  # the last step, while its negative checks wait for the next one

    def step(self, label, action, said=(), unsaid=(), once=(), first=None):
        """Takes one step and checks that each text in `said` was spoken
        (within one utterance), none in `unsaid`, and each in `once` as one
        word exactly once. `first` starts what Orca says for this step (by
        default the first text in `said`): it closes the step before."""
        action()
        self._hear(label, said, unsaid, once, first if first is not None else (said[0] if said else None))

    def tab_to(self, name, role, said=()):
        """Tab, one step at a time, until the named control has the focus;
        checks what was said when it got there."""
        for _ in range(20):
            before = self.program.focused()
            key("Tab")
            wait_for("the focus to move on", lambda: self.program.focused() not in (None, before), 10)
            focus = self.program.focused()
            arrived = focus.name == name and focus.getRole() == role
            # Orca names the control the focus moved to, after any container it entered.
            containers, parent = [], focus.parent
            while parent is not None and parent != self.program.window:
                containers.append(parent.name)
                parent = parent.parent
            self._hear("Tab to %s" % name if arrived else "Tab", said if arrived else (), (), (), focus.name,
                       containers)
            if arrived:
                return
        raise Failure("Tab never reached '%s'" % name)

    def close(self):
        if self.open:
            raise Failure("no step after '%s' shows that Orca was done with it" % self.table[self.open[0]][0])

    def _hear(self, label, said, unsaid, once, first, containers=()):
        """What Orca says for a step, from `first` on (and the `containers`
        it names right before); what comes before it closes the open step."""
        if self.open and not first:
            raise Failure("nothing marks the end of '%s'" % self.table[self.open[0]][0])
        spoken = []
        named = lambda name, utterance: name and re.match(re.escape(name) + r"(?![,\w])", utterance)

        def start():
            at = next((i for i, u in enumerate(spoken) if named(first, u)), None)
            while at and any(named(c, spoken[at - 1]) for c in containers):
                at -= 1
            return at

        deadline = time.monotonic() + 30
        while True:
            self.orca.quiet()
            spoken += self.orca.spoken()
            heard = all(any(text in u for u in spoken) for text in said)
            if (heard and (not self.open or start() is not None)) or time.monotonic() > deadline:
                break
        if self.open:
            if start() is None:
                raise Failure("Orca never said '%s' after '%s', so '%s' may not be over"
                              % (first, label, self.table[self.open[0]][0]))
            index, unsaid_before, once_before = self.open
            before_label, before_spoken = self.table[index]
            before_spoken = before_spoken + spoken[:start()]
            self.table[index] = (before_label, before_spoken)
            spoken = spoken[start():]
            self.open = None
            self._check_absent(before_label, before_spoken, unsaid_before, once_before)
        self.table.append((label, spoken))
        for text in said:
            if not any(text in utterance for utterance in spoken):
                raise Failure("after '%s' Orca did not say '%s'" % (label, text))
        if unsaid or once:
            self.open = (len(self.table) - 1, unsaid, once)

    @staticmethod
    def _check_absent(label, spoken, unsaid, once):
        for text in unsaid:
            if any(text in utterance for utterance in spoken):
                raise Failure("after '%s' Orca said '%s'" % (label, text))
        for text in once:
            times = sum(len(re.findall(r"(?<![\w.,])" + re.escape(text) + r"(?![\w,]|\.\d)", u)) for u in spoken)
            if times != 1:
                raise Failure("after '%s' Orca said '%s' %d times, not once" % (label, text, times))


def walk_through(walk):
    radio, text, combo = pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX
    caption = "Nominal Diameter"
    walk.step("Type 120", lambda: type_text("120"))
    walk.tab_to("Flow, cubic metres per hour", text, said=["Flow, cubic metres per hour", "7.2"])
    walk.tab_to("Velocity, metres per second", text, said=["Velocity, metres per second", "2"])
    for mode in ("Velocity", "Flow"):
        walk.tab_to(mode, radio, said=[mode, "radio button", "not selected"])
        walk.step("Space on " + mode, lambda: key("space"), said=["selected", mode + " mode"], unsaid=["not selected"])
        walk.tab_to(caption, combo, said=[caption, "combo box"])
        for keys, diameter in [("End", "300"), ("Home", "15"), ("Down", "20")]:
            walk.step(keys, lambda: key(keys), said=[diameter], unsaid=["deleted"])
        # By the list: it opens on the chosen diameter, Down goes to the next.
        walk.step("Alt+Down", lambda: key("alt+Down"), said=["List"])
        walk.step("Down in the list", lambda: key("Down"), said=["25"])
        # The box named as the focus comes back, and the new diameter once.
        walk.step("Return in the list", lambda: key("Return"), said=[caption, "25"], once=["25"])
    walk.tab_to("DN", radio, said=["DN", "radio button", "not selected"])
    walk.step("Space on DN", lambda: key("space"), said=["selected", "DN mode"], unsaid=["not selected"])
    walk.tab_to("Flow, cubic metres per hour", text, said=["Flow, cubic metres per hour"])


def pipe_run_walk(walk, program):
    """Ctrl+R from the main window: the Pipe Run window announced, each entry
    heard with its unit and value, each change of the status heard once as a
    notification, names following the units, and Close back to the main window."""
    text, combo = pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX
    flow = desktop.text_of(program.by_name("Flow, litres per minute", text)[0])
    walk.step("Ctrl+R", lambda: key("ctrl+r"),
              said=["Pipe Run frame", "Pipe series", "combo box", "Steel EN 10255 medium"])
    walk.program = desktop.OtherWindow(program, "Pipe Run")
    walk.tab_to("Size", combo, said=["Size", "combo box"])
    walk.step("Home", lambda: key("Home"), said=["Smallest within limits"])
    walk.tab_to("Flow, litres per minute", text, said=["Flow, litres per minute", flow])
    walk.step("Backspace", lambda: key("BackSpace"), said=["notification Enter the flow"], once=["Enter the flow"])
    walk.step("Type 1", lambda: type_text("1"), said=["notification Within limits"], once=["Within limits"],
              first="1")
    walk.step("Type 20", lambda: type_text("20"), said=["2", "0"], unsaid=["notification"])
    for name, value in [("Flow, cubic metres per hour", "7.2"), ("Water temperature, degrees Celsius", "20"),
                        ("Length, metres", "10"), ("Fittings, sum of loss coefficients", "0"),
                        ("Roughness, millimetres", "0.045"), ("Velocity limit, metres per second", "1.5"),
                        ("Loss limit, pascals per metre", "250")]:
        walk.tab_to(name, text, said=[name, value])
    walk.tab_to("Units", combo, said=["Units", "combo box", "SI"])
    walk.step("End", lambda: key("End"), said=["US customary"])
    walk.step("Shift+Tab", lambda: key("shift+Tab"), said=["Loss limit, feet of head per 100 feet"])
    # Round to the size: the smallest of the series is far over both limits.
    walk.tab_to("Size", combo, said=["Size"])
    walk.step("Down", lambda: key("Down"), said=["DN 15", "notification Velocity and loss over the limits"],
              once=["over the limits"])
    walk.step("Shift+Tab", lambda: key("shift+Tab"), said=["Pipe series"])
    walk.step("Shift+Tab", lambda: key("shift+Tab"), said=["Close", "push button"])
    # Back in the main window, where its focus was.
    walk.step("Space on Close", lambda: key("space"), said=["Orvandel frame", "Flow, cubic metres per hour"])
    walk.program = program


def main(path):
    orca = Orca(os.environ["ORVANDEL_A11Y_WORK"])
    program = None
    walk = None
    try:
        # A program started the moment Orca is up may go unheard: let Orca settle.
        orca.quiet()
        orca.spoken()
        # Orca can miss a program that starts while it is still settling (no
        # focus, no key events are heard): then the program starts once more.
        for attempt in (1, 2):
            program = desktop.Program(path)
            walk = Walk(orca, program)
            try:
                walk.step("(start)", lambda: wait_for("the first focus", lambda: focused_is(
                    program, "Flow, litres per minute", pyatspi.ROLE_TEXT)),
                    said=["Orvandel frame", "Flow, litres per minute text", "0 selected"])
                break
            except Failure:
                heard = walk.table and walk.table[-1][1]
                if attempt == 2 or heard:
                    raise  # heard, but not as it should be: that is the program's fault
                program.stop()
                orca.quiet()
                orca.spoken()
        walk_through(walk)
        pipe_run_walk(walk, program)
        walk.close()
    finally:
        for label, said in (walk.table if walk else []):
            print("%-28s | %s" % (label, " / ".join(said) if said else "(nothing)"))
        if program:
            program.stop()
        orca.stop()
    print("orca_speech: Orca said what each step should make it say")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
