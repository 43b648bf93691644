"""A finger's taps in the random sessions, which run every other seed on a
phone's screen in the touch layout (web_session.py): where a tap lands is
the browser's choice among what the finger covers, so what it amounts to is
read from the page afterwards."""

from selenium.webdriver.common.keys import Keys

import harness
from session_vocabulary import Step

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


class Taps:
    """The taps of a session runner, which gives them its driver, state
    (the page's focus), the controls it knows and keys()."""

    def tap_at(self, x, y):
        """A finger put down and lifted at x, y in the page."""
        taps = harness.finger(self.driver)
        taps.pointer_action.move_to_location(x, y).pointer_down().pointer_up()
        taps.perform()

    def tap(self, x, y, target, words):
        """A tap at x, y, aimed at `target`, and what it amounts to: a click of
        the button it reached, or the focus where it put it."""
        before = self.state["active"]
        self.driver.execute_script(WATCH_CLICKS)
        self.tap_at(x, y)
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
