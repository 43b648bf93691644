"""A number too long for its field, by the desktop rule: its type shrinks in
quarter-point steps down to 7 pt, then it shows its start and "…" while not
edited; the whole number stays in the title, the accessible value and what
Ctrl+C copies. Checked against Chromium's own layout of each field, in
entries and results."""

import unittest

from selenium.webdriver.common.keys import Keys

import harness
from harness import text

LONG = "123456789012345678901234567890"
PX_PER_PT = 96 / 72

# Each shown number field: the model's text, how the page fitted it (""
# whole at the design size, "shrunk", "cut"), its size, its design size, and
# whether its text overflows at its size and at a quarter point more. The
# overflow is the browser's own layout of the field, not the page's sums.
FITTING = """
const out = {};
for (const [name, model] of Object.entries(window.orvandel.snapshot().controls)) {
  const el = document.getElementById(name);
  if (el.tagName !== "INPUT" || el.getClientRects().length === 0) continue;
  const size = parseFloat(getComputedStyle(el).fontSize);
  const overflows = () => el.scrollWidth > el.clientWidth;
  const at = overflows();
  el.style.fontSize = size + 0.25 * 96 / 72 + "px";
  const larger = overflows();
  el.style.fontSize = "";
  const design = parseFloat(getComputedStyle(el).fontSize);
  el.style.fontSize = size + "px";
  out[name] = {text: model.text, value: el.value, fit: el.dataset.fit || "", title: el.title, size, design,
               overflows: at, largerOverflows: larger, ellipsis: getComputedStyle(el).textOverflow};
}
return out;
"""


class LongNumbers(harness.PageTest):
    CLIPBOARD = True

    def setUp(self):
        self.browser.open(self.server.url)

    def fitting(self):
        self.browser.check_page()
        self.browser.next_frame()
        return self.browser.driver.execute_script(FITTING)

    def assert_desktop_rule(self, fields, where):
        for name, f in fields.items():
            with self.subTest(where=where, field=name):
                self.assertEqual(f["value"], f["text"], "the field holds the whole number")
                if f["fit"] == "":
                    self.assertEqual(f["size"], f["design"])
                    self.assertFalse(f["overflows"], "a number said to fit overflows its field")
                    self.assertEqual(f["title"], "")
                    continue
                self.assertEqual(f["title"], f["text"], "the title is the whole number")
                self.assertLess(f["size"], f["design"])
                # Quarter points below the design size, and never below 7 pt.
                steps = (f["design"] - f["size"]) / PX_PER_PT / 0.25
                self.assertAlmostEqual(steps, round(steps), places=3)
                self.assertGreaterEqual(f["size"], 7 * PX_PER_PT - 1e-3)
                if f["fit"] == "shrunk":
                    self.assertFalse(f["overflows"], "a shrunk number still overflows")
                    self.assertTrue(f["largerOverflows"], "a quarter point larger would have fitted")
                else:
                    self.assertEqual(f["fit"], "cut")
                    self.assertAlmostEqual(f["size"], 7 * PX_PER_PT, places=3)
                    self.assertTrue(f["overflows"], "a number marked cut fits")
                    self.assertEqual(f["ellipsis"], "ellipsis")

    def test_numbers_shrink_in_quarter_points_then_show_their_start_and_stay_whole(self):
        seen = set()
        # Flows whose results run from short to far too long, in DN mode at 2 m/s.
        for flow in ("100", "123456", "12345678901", LONG):
            self.browser.type_into("ComboLPM_DN", flow)
            fields = self.fitting()
            self.assert_desktop_rule(fields, f"l/min {flow} while typed")
            seen.update(f["fit"] for f in fields.values())
        self.assertEqual(seen, {"", "shrunk", "cut"}, "the flows do not show all three cases")

        # The long flow's own field, left by Tab, is cut as well; edited again, it is shown whole.
        harness.actions(self.browser.driver).send_keys(Keys.TAB).perform()
        fields = self.fitting()
        self.assert_desktop_rule(fields, "after Tab")
        for name in ("Label18", "ComboMPH_DN", "ComboLPM_DN"):
            self.assertEqual(fields[name]["fit"], "cut", f"{name} is not marked cut")

        tree = self.browser.accessibility_tree()
        for name in ("Label18", "ComboMPH_DN", "ComboLPM_DN"):
            self.assertEqual(text(tree[name], "value"), fields[name]["text"], f"{name}'s accessible value")

    def test_selecting_a_cut_number_and_ctrl_c_copy_the_whole_number(self):
        self.browser.type_into("ComboLPM_DN", LONG)
        fields = self.fitting()
        # The inside diameter is a result: a click takes all of a cut one. The
        # m3/h field is an entry: a click puts the caret in it, Ctrl+A selects.
        for name, select_all in (("Label18", False), ("ComboMPH_DN", True)):
            with self.subTest(field=name):
                self.assertEqual(fields[name]["fit"], "cut")
                keys = harness.actions(self.browser.driver).click(self.browser.driver.find_element("id", name))
                if select_all:
                    keys.key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL)
                keys.key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
                self.assertEqual(self.browser.clipboard_text(), fields[name]["text"])

    def test_the_pipe_run_window_follows_the_same_rule(self):
        # Drawn from its own design, as any window is: its fields are fitted alike.
        self.browser.driver.get("about:blank")
        self.browser.open(self.server.url + "#pipe-run")
        self.browser.type_into("Flow1", LONG)
        harness.actions(self.browser.driver).send_keys(Keys.TAB).perform()
        fields = self.fitting()
        self.assert_desktop_rule(fields, "Pipe Run, l/min " + LONG)
        self.assertEqual(fields["Flow1"]["fit"], "cut", "the long flow is not marked cut")


if __name__ == "__main__":
    unittest.main()
