"""What a screen reader gets: Chromium's own accessibility tree, read over the
DevTools protocol (Accessibility.getFullAXTree), in each of the three modes."""

import re
import unittest

import harness
from harness import prop, text

VELOCITY = (r"velocity", r"m/s|met(re|er)s? per second")
LITRES = (r"flow", r"lit/min|lit(re|er)s? per minute")
CUBIC = (r"flow", r"m3/h|m³/h|cubic met(re|er)s? per hour")
DIAMETER = (r"nominal diameter", r"\bDN\b|nominal diameter")
INSIDE = (r"inside diam", r"\bmm\b|millimet(re|er)s?")

# Each field: what its name must say (its caption and its unit), and whether it
# shows a result (read-only) or takes input.
FIELDS = {
    "ComboVelocity_DN": (VELOCITY, False), "ComboLPM_DN": (LITRES, False), "ComboMPH_DN": (CUBIC, False),
    "ComboDN_DN": (DIAMETER, True), "Label18": (INSIDE, True),
    "ComboDN_Velocity": (DIAMETER, False), "ComboLPM_Velocity": (LITRES, False),
    "ComboMPH_Velocity": (CUBIC, False), "ComboVelocity_Velocity": (VELOCITY, True),
    "ComboDN_Flow": (DIAMETER, False), "ComboVelocity_Flow": (VELOCITY, False),
    "ComboLPM_Flow": (LITRES, True), "ComboMPH_Flow": (CUBIC, True),
}
MODES = {"Command_DN": ["CalcDN", "VariabelsDN"], "Command_Velocity": ["CalcVelocity", "VariabelsVelocity"],
         "Command_Flow": ["CalcFlow", "VariabelsFlow"]}
FRAMES = [frame for frames in MODES.values() for frame in frames] + ["Frame10"]
# The caption on each field's row, by mode; the m3/h fields share the row above's.
CAPTIONS = {
    "Command_DN": {"Label26": "ComboDN_DN", "Label19": "Label18", "Label27": "ComboVelocity_DN",
                   "Label25": "ComboLPM_DN"},
    "Command_Velocity": {"Label11": "ComboVelocity_Velocity", "Label12": "ComboDN_Velocity",
                         "Label13": "ComboLPM_Velocity"},
    "Command_Flow": {"Label8": "ComboLPM_Flow", "Label9": "ComboDN_Flow", "Label10": "ComboVelocity_Flow"},
}


class AccessibilityTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = harness.Server(harness.SITE)
        cls.addClassCleanup(cls.server.stop)
        cls.browser = harness.Browser()
        cls.addClassCleanup(cls.browser.quit)
        cls.browser.open(cls.server.url)

    def test_fields_are_named_with_caption_and_unit_and_the_current_mode_is_pressed(self):
        for mode, frames in MODES.items():
            with self.subTest(mode=mode):
                harness.click(self.browser.driver, mode)
                self.browser.type_into(self.browser.check_page()["snapshot"]["focus"], "100")
                model = self.browser.check_page()["snapshot"]["controls"]
                tree = self.browser.accessibility_tree()

                for button in MODES:
                    node = tree[button]
                    self.assertIsNotNone(node, f"{button} is not in the accessibility tree")
                    self.assertIn(text(node, "role"), ("button", "toggleButton"), button)
                    self.assertEqual(text(node, "name"), model[button]["text"], button)
                    self.assertEqual(prop(node, "pressed"), "true" if button == mode else "false",
                                     f"{button} in {mode}")
                self.assertNotEqual(prop(tree["Exit"], "pressed"), "true", "Exit is marked pressed")

                # A mode's frames say their mode as well as their caption, as on
                # the desktop, so entering one after a switch tells the mode.
                shown_mode = model[mode]["text"]
                for frame in FRAMES:
                    if frame in frames or frame == "Frame10":
                        expected = model[frame]["text"] + ("" if frame == "Frame10" else f", {shown_mode} mode")
                        self.assertEqual(text(tree[frame], "role"), "group", frame)
                        self.assertEqual(text(tree[frame], "name"), expected, frame)

                for field, ((caption, unit), result) in FIELDS.items():
                    node = tree[field]
                    if not model[field]["visible"]:
                        self.assertIsNone(node, f"{field} of a hidden frame is in the accessibility tree")
                        continue
                    self.assertIsNotNone(node, f"{field} is not in the accessibility tree")
                    name = text(node, "name")
                    self.assertRegex(name, re.compile(caption, re.I), f"{field}'s name lacks its caption")
                    self.assertRegex(name, re.compile(unit, re.I), f"{field}'s name lacks its unit")
                    self.assertEqual(text(node, "value"), model[field]["text"], f"{field}'s value")
                    if field.startswith("ComboDN_") and not result:
                        self.assertEqual(text(node, "role"), "combobox", field)
                    else:
                        self.assertEqual(text(node, "role"), "textbox", field)
                        self.assertEqual(bool(prop(node, "readonly")), result,
                                         f"{field} {'takes input' if result else 'is read-only'}")
                    if not result:
                        self.assertTrue(prop(node, "focusable"), f"{field} cannot be focused")

    def test_each_caption_labels_its_field_and_a_click_on_it_puts_the_focus_there(self):
        driver = self.browser.driver
        labelled = "return [...document.querySelectorAll('label')].map((l) => [l.id, l.control ? l.control.id : ''])"
        self.assertEqual(dict(driver.execute_script(labelled)),
                         {caption: field for captions in CAPTIONS.values() for caption, field in captions.items()})
        for mode, captions in CAPTIONS.items():
            harness.click(driver, mode)
            for caption, field in captions.items():
                if FIELDS[field][1]:
                    continue  # a result takes no focus from the keyboard's order
                with self.subTest(caption=caption):
                    harness.click(driver, caption)
                    self.assertEqual(self.browser.check_page()["snapshot"]["focus"], field)


if __name__ == "__main__":
    unittest.main()
