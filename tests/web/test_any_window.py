"""The page renders a window it has never seen by what its controls are: the
site with the calculator's module replaced by one that runs a small window of
the tests' own (tests/platform/web/sample_window.cpp), with names, items and
texts the main window does not have. Real input only; the DOM is compared
with the model after every action."""

import contextlib
import os
import shutil
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import harness
import test_phone
from harness import prop, text

TWIPS_PER_PIXEL = 15  # the page shows the design at 96 DPI, as the desktop does

# Each control: the role a screen reader is told, its name ("" for no check), read-only.
CONTROLS = {
    "Inputs": ("group", "Pipe, inputs", None),
    "Series": ("combobox", "Pipe series", None),
    "Length": ("textbox", "Length, metres", False),
    "Loss": ("textbox", "Pressure loss, result", True),
    "Written": ("textbox", "Inside diameter, result", True),
    "Progress": ("status", "", None),
    "Apply": ("button", "Apply", None),
}
CAPTIONS = {"SeriesCaption": "Series", "LengthCaption": "Length", "LossCaption": "Loss"}


class AnyWindow(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        stack = contextlib.ExitStack()
        cls.addClassCleanup(stack.close)
        site = stack.enter_context(harness.site_copy())
        for name in ("orvandel.js", "orvandel.wasm"):
            shutil.copy(os.path.join(harness.SAMPLE, name), site)
        cls.server = stack.enter_context(harness.Server(site))
        cls.browser = stack.enter_context(harness.Browser())

    def setUp(self):
        self.browser.open(self.server.url)  # a new run for each test
        self.driver = self.browser.driver

    def script(self, body, *args):
        return self.driver.execute_script(body, *args)

    def model(self):
        return self.browser.check_page()["snapshot"]

    def options(self, name):
        return self.script("return [...document.getElementById(arguments[0]).options].map((o) => o.text)", name)

    def pressed(self):
        tree = self.browser.accessibility_tree()
        return prop(tree["First"], "pressed"), prop(tree["Second"], "pressed")

    def test_each_control_is_shown_and_told_by_what_it_is(self):
        self.assertEqual(self.model()["focus"], "Length")  # the first of the window's own tab order
        self.assertEqual(self.script("return document.querySelector('.title').innerText"), "Sample window")
        tree = self.browser.accessibility_tree()
        for name, (role, spoken, read_only) in CONTROLS.items():
            with self.subTest(control=name):
                node = tree[name]
                self.assertIsNotNone(node, f"{name} is not in the accessibility tree")
                self.assertEqual(text(node, "role"), role)
                if spoken:
                    self.assertEqual(text(node, "name"), spoken)
                if read_only is not None:
                    self.assertEqual(bool(prop(node, "readonly")), read_only)
        self.assertEqual(self.pressed(), ("true", "false"))
        self.assertIsNone(prop(tree["Apply"], "pressed"), "Apply is a toggle button")
        self.assertEqual(self.options("Series"), ["Steel", "Copper", "PE 100"])
        self.assertEqual(self.script("return document.getElementById('Series').selectedIndex"), -1)
        labelled = "return [...document.querySelectorAll('label')].map((l) => [l.id, l.control ? l.control.id : ''])"
        self.assertEqual(dict(self.script(labelled)), CAPTIONS)

        # The window's design is smaller than its controls: the right-most
        # button and the lowest label, each with the 120-twip margin, set it.
        size = self.script("const r = document.getElementById('Sample').getBoundingClientRect(); "
                           "return [r.width, r.height]")
        self.assertEqual(size, [round((3240 + 1095 + 120) / TWIPS_PER_PIXEL),
                                round((1800 + 255 + 120) / TWIPS_PER_PIXEL)])

    def test_what_the_person_does_reaches_the_model_and_what_it_writes_shows(self):
        keys = harness.actions(self.driver)
        keys.send_keys("5").perform()  # the focus selected the text: typing replaces it
        self.assertEqual(self.model()["controls"]["Length"]["text"], "5")

        order = []
        for _ in range(5):
            harness.actions(self.driver).send_keys(Keys.TAB).perform()
            order.append(self.model()["focus"])
        self.assertEqual(order, ["Series", "First", "Second", "Apply", "Length"])

        Select(self.driver.find_element("id", "Series")).select_by_visible_text("Copper")
        self.assertEqual(self.model()["controls"]["Series"]["text"], "Copper")

        harness.click(self.driver, "Apply")
        controls = self.model()["controls"]
        self.assertEqual(controls["Loss"]["text"], "Applied Copper 5")
        self.assertEqual(controls["Written"]["text"], "21.7")
        self.assertEqual(controls["Progress"]["text"], "Applied")
        # A new list in the model is a new list on the page, nothing chosen.
        self.assertEqual(self.options("Series"), ["DN 15", "DN 20"])
        self.assertEqual(self.script("return document.getElementById('Series').selectedIndex"), -1)

        harness.click(self.driver, "Second")
        self.assertFalse(self.model()["controls"]["Inputs"]["visible"])
        self.assertFalse(self.driver.find_element("id", "Length").is_displayed())
        self.assertEqual(self.pressed(), ("false", "true"))
        harness.click(self.driver, "First")
        self.assertTrue(self.driver.find_element("id", "Length").is_displayed())
        self.assertEqual(self.pressed(), ("true", "false"))

    def test_a_phone_gets_the_touch_layout_of_this_window_too(self):
        driver = self.driver
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True})
        try:
            self.browser.open(self.server.url)
            found = driver.execute_script(test_phone.LAYOUT, 360)
            self.assertEqual(found["problems"], [])
            boxes = found["boxes"]
            # One column: the frame's rows top to bottom, each caption above its field.
            self.assertLess(boxes["Series"]["top"], boxes["Length"]["top"])
            self.assertLess(boxes["Length"]["top"], boxes["Loss"]["top"])
            for caption, field in (("SeriesCaption", "Series"), ("LengthCaption", "Length")):
                self.assertLessEqual(boxes[caption]["bottom"], boxes[field]["top"] + 0.5)
            self.browser.check_page()
        finally:
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


if __name__ == "__main__":
    unittest.main()
