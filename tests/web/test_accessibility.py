"""What a screen reader gets: Chromium's own accessibility tree, read over the
DevTools protocol (Accessibility.getFullAXTree), in each of the three modes of
the main window and in both unit systems of the Pipe Run window."""

import re
import unittest

from selenium.webdriver.support.ui import Select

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


class AccessibilityTree(harness.PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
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


# The Pipe Run window's fields: what the name must say (its caption, and its
# unit in SI and in US units, None for a number without one), and whether it
# shows a result. Choosers are read by their name alone.
PIPE_RUN_FIELDS = {
    "Series": (r"pipe series", None, None, False),
    "PipeSize": (r"size", None, None, False),
    "Flow1": (r"flow", r"lit(re|er)s? per minute", r"gallons? per minute", False),
    "Flow2": (r"flow", r"cubic met(re|er)s? per hour", r"lit(re|er)s? per minute", False),
    "Temperature": (r"temperature", r"degrees? Celsius", r"degrees? Fahrenheit", False),
    "Length": (r"length", r"met(re|er)s", r"feet", False),
    "Fittings": (r"fittings", r"loss coefficients", r"loss coefficients", False),
    "Roughness": (r"roughness", r"millimet(re|er)s", r"inch(es)?", False),
    "VelocityLimit": (r"velocity limit", r"met(re|er)s per second", r"feet per second", False),
    "LossLimit": (r"loss limit", r"pascals per met(re|er)", r"feet of head per 100 feet", False),
    "Units": (r"units", None, None, False),
    "ResultSize": (r"size", None, None, True),
    "OutsideWall": (r"outside", r"millimet(re|er)s", r"inch(es)?", True),
    "InsideDiameter": (r"inside diameter", r"millimet(re|er)s", r"inch(es)?", True),
    "Velocity": (r"velocity", r"met(re|er)s per second", r"feet per second", True),
    "Reynolds": (r"reynolds", None, None, True),
    "Regime": (r"regime", None, None, True),
    "FrictionFactor": (r"friction factor", None, None, True),
    "LossPerLength": (r"loss per", r"pascals per met(re|er)", r"feet of head per 100 feet", True),
    "RunLoss": (r"loss of the run", r"kilopascals", r"pounds per square inch", True),
    "Head": (r"head", r"met(re|er)s", r"feet", True),
    "SmallestSize": (r"smallest", None, None, True),
}
CHOOSERS = ("Series", "PipeSize", "Units")
# The results that have a limit, and the words beside each while it is over.
MARKS = {"Velocity": "VelocityMark", "LossPerLength": "LossPerLengthMark"}


class PipeRunTree(harness.PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.open(cls.server.url + "#pipe-run")

    def choose(self, chooser, index):
        Select(self.browser.driver.find_element("id", chooser)).select_by_index(index)
        return self.browser.check_page()["snapshot"]["controls"]

    def test_every_field_is_read_with_its_name_unit_and_value_in_both_unit_systems(self):
        self.browser.type_into("Flow1", "900")
        for units, column in (("SI", 1), ("US customary", 2)):
            with self.subTest(units=units):
                model = self.choose("Units", 0 if column == 1 else 1)
                self.assertEqual(model["Units"]["text"], units)
                tree = self.browser.accessibility_tree()
                for field, expected in PIPE_RUN_FIELDS.items():
                    node = tree[field]
                    self.assertIsNotNone(node, f"{field} is not in the accessibility tree")
                    name = text(node, "name")
                    self.assertRegex(name, re.compile(expected[0], re.I), f"{field}'s name lacks its caption")
                    if expected[column]:
                        self.assertRegex(name, re.compile(expected[column], re.I), f"{field}'s name lacks its unit")
                    self.assertEqual(text(node, "value"), model[field]["text"], f"{field}'s value")
                    if field in CHOOSERS:
                        self.assertEqual(text(node, "role"), "combobox", field)
                        continue
                    self.assertEqual(text(node, "role"), "textbox", field)
                    self.assertEqual(bool(prop(node, "readonly")), expected[3], field)
                    self.assertEqual(bool(re.search(r"\bresult\b", name)), expected[3],
                                     f"{field}'s name says whether it is a result: {name!r}")

    def test_a_result_over_its_limit_says_so_in_its_name_and_beside_it_and_the_status_line_is_live(self):
        self.browser.type_into("Flow1", "900")
        self.choose("Units", 0)
        for size, over in ((1, True), (0, False), (1, True)):  # the smallest size, then the one within the limits
            with self.subTest(size=size):
                model = self.choose("PipeSize", size)
                tree = self.browser.accessibility_tree()
                for result, mark in MARKS.items():
                    name = text(tree[result], "name")
                    self.assertEqual(name.endswith(", over the limit"), over, f"{result} is read as {name!r}")
                    self.assertEqual(model[mark]["text"], "Over the limit" if over else "")
                    self.assertEqual(self.shown_words(mark), model[mark]["text"], f"the words beside {result}")
                status = tree["Status"]
                self.assertEqual(text(status, "role"), "status")
                self.assertEqual(prop(status, "live"), "polite")
                self.assertEqual(self.spoken_inside(tree, status), model["Status"]["text"])
                self.assertRegex(model["Status"]["text"], r"over the limit" if over else r"^Within limits")

    def shown_words(self, name):
        return self.browser.driver.execute_script("return document.getElementById(arguments[0]).innerText", name)

    def spoken_inside(self, tree, node):
        """The text a live region's contents are read as."""
        nodes = {n["nodeId"]: n for n in self.browser.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}
        words = []

        def walk(node_id):
            n = nodes.get(node_id)
            if not n or n.get("ignored"):
                return
            if text(n, "role") == "StaticText":
                words.append(text(n, "name"))
            for child in n.get("childIds", []):
                walk(child)
        walk(node["nodeId"])
        return "".join(words)


if __name__ == "__main__":
    unittest.main()
