"""The Pipe Run window in the page: opened by the link below the main window
with the main window's flow and size and closed back to it as it was; started
alone by the page's address and by the manifest's shortcut, where closing it
ends the program; and Copy report, read back from the browser's clipboard by a
real paste, against what the native model copies for the same entries."""

import unittest
import urllib.parse

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import harness
import native_replay

LINK = "open-pipe-run"

# The clipboard's text pasted into a text area of the test's own, outside the window.
PASTE_TARGET = """
const area = document.createElement("textarea");
area.id = "paste-target";
area.style.cssText = "position: fixed; right: 0; bottom: 0; width: 300px; height: 100px";
document.body.append(area);
"""


def native_records(lines):
    """What the native model shows (and copies) after each line of a replay script."""
    records, status, errors = native_replay.replay(lines, timeout=60)
    if status != 0:
        raise AssertionError(f"the native replay failed ({status}): {errors}")
    return records


class PipeRunWindow(harness.PageTest):
    def load(self, fragment=""):
        """A fresh load of the page (a new fragment alone would not reload it)."""
        self.driver.get("about:blank")
        self.browser.open(self.server.url + fragment)

    def model(self):
        return self.browser.check_page()["snapshot"]

    def has_link(self):
        return self.driver.execute_script("return !!document.getElementById(arguments[0])", LINK)

    def test_the_link_opens_it_with_the_main_windows_flow_and_size_and_close_brings_the_main_window_back(self):
        self.load()
        self.assertEqual(self.model()["window"], "Form1")
        harness.click(self.driver, "Command_Velocity")
        Select(self.driver.find_element("id", "ComboDN_Velocity")).select_by_index(3)
        self.browser.type_into("ComboLPM_Velocity", "150")
        main = self.model()
        dn = main["controls"]["ComboDN_Velocity"]["text"]

        harness.click(self.driver, LINK)
        shown = self.model()
        self.assertEqual(shown["window"], "PipeRun")
        self.assertFalse(self.has_link(), "the link shows beside the Pipe Run window")
        self.assertIn("Pipe Run", self.driver.title)
        controls = shown["controls"]
        self.assertEqual(controls["Flow1"]["text"], "150", "the main window's l/min")
        self.assertEqual(float(controls["Flow2"]["text"]), 150 * 60 / 1000, "150 l/min in m³/h")
        self.assertRegex(controls["PipeSize"]["text"], rf"\bDN {dn}\b", "the main window's DN")
        self.assertRegex(controls["ResultSize"]["text"], rf"\bDN {dn}\b")

        # Opened again while it shows, it stays as it is.
        self.browser.type_into("Length", "25")
        self.driver.execute_script("location.hash = '#pipe-run'")
        self.browser.next_frame()
        again = self.model()
        self.assertEqual((again["window"], again["controls"]["Length"]["text"]), ("PipeRun", "25"))

        harness.click(self.driver, "Close")
        back = self.model()
        self.assertEqual(back, main, "the main window after the Pipe Run window closed")
        self.assertTrue(self.has_link())
        self.assertEqual(self.browser.ready_state(), "1")
        self.assertEqual(self.driver.execute_script("return location.hash"), "", "the main window's address")
        # The run remembers what describes the installation, as the desktop's settings do.
        harness.click(self.driver, LINK)
        self.assertEqual(self.model()["controls"]["Length"]["text"], "25")

    def test_the_link_works_from_the_keyboard(self):
        self.load()
        focus_link = "document.getElementById(arguments[0]).focus()"
        # Shift+Tab from the link goes back into the window, and the model's focus goes with it.
        self.driver.execute_script(focus_link, LINK)
        harness.actions(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        state = self.browser.check_page()
        self.assertEqual(state["snapshot"]["window"], "Form1")
        self.assertNotEqual(state["state"]["active"], LINK, "Shift+Tab stayed on the link")
        self.driver.execute_script(focus_link, LINK)
        harness.actions(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.model()["window"], "PipeRun")

    def test_the_address_starts_it_alone_and_closing_it_ends_the_program(self):
        self.load("#pipe-run")
        self.assertEqual(self.model()["window"], "PipeRun")
        self.assertFalse(self.has_link())
        harness.click(self.driver, "Close")
        self.browser.wait(lambda d: self.browser.ready_state() == "ended", "the page to say the program ended")
        found = self.driver.execute_script(harness.page_script("ended_page.js"))
        self.assertEqual(found["problem"], "")
        harness.actions(self.driver).click(found["again"]).perform()
        self.browser.wait_ready()
        self.assertEqual(self.model()["window"], "PipeRun", "started again as it was started")

    def test_the_manifests_shortcut_starts_it_alone(self):
        self.load()
        manifest = self.driver.execute_async_script(
            "const done = arguments[0];"
            "const link = document.querySelector('link[rel=manifest]');"
            "fetch(link.href).then((r) => r.json()).then((m) => done([link.href, m]), (e) => done([null, String(e)]));")
        where, content = manifest
        self.assertIsNotNone(where, content)
        shortcuts = {s["name"]: s for s in content.get("shortcuts", [])}
        self.assertIn("Pipe Run", shortcuts)
        self.load_url(urllib.parse.urljoin(where, shortcuts["Pipe Run"]["url"]))
        self.assertEqual(self.model()["window"], "PipeRun")
        self.assertFalse(self.has_link())

    def test_the_worked_example_shows_the_figures_worked_out_by_hand(self):
        # docs/pipe-run.md, "A worked example to repeat by hand": steel EN 10255
        # medium DN 25, 2 m³/h of water at 70 °C, 30 m with ΣK = 5.
        self.load("#pipe-run")
        sizes = Select(self.driver.find_element("id", "PipeSize"))
        sizes.select_by_index([o.text for o in sizes.options].index("DN 25"))
        for field, value in (("Flow2", "2"), ("Temperature", "70"), ("Length", "30"), ("Fittings", "5")):
            self.browser.type_into(field, value)
        shown = {name: control["text"] for name, control in self.model()["controls"].items()}
        self.assertEqual(
            [shown[n] for n in ("InsideDiameter", "Velocity", "Reynolds", "Regime", "FrictionFactor",
                                "LossPerLength", "LossPerLengthMark", "VelocityMark", "RunLoss", "Head",
                                "SmallestSize", "Status")],
            ["27.3", "0.95", "62800", "Turbulent", "0.0251", "405", "Over the limit", "", "14.35", "1.50", "DN 32",
             "Loss over the limit"])
        self.driver.find_element("css selector", ".window").screenshot(harness.output("pipe-run.png"))

    def load_url(self, url):
        self.driver.get("about:blank")
        self.browser.open(url)

    def copied_by_the_page(self, entries, before_click=""):
        """Types the entries into the Pipe Run window alone, clicks Copy report
        and pastes the clipboard into a text area; returns what was pasted and
        what the window showed."""
        self.load("#pipe-run")
        for field, value in entries:
            self.browser.type_into(field, value)
        if before_click:
            self.driver.execute_script(before_click)
        harness.click(self.driver, "CopyReport")
        shown = self.model()["controls"]
        self.driver.execute_script(PASTE_TARGET)
        harness.click(self.driver, "paste-target")
        self.browser.next_frame()  # the asynchronous clipboard has had its turn
        keys = harness.actions(self.driver)
        keys.key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
        return self.driver.execute_script("return document.getElementById('paste-target').value"), shown

    def check_copy(self, entries, before_click=""):
        pasted, shown = self.copied_by_the_page(entries, before_click)
        script = ["start . PipeRun"] + [f"type {field} {value}" for field, value in entries] + ["click CopyReport"]
        native = native_records(script)[-1]
        self.assertIn("copied", native, "the native model copied nothing")
        self.assertEqual(pasted, native["copied"])
        # What the window shows is in it.
        for name in ("Velocity", "LossPerLength", "RunLoss", "Status"):
            self.assertIn(shown[name]["text"], pasted, name)
        self.assertGreater(pasted.count("\n"), 10)

    def test_copy_report_puts_the_report_on_the_clipboard(self):
        self.browser.allow_clipboard(self.server.url)
        self.check_copy([("Flow1", "120"), ("Temperature", "70"), ("Length", "30")])

    def test_copy_report_falls_back_to_the_copy_command_when_the_clipboard_refuses(self):
        refuse = ("Object.defineProperty(navigator.clipboard, 'writeText', "
                  "{value: () => Promise.reject(new DOMException('refused', 'NotAllowedError'))});")
        self.check_copy([("Flow1", "45"), ("Fittings", "3,5")], refuse)


if __name__ == "__main__":
    unittest.main()


class ThousandsInARegionWritingAPoint(harness.PageTest):
    """A separator that could group thousands is read as grouping, never as the
    decimal mark: in a region writing a point, "1,000" ft is a thousand feet;
    the results are those of the same length typed without grouping. A
    temperature of "1,000" is refused, naming the entry."""

    GROUPED, PLAIN, ONE = "1,000", "1000", "1"
    US_UNITS = True

    def shown(self):
        return {name: c["text"] for name, c in self.browser.check_page()["snapshot"]["controls"].items()}

    def test_a_grouped_length_reads_as_the_plain_one(self):
        self.driver.get("about:blank")
        self.browser.open(self.server.url + "#pipe-run")
        Select(self.driver.find_element("id", "Units")).select_by_index(1 if self.US_UNITS else 0)
        self.browser.type_into("Flow1", "20")
        self.browser.type_into("Temperature", "60")
        loss = {}
        for length in (self.PLAIN, self.ONE, self.GROUPED):
            self.browser.type_into("Length", length)
            loss[length] = self.shown()["RunLoss"]
        self.assertNotEqual(loss[self.PLAIN], loss[self.ONE])
        self.assertEqual(loss[self.GROUPED], loss[self.PLAIN], f"{self.GROUPED} read as {self.ONE}")

        self.browser.type_into("Temperature", self.GROUPED)
        shown = self.shown()
        self.assertIn("water temperature must be", shown["Status"])
        self.assertEqual(shown["RunLoss"], "")


class ThousandsInARegionWritingAComma(ThousandsInARegionWritingAPoint):
    """The same where the region writes a comma: "1.000" m is a thousand metres."""

    BROWSER = {"language": "de-DE"}
    GROUPED, PLAIN, ONE = "1.000", "1000", "1"
    US_UNITS = False
