"""On a phone's screen, portrait and landscape, down to 320 CSS px wide, the
window fits the width without horizontal scrolling, and taps work."""

import unittest

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.support.ui import Select

import harness

# Every control of the shown mode lies inside the viewport's width (and, where
# `whole` is set, its height); the page cannot be scrolled sideways.
FIT = """
const whole = arguments[0];
const problems = [];
const width = innerWidth, height = innerHeight;
const scrolling = document.scrollingElement.scrollWidth;
if (scrolling > width)
  problems.push(`the page is ${scrolling} px wide in a viewport of ${width} px`);
for (const name of Object.keys(window.orvandel.snapshot().controls)) {
  const el = document.getElementById(name);
  if (!el || el.getClientRects().length === 0)
    continue;
  const r = el.getBoundingClientRect();
  if (r.left < -0.5 || r.right > width + 0.5)
    problems.push(`${name} spans ${r.left.toFixed(1)}..${r.right.toFixed(1)} px across a ${width} px viewport`);
  if (whole && (r.top < -0.5 || r.bottom > height + 0.5))
    problems.push(`${name} spans ${r.top.toFixed(1)}..${r.bottom.toFixed(1)} px down a ${height} px viewport`);
}
return problems;
"""

# Width, height, and whether the whole window must show without scrolling at all.
SCREENS = [(360, 640, True), (320, 568, True), (640, 360, False)]


class Phone(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = harness.Server(harness.SITE)
        cls.browser = harness.Browser(touch=True)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def tap(self, name):
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        tap = ActionBuilder(self.browser.driver, mouse=finger)
        tap.pointer_action.move_to(self.browser.driver.find_element("id", name)).pointer_down().pointer_up()
        tap.perform()

    def assert_fits(self, whole, where):
        problems = self.browser.driver.execute_script(FIT, whole)
        self.assertEqual(problems, [], where)

    def test_the_window_fits_the_screen_and_works_by_touch(self):
        driver = self.browser.driver
        for width, height, whole in SCREENS:
            with self.subTest(screen=f"{width}x{height}"):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True,
                    "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                                          "angle": 0 if height > width else 90}})
                self.browser.open(self.server.url)
                self.assertEqual(driver.execute_script("return [innerWidth, matchMedia('(pointer: coarse)').matches]"),
                                 [width, True])
                self.assert_fits(whole, "DN mode at start")
                self.browser.screenshot(f"phone-{width}x{height}.png")

                self.tap("Command_Velocity")
                result = self.browser.check_page()
                self.assertTrue(result["snapshot"]["controls"]["Command_Velocity"]["bold"], "the tap chose no mode")
                self.assert_fits(whole, "Velocity mode")
                self.tap("ComboDN_Velocity")
                self.assertEqual(self.browser.check_page()["snapshot"]["focus"], "ComboDN_Velocity")
                Select(driver.find_element("id", "ComboDN_Velocity")).select_by_visible_text("32")
                self.tap("ComboLPM_Velocity")
                self.browser.check_page()
                self.browser.type_into("ComboLPM_Velocity", "100", click=False)
                controls = self.browser.check_page()["snapshot"]["controls"]
                self.assertEqual((controls["ComboDN_Velocity"]["text"], controls["ComboMPH_Velocity"]["text"]),
                                 ("32", "6.0"))
                self.assertNotIn(controls["ComboVelocity_Velocity"]["text"], ("", "0"))

                self.tap("Command_Flow")
                self.assertTrue(self.browser.check_page()["snapshot"]["controls"]["Command_Flow"]["bold"])
                self.assert_fits(whole, "Flow mode, the widest")
                self.browser.screenshot(f"phone-{width}x{height}-flow.png")


if __name__ == "__main__":
    unittest.main()
