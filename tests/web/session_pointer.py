"""How the random sessions point: clicks with a mouse and taps of a finger
at a point of a control or of the window, each written down as what it
reached (web_session.py)."""

import math
import time

from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

import harness
from session_vocabulary import Step

# Chromium takes a second tap this soon after the first, at about the same
# place, for a double tap (measured in headless Chromium: taps at one point
# 0.35 s apart made a double click, 0.40 s apart two single clicks; quick
# taps 52 px apart were two single clicks).
DOUBLE_TAP_SECONDS = 0.5
DOUBLE_TAP_PIXELS = 52


class PointerActions:
    """Pointing for a session runner, which holds the page's state, the
    random source and the controls it knows (web_session.WebSessionRunner)."""

    def mouse_click(self):
        """A click at a point inside a control or anywhere in the window; what
        it amounts to is decided by what is under the point."""
        aimed = None
        if self.rng.randrange(4) != 0:
            aimed = self.rng.choice(self.state["visible"])
            if aimed in self.instead_of_ending and self.rng.randrange(4) != 0:  # keep sessions long enough to matter
                aimed = self.instead_of_ending[aimed]
            self.scroll_to(aimed)
        point = self.driver.execute_script(harness.page_script("control_at.js"), aimed,
                                           self.rng.random(), self.rng.random())
        x, y, target = point["x"], point["y"], point["target"]
        words = f"clicked {aimed} at {x},{y}" if aimed else f"clicked the window at {x},{y}"
        if target != aimed:
            words += f", on {target}" if target else " where there is no control"
        if not target:
            self.click_at(x, y)
            return Step(words, "focus")
        if target in self.choosers:
            return self.choose_in_list(target)
        if self.touch:
            return self.tap(x, y, target, words)
        if target in self.buttons:
            roll = self.rng.randrange(10)
            if roll == 0:
                # Pressed, then let go off the button: it takes the focus but is not clicked.
                away = self.element(self.away())
                actions = ActionBuilder(self.driver, duration=0)
                actions.pointer_action.move_to_location(x, y).pointer_down().move_to(away).pointer_up()
                actions.perform()
                return Step(f"pressed {target} at {x},{y} and let go off it", f"focus {target}")
            if roll == 1 and not self.closes(target):
                actions = ActionBuilder(self.driver, duration=0)
                actions.pointer_action.move_to_location(x, y).double_click()
                actions.perform()
                return Step(f"double-clicked {target} at {x},{y}", f"click {target}", f"click {target}")
            self.click_at(x, y)
            return Step(words, f"click {target}")
        before = self.state["active"]
        self.click_at(x, y)
        if target in self.entries:
            return Step(words, f"focus {target}")
        # A caption labels its field: a click on it puts the focus there.
        after, labelled = self.driver.execute_script(
            "const e = document.getElementById(arguments[0]);"
            "return [document.activeElement ? document.activeElement.id : '', e.control ? e.control.id : ''];",
            target)
        if labelled and after == labelled and after != before:
            return Step(words + f", which labels {labelled}", f"focus {labelled}")
        return Step(words, f"focus {target}")

    # Notes which control a click reaches: a finger's tap may reach another
    # than the one under its centre (the browser's touch adjustment).
    WATCH_CLICKS = """
    if (!window.__clickWatch) {
      window.__clickWatch = true;
      document.addEventListener("click", (e) => {
        const c = e.target.closest && e.target.closest("[data-kind]");
        window.__clicked = c ? c.id : "";
      }, true);
    }
    window.__clicked = null;
    """

    def tap(self, x, y, target, words):
        """A tap at x, y, aimed at `target`, and what it amounts to: a click of
        the button it reached, or the focus where it put it."""
        before = self.state["active"]
        self.driver.execute_script(self.WATCH_CLICKS)
        self.click_at(x, y)
        clicked, after = self.driver.execute_script(
            "return [window.__clicked, document.activeElement ? document.activeElement.id : '']")
        if clicked in self.buttons:
            return Step(words + (f", taken by {clicked}" if clicked != target else ""), f"click {clicked}")
        if after != before and after in self.choosers:
            # A tap that reaches a list opens its picker; this person closes it unchanged.
            self.keys(Keys.ESCAPE)
            return Step(words + f", which opens {after}'s picker, closed by Escape", f"focus {after}")
        if after != before and after in self.entries + self.choosers + self.buttons:
            return Step(words + (f", which puts the focus in {after}" if after != target else ""), f"focus {after}")
        return Step(words, f"focus {clicked or target}")

    def scroll_to(self, name):
        """On a phone's screen the window is longer than the screen: the
        person scrolls to the element `name`. Returns the middle of it."""
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]); let r = e.getBoundingClientRect();"
            "if (r.top < 0 || r.bottom > innerHeight) { e.scrollIntoView({block: 'center'}); r = e.getBoundingClientRect(); }"
            "return [Math.floor(r.left + r.width / 2), Math.floor(r.top + r.height / 2)];", name)

    def away(self):
        """A label of the window showing, to let go of a pressed button over."""
        return "Label1"

    def closes(self, button):
        """Whether a click on the button takes its window away, so that a
        second click of a double click lands on whatever shows next."""
        return False

    def click_at(self, x, y):
        if self.touch:
            self.wait_out_double_tap(x, y)
            taps = harness.finger(self.driver)
            taps.pointer_action.move_to_location(x, y).pointer_down().pointer_up()
            taps.perform()
            self.last_tap = (time.monotonic(), x, y)
            return
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(x, y).click()
        actions.perform()

    def wait_out_double_tap(self, x, y):
        """Waits, before a tap near the point of the one before, until the
        double-tap time has passed: this runner never means a double tap.
        It scrolls the page at once, so that its next tap may land on
        another control at the same point of the screen sooner than a
        person's could; Chromium takes that for the second tap of a double
        tap, which focuses the field without moving the text selection into
        it, and drops the keys typed next, on a page of plain inputs without
        any script too."""
        if not self.last_tap:
            return
        when, last_x, last_y = self.last_tap
        left = DOUBLE_TAP_SECONDS - (time.monotonic() - when)
        if left > 0 and math.hypot(x - last_x, y - last_y) < DOUBLE_TAP_PIXELS:
            time.sleep(left)
