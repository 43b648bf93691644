"""Random user sessions through the page in a real browser, every action real
WebDriver input (keys, clicks, Tab, choices in the selects), the DOM compared
with the wasm model after each. Every action is also written down as the
model call it amounts to, so that the native model can replay the session and
be compared with the page's model text for text (see session_replay.cpp).

The action vocabulary follows the Qt widget sessions: keystrokes into the
focused control (characters, junk, Backspace, Delete, caret keys, Enter,
cut, copy and paste, results copied into fields),
Enter and Space on buttons, keys and choices in the selects, clicks on any
control or anywhere in the window, double clicks, presses let go elsewhere,
Tab and Shift+Tab, Exit and start again, and reloads.
"""

import collections

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import harness
import native_replay
from native_replay import shown_text

from session_pointer import PointerActions
from session_vocabulary import (BUTTONS, CARET_KEYS, CHARACTERS, CHOOSER_KEYS, CHOOSERS, ENTRIES,
                                SELECTION_KEYS, Failure, Step)

HISTORY_KEPT = 30


def escaped(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")


class WebSessionRunner(PointerActions):
    """Sessions of the main window. The controls it knows by their parts, and
    the buttons that end what it runs, are attributes that a runner for other
    windows sets for its own."""

    entries = ENTRIES
    choosers = CHOOSERS
    buttons = BUTTONS
    # Each button that ends the window, and the one a click aimed at it mostly goes to instead.
    instead_of_ending = {"Exit": "Command_Flow"}
    # Clicks that move the focus into a field the way Tab does, selecting its text.
    selecting_clicks = ("click Command_",)
    # The window started alone, by the page's address; "" for the main window.
    alone = ""

    def __init__(self, browser, url, rng, separator, verbose=False, touch=False):
        self.browser = browser
        self.driver = browser.driver
        self.url = url
        self.rng = rng
        self.separator = separator
        self.verbose = verbose
        self.touch = touch  # clicks are taps of a finger, on a phone's screen
        self.history = collections.deque(maxlen=HISTORY_KEPT)
        self.script = []     # model calls, one a line, for the native replay
        self.recorded = []   # (index of the last model line of a step, step words, page snapshot)
        self.actions = 0
        self.clipboard = None  # what this runner's own copies put there
        self.state = None
        self.window = ""       # the window the page shows
        self.last_tap = None   # (when, x, y) of the latest tap

    # -- the page --------------------------------------------------------

    def check(self, step):
        """Records the step and compares the DOM with the page's model, giving
        the page a few frames to catch up before calling a difference a fault."""
        self.actions += 1
        self.history.append(step.words + "   [" + "; ".join(step.model) + "]")
        if self.verbose:
            print(self.history[-1], flush=True)
        self.script.extend(step.model)
        try:
            result = self.browser.check_page()
        except AssertionError as problem:
            self.fail(str(problem))
        self.state = result["state"]
        self.window = result["snapshot"].get("window", "")
        self.check_selection(step)
        self.ready = result["ready"]
        self.recorded.append((len(self.script) - 1, step.words, result["snapshot"]))

    def check_selection(self, step):
        """A field the focus reaches by Tab or by the program (a mode button)
        holds its whole text selected, so that typing replaces it."""
        last = step.model[-1] if step.model else ""
        if not (last in ("tab", "shifttab") or last.startswith(self.selecting_clicks)):
            return
        state = self.state
        if not state["active"] and state["keyTarget"]:
            # After a tap the model's focus waits for the page's; the field's text is selected all the same.
            state = dict(state["keyTarget"], active=state["keyTarget"]["id"])
        if state["active"] in self.entries and state["value"] and (state["start"], state["end"]) != (0, len(state["value"])):
            self.fail(f"{state['active']} got the focus by {last}, but its text is not all selected "
                      f"(selection {state['start']}..{state['end']} of {len(state['value'])})")

    def fail(self, problem):
        raise Failure(problem + "\nlast actions, oldest first (the model calls in brackets):\n  " +
                      "\n  ".join(self.history))

    def start(self, how):
        self.browser.wait_ready()
        self.check(Step(how + f", decimal separator '{self.separator}'",
                        f"start {self.separator} {self.alone}".rstrip()))

    def element(self, name):
        return self.driver.find_element("id", name)

    def keys(self, *keys):
        chain = harness.actions(self.driver)
        modifiers = [k for k in keys[:-1]]
        for m in modifiers:
            chain.key_down(m)
        chain.send_keys(keys[-1])
        for m in reversed(modifiers):
            chain.key_up(m)
        chain.perform()

    # -- sessions --------------------------------------------------------

    def run_session(self, length, first):
        if first:
            self.driver.get(self.url)
            self.start("opened the page")
        for _ in range(length):
            self.check(self.next_step())
            if self.ready == "ended":
                return self.start_again()
        roll = self.rng.randrange(4)
        if roll == 0:
            harness.click(self.driver, "Exit")
            self.check(Step("clicked Exit", "click Exit"))
            return self.start_again()
        if roll == 1:
            self.driver.refresh()
            self.start("reloaded the page")

    def start_again(self):
        """After Exit the page says the calculator ended and offers to start again."""
        if self.ready != "ended":
            self.fail(f'Exit was clicked, but document.documentElement.dataset.ready is "{self.ready}", not "ended"')
        found = self.driver.execute_script(harness.page_script("ended_page.js"))
        if found["problem"]:
            self.fail(found["problem"])
        again = found["again"]
        words = " ".join(again.text.split()) or again.get_attribute("id")
        harness.actions(self.driver).click(again).perform()
        self.start(f"clicked '{words}' to start again")

    def next_step(self):
        roll = self.rng.randrange(100)
        if roll < 45:
            return self.keystroke()
        if roll < 57:
            back = self.rng.randrange(3) == 0
            self.keys(Keys.SHIFT, Keys.TAB) if back else self.keys(Keys.TAB)
            return Step("pressed Shift+Tab" if back else "pressed Tab", "shifttab" if back else "tab")
        if roll < 92:
            return self.mouse_click()
        return self.choose_in_list()

    def keystroke(self):
        focused = self.state["active"]
        if focused in self.entries:
            return self.editing_key(focused, self.state)
        if focused in self.choosers:
            # A phone's list is its picker; keys are for a list on a desktop.
            return self.choose_in_list(focused) if self.touch else self.chooser_key(focused)
        if focused in self.buttons:
            return self.button_key(focused)
        roll = self.rng.randrange(4)
        if focused and roll == 0:
            # A result the person clicked into: its text copied, to be pasted into a field.
            self.keys(Keys.CONTROL, "a")
            self.keys(Keys.CONTROL, "c")
            if self.state["value"]:  # an empty selection copies nothing
                self.clipboard = self.state["value"]
            return Step(f"pressed Ctrl+A and Ctrl+C in {focused}, which shows {shown_text(self.state['value'])}",
                        "focus")
        if focused and roll == 1:
            name, keys = self.rng.choice(SELECTION_KEYS)
            self.keys(*keys)
            return Step(f"pressed {name} in {focused}, which keeps it", "focus")
        # Any other key goes where the model's focus is, as if the page's were there.
        target = self.state["keyTarget"]
        where = f"with the page's focus on {focused or 'nothing'}, "
        if target is None:
            self.keys("5")
            return Step(where + "typed '5', which has nowhere to go", "focus")
        if target["id"] in self.entries:
            step = self.editing_key(target["id"], target, passed_on=True)
        elif target["id"] in self.choosers:
            step = self.choose_in_list(target["id"]) if self.touch else self.chooser_key(target["id"], passed_on=True)
        else:
            step = self.button_key(target["id"])
        step.words = where + step.words
        return step

    def editing_key(self, field, state, passed_on=False):
        """A key in the entry `field`, whose text and selection `state` holds;
        `passed_on` when the key arrives where the page's focus is not the
        field's and so can only be one that is passed on."""
        value, start, end = state["value"], state["start"], state["end"]
        if start is None:
            self.fail(f"{field} has no caret: it is not a text field")
        if self.rng.randrange(100) < 60:
            c = self.rng.choice(CHARACTERS)
            self.keys(c)
            return Step(f"typed '{c}' into {field}", f"type {field} {escaped(value[:start] + c + value[end:])}")
        roll = self.rng.randrange(10)
        if passed_on and roll >= 7:
            roll = self.rng.randrange(7)  # caret keys stay with the place that has the page's focus
        if roll < 4:
            self.keys(Keys.BACKSPACE)
            text = value[:start] + value[end:] if start != end else value[:max(0, start - 1)] + value[start:]
            return Step(f"pressed Backspace in {field}", f"type {field} {escaped(text)}")
        if roll < 5:
            self.keys(Keys.DELETE)
            text = value[:start] + value[end:] if start != end else value[:start] + value[start + 1:]
            return Step(f"pressed Delete in {field}", f"type {field} {escaped(text)}")
        if roll < 7:
            return self.clipboard_key(field, value, start, end)
        name, keys = self.rng.choice(CARET_KEYS)
        self.keys(*keys)
        return Step(f"pressed {name} in {field}", f"type {field} {escaped(value)}")

    def clipboard_key(self, field, value, start, end):
        """Ctrl+C, Ctrl+X or Ctrl+V. The clipboard holds only what this
        session copied, so that a replayed seed pastes the same."""
        key = self.rng.choice("cxv" if self.clipboard is not None else "cx")
        if key == "c" and self.state["active"] != field:
            key = "x"  # Ctrl+C stays with the result that has the page's focus
        self.keys(Keys.CONTROL, key)
        words = f"pressed Ctrl+{key.upper()} in {field}"
        text = value
        if key == "v":
            text = value[:start] + self.clipboard + value[end:]
            words += f", pasting {shown_text(self.clipboard)}"
        elif start != end:  # with nothing selected, nothing is copied or cut
            self.clipboard = value[start:end]
            if key == "x":
                text = value[:start] + value[end:]
        return Step(words, f"type {field} {escaped(text)}")

    def chooser_key(self, chooser, passed_on=False):
        # Keys that move a selection stay with the place that has the page's focus.
        name, key = self.rng.choice(CHOOSER_KEYS[-4:] if passed_on else CHOOSER_KEYS)
        self.keys(key)
        index = self.driver.execute_script("return document.getElementById(arguments[0]).selectedIndex", chooser)
        return Step(f"pressed {name} on {chooser}, which shows item {index}", f"choose {chooser} {index}")

    def button_key(self, button):
        roll = self.rng.randrange(100)
        if button in self.instead_of_ending and roll < 75 and self.rng.randrange(3) != 0:
            roll = 99  # keep sessions long enough to matter
        if roll < 75:
            name, key = ("Space", Keys.SPACE) if roll < 45 else ("Enter", Keys.ENTER)
            self.keys(key)
            return Step(f"pressed {name} on {button}", f"click {button}")
        c = self.rng.choice("7a,-")
        self.keys(c)
        return Step(f"typed '{c}' on {button}", f"focus {button}")

    def choose_in_list(self, chooser=None):
        shown = [c for c in self.choosers if c in self.state["visible"]]
        if not chooser:
            if not shown:
                return self.mouse_click()
            chooser = self.rng.choice(shown)
        # Another item than the chosen one: WebDriver's click on the chosen
        # item does nothing at all, where a person's would focus the list.
        index = self.rng.randrange(len(Select(self.element(chooser)).options) - 1)
        if 0 <= self.state["lists"][chooser] <= index:
            index += 1
        Select(self.element(chooser)).select_by_index(index)
        return Step(f"chose item {index} in {chooser}", f"choose {chooser} {index}")

    # -- the native model ------------------------------------------------

    def compare_with_native(self):
        """Replays the written-down model calls through the native model and
        compares its record with the page's model after each browser action."""
        native, status, errors = native_replay.replay(self.script)
        if status == 2:
            raise Failure("the native replay could not read the script: " + errors)
        for number, (line, words, page) in enumerate(self.recorded):
            expected = native[line]
            problems = native_replay.differences(page, expected)
            if problems:
                self.history.clear()
                for _, w, _ in self.recorded[max(0, number - HISTORY_KEPT + 1):number + 1]:
                    self.history.append(w)
                self.fail("after this action the page's model and the native model differ: " +
                          "; ".join(problems))
        if status != 0:
            raise Failure("the session oracle objects to the native replay of the page's session:\n" + errors)
