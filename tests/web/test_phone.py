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
const [whole, width, height] = arguments;
const problems = [];
// A phone's browser widens the layout to whatever is too wide, then zooms out.
if (innerWidth > width)
  problems.push(`the page is laid out ${innerWidth} px wide for a ${width} px screen`);
const scrolling = document.scrollingElement.scrollWidth;
if (scrolling > innerWidth)
  problems.push(`the page is ${scrolling} px wide in a viewport of ${innerWidth} px`);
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
        cls.addClassCleanup(cls.server.stop)
        cls.browser = harness.Browser(touch=True)
        cls.addClassCleanup(cls.browser.quit)

    def tap(self, name):
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        tap = ActionBuilder(self.browser.driver, mouse=finger, duration=0)
        tap.pointer_action.move_to(self.browser.driver.find_element("id", name)).pointer_down().pointer_up()
        tap.perform()

    def assert_fits(self, screen, where):
        width, height, whole = screen
        problems = self.browser.driver.execute_script(FIT, whole, width, height)
        if problems:
            self.fail(f"{width}x{height}, {where}: " + "; ".join(problems))

    def test_the_window_fits_the_screen_and_works_by_touch(self):
        driver = self.browser.driver
        for screen in SCREENS:
            width, height, _ = screen
            with self.subTest(screen=f"{width}x{height}"):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True,
                    "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                                          "angle": 0 if height > width else 90}})
                self.browser.open(self.server.url)
                self.assertTrue(driver.execute_script("return matchMedia('(pointer: coarse)').matches"),
                                "no touch screen emulated")
                self.assert_fits(screen, "DN mode at start")
                self.browser.screenshot(f"phone-{width}x{height}.png")

                self.tap("Command_Velocity")
                result = self.browser.check_page()
                self.assertTrue(result["snapshot"]["controls"]["Command_Velocity"]["bold"], "the tap chose no mode")
                self.assert_fits(screen, "Velocity mode")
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
                self.assert_fits(screen, "Flow mode, the widest")
                self.browser.screenshot(f"phone-{width}x{height}-flow.png")


if __name__ == "__main__":
    unittest.main()
