"""The results are said once the person stops: after a burst of real
keystrokes, or a choice in a list, a polite live region says the shown
results in words, once, and never in between. Checked in the page (every
change of the region, timed) and in Chromium's accessibility tree."""

import time
import unittest

from selenium.webdriver.support.ui import Select

import harness
from harness import prop

# Every change to the live region's text, with when it happened, kept from
# the moment this runs (before any keystroke of the test).
WATCH = """
const region = document.querySelector('[aria-live]');
window.heard = [];
new MutationObserver(() => window.heard.push([performance.now(), region.textContent]))
  .observe(region, {childList: true, characterData: true, subtree: true});
return region.getAttribute('aria-live');
"""

# The results the model shows now, each with the words naming it on screen:
# the caption labelling it, else its spoken name.
RESULTS = """
const snapshot = window.orvandel.snapshot().controls;
const out = [];
for (const [name, model] of Object.entries(snapshot)) {
  const el = document.getElementById(name);
  if (!model.visible || !model.text || !el.readOnly) continue;
  out.push([name, model.text]);
}
return out;
"""

KEY_GAP = 0.12  # seconds between keystrokes in a burst: well within a pause


class Announcements(harness.PageTest):
    def setUp(self):
        self.browser.open(self.server.url)
        self.assertEqual(self.driver.execute_script(WATCH), "polite")

    def heard(self):
        return self.driver.execute_script("return window.heard")

    def wait_heard(self, count):
        return self.browser.wait(lambda d: len(self.heard()) >= count and self.heard(), f"{count} announcements")

    def assert_says_the_results(self, said):
        results = self.driver.execute_script(RESULTS)
        self.assertTrue(results, "no result shows")
        position = 0
        for name, value in results:
            found = said.find(value, position)
            self.assertGreaterEqual(found, 0, f"{name}'s {value!r} is not said in order in {said!r}")
            position = found + len(value)

    def live_region_in_tree(self):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}
        for node in nodes:
            if prop(node, "live") == "polite" and not node.get("ignored"):
                words = []
                stack = list(reversed(node.get("childIds", [])))
                while stack:
                    child = by_id.get(stack.pop())
                    if child is None:
                        continue
                    if (child.get("role") or {}).get("value") in ("StaticText", "text"):
                        words.append((child.get("name") or {}).get("value", ""))
                    stack.extend(reversed(child.get("childIds", [])))
                return node, " ".join(words)
        return None, ""

    def test_one_announcement_after_a_burst_of_keystrokes_none_in_between(self):
        field = self.driver.find_element("id", "ComboLPM_DN")
        keys = harness.actions(self.driver).click(field)
        for c in "12345":
            keys.send_keys(c).pause(KEY_GAP)
        started = time.monotonic()
        keys.perform()
        burst = time.monotonic() - started
        heard_during = self.heard()
        # The burst may outlast the pause on a loaded machine; then no claim about it can be made.
        if burst < 0.45:
            self.assertEqual(heard_during, [], "said something while typing went on")
        said = self.wait_heard(1)
        time.sleep(1.0)  # nothing more comes of the same burst
        self.assertEqual(len(self.heard()), 1, f"said more than once: {self.heard()}")
        self.browser.check_page()
        self.assert_says_the_results(said[0][1])
        self.assertIn("millimetres", said[0][1], "the inside diameter's unit is not said")

        node, words = self.live_region_in_tree()
        self.assertIsNotNone(node, "no polite live region in the accessibility tree")
        self.assertEqual(prop(node, "atomic"), True)
        self.assertEqual(" ".join(words.split()), " ".join(said[0][1].split()))

    def test_a_choice_is_announced_once(self):
        harness.click(self.driver, "Command_Velocity")
        self.browser.type_into("ComboLPM_Velocity", "100")
        first = self.wait_heard(1)
        Select(self.driver.find_element("id", "ComboDN_Velocity")).select_by_visible_text("50")
        said = self.wait_heard(2)
        time.sleep(1.0)
        self.assertEqual(len(self.heard()), 2)
        self.assertNotEqual(said[1][1], first[0][1])
        self.browser.check_page()
        self.assert_says_the_results(said[1][1])


if __name__ == "__main__":
    unittest.main()
