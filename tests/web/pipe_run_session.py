"""Random sessions of the Pipe Run window through the page, in the vocabulary
of the main window's (web_session.py): opened from the main window by the
link below it (with whatever flow and size the main window holds) or started
alone by the page's address, closed back to the main window or, alone, ending
the program; Copy report clicked among the rest. Both windows' controls are
known, so that the session goes on in whichever shows."""


import harness
import web_session
from web_session import Step

PIPE_RUN = "PipeRun"
ENTRIES = ["Flow1", "Flow2", "Temperature", "Length", "Fittings", "Roughness", "VelocityLimit", "LossLimit"]
CHOOSERS = ["Series", "PipeSize", "Units"]
BUTTONS = ["CopyReport", "Close"]
LINK = "open-pipe-run"


class PipeRunSessionRunner(web_session.WebSessionRunner):
    entries = web_session.ENTRIES + ENTRIES
    choosers = web_session.CHOOSERS + CHOOSERS
    buttons = web_session.BUTTONS + BUTTONS
    instead_of_ending = {"Exit": "Command_Flow", "Close": "CopyReport"}
    selecting_clicks = ("click Command_", "click Close")

    def check(self, step):
        # The report replaces whatever the session copied: nothing it knows is left to paste.
        if "click CopyReport" in step.model:
            self.clipboard = None
        super().check(step)

    def away(self):
        return "Status" if self.window == PIPE_RUN else "Label1"

    def closes(self, button):
        return button in ("Close", "Exit")

    def open_page(self, alone):
        """A fresh load of the page, for the main window or the Pipe Run window alone."""
        self.alone = PIPE_RUN if alone else ""
        self.driver.get("about:blank")  # else a new fragment alone only changes the page's address
        self.driver.get(self.url + ("#pipe-run" if alone else ""))
        self.start("opened the page at its Pipe Run address" if alone else "opened the page")

    def open_from_main(self):
        if self.touch:
            self.click_at(*self.scroll_to(LINK))
            return Step("tapped the Pipe Run link below the main window", "open " + PIPE_RUN)
        harness.click(self.driver, LINK)
        return Step("clicked the Pipe Run link below the main window", "open " + PIPE_RUN)

    def next_step(self):
        # Most of the window is captions and results: a click into an entry
        # now and then, and more keys while in one, keep the session typing.
        if self.state["active"] in ENTRIES and self.rng.randrange(2):
            return self.keystroke()
        shown = [e for e in ENTRIES if e in self.state["visible"]]
        if shown and self.state["active"] not in ENTRIES and self.rng.randrange(4) == 0:
            entry = self.rng.choice(shown)
            if self.touch:
                x, y = self.scroll_to(entry)
                return self.tap(x, y, entry, f"tapped {entry} at {x},{y}")
            harness.click(self.driver, entry)
            return Step(f"clicked into {entry}", f"focus {entry}")
        return super().next_step()

    def run_session(self, length, first):
        if first or self.rng.randrange(3) == 0:
            self.open_page(alone=self.rng.randrange(3) == 0)
        if self.window != PIPE_RUN:
            self.check(self.open_from_main())
        for _ in range(length):
            # Back in the main window: mostly straight back to the Pipe Run window.
            step = self.open_from_main() if self.window != PIPE_RUN and self.rng.randrange(3) else self.next_step()
            self.check(step)
            if self.ready == "ended":
                return self.start_again()
        roll = self.rng.randrange(3)
        if roll == 0 and self.window == PIPE_RUN:
            if self.touch:
                self.click_at(*self.scroll_to("Close"))
            else:
                harness.click(self.driver, "Close")
            self.check(Step("tapped Close" if self.touch else "clicked Close", "click Close"))
            if self.ready == "ended":
                self.start_again()
        elif roll == 1:
            self.driver.refresh()
            self.start("reloaded the page")
