"""The touch layout, made from the same window model: on phone screens upright
and sideways, with touch emulated, and in a desktop browser zoomed to 200 %
and 400 %. One column, every control at least 44 x 44 CSS px, input text at
least 16 px, nothing to scroll sideways, no scaling, the frames' rows in the
design's order; every control works by tap, and a tap on a mode button
leaves the screen keyboard down."""

import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import harness

# What a person sees of the shown controls, and what is wrong with it on a small screen.
LAYOUT = """
const [width] = arguments;
const problems = [];
if (innerWidth > width) problems.push(`the page is laid out ${innerWidth} px wide for a ${width} px screen`);
const scrolling = document.scrollingElement.scrollWidth;
if (scrolling > innerWidth) problems.push(`the page is ${scrolling} px wide in a viewport of ${innerWidth} px`);
const win = document.querySelector(".window");
if (getComputedStyle(win).transform !== "none") problems.push(`the window is scaled: ${getComputedStyle(win).transform}`);
const boxes = {};
for (const name of Object.keys(window.orvandel.snapshot().controls)) {
  const el = document.getElementById(name);
  if (!el || el.getClientRects().length === 0) continue;
  const r = el.getBoundingClientRect();
  // A label that says nothing and takes no room is no target (a warning while within its limit).
  if (!("value" in el) && el.textContent === "" && r.width === 0 && r.height === 0) continue;
  const top = r.top + scrollY;
  boxes[name] = {left: r.left, right: r.right, top, bottom: top + r.height, kind: el.dataset.kind,
                 label: el.control ? el.control.id : ""};
  if (r.width < 44 - 0.01 || r.height < 44 - 0.01)
    problems.push(`${name} is ${r.width.toFixed(1)} x ${r.height.toFixed(1)} px, smaller than 44 x 44`);
  if (r.left < -0.5 || r.right > width + 0.5)
    problems.push(`${name} spans ${r.left.toFixed(1)}..${r.right.toFixed(1)} px across a ${width} px screen`);
  if (["INPUT", "SELECT"].includes(el.tagName) && parseFloat(getComputedStyle(el).fontSize) < 16)
    problems.push(`${name}'s text is ${getComputedStyle(el).fontSize}, under 16 px`);
}
return {problems, boxes};
"""

# Each shown frame's fields, sorted by their place in the design.
DESIGN_ORDER = """
const out = {};
for (const frame of document.querySelectorAll("fieldset:not([hidden])")) {
  const place = (el) => [parseFloat(el.style.getPropertyValue("--top")), parseFloat(el.style.getPropertyValue("--left"))];
  const fields = [...frame.querySelectorAll("input, select")].filter((el) => el.getClientRects().length);
  fields.sort((a, b) => place(a)[0] - place(b)[0] || place(a)[1] - place(b)[1]);
  out[frame.id] = fields.map((el) => el.id);
}
return out;
"""

# Upright phones, a large one, and one sideways.
SCREENS = [(320, 568), (360, 640), (412, 915), (640, 360)]
MODES = ["Command_DN", "Command_Velocity", "Command_Flow"]


class Phone(harness.PageTest):
    BROWSER = {"touch": True}

    def screen(self, width, height, scale=2, mobile=True, address=""):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile,
            "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                                  "angle": 0 if height > width else 90}})
        if address:
            self.driver.get("about:blank")  # else a new fragment alone only changes the page's address
        self.browser.open(self.server.url + address)

    def assert_layout(self, width, where):
        found = self.driver.execute_script(LAYOUT, width)
        if found["problems"]:
            self.fail(f"{where}: " + "; ".join(found["problems"]))
        boxes = found["boxes"]
        # Each caption lies above or left of the field it labels, never below or right of it.
        for name, box in boxes.items():
            field = boxes.get(box["label"])
            if field and box["kind"] == "Label":
                self.assertTrue(box["bottom"] <= field["top"] + 0.5 or box["right"] <= field["left"] + 0.5,
                                f"{where}: caption {name} is not above or left of {box['label']}")
        # In each shown frame the fields come in the design's order (its
        # places, which the view keeps as --left and --top), top to bottom.
        for frame, fields in self.driver.execute_script(DESIGN_ORDER).items():
            tops = [boxes[name]["top"] for name in fields]
            self.assertEqual(tops, sorted(tops), f"{where}: {frame}'s fields {fields} are out of the design's order")
        return boxes

    def test_every_control_is_large_enough_and_the_column_follows_the_design(self):
        for width, height in SCREENS:
            with self.subTest(screen=f"{width}x{height}"):
                self.screen(width, height)
                self.assertTrue(self.driver.execute_script("return matchMedia('(pointer: coarse)').matches"),
                                "no touch screen emulated")
                for mode in MODES:
                    harness.tap(self.driver, mode)
                    self.browser.check_page()
                    boxes = self.assert_layout(width, f"{width}x{height}, {mode}")
                    modes = boxes[mode]
                    for name, box in boxes.items():
                        if box["kind"] == "Frame" and name != "Frame10":
                            self.assertGreaterEqual(box["top"], modes["bottom"], f"{name} above the mode buttons")
                self.browser.screenshot(f"phone-{width}x{height}.png")

    def test_the_pipe_run_window_gets_the_same_column_from_its_own_design(self):
        for width, height in SCREENS:
            with self.subTest(screen=f"{width}x{height}"):
                self.screen(width, height)
                link = self.driver.execute_script(
                    "const e = document.getElementById('open-pipe-run'); e.scrollIntoView({block: 'center'});"
                    "const r = e.getBoundingClientRect(); return [r.width, r.height];")
                self.assertGreaterEqual(min(link), 44 - 0.01, "the Pipe Run link is smaller than 44 x 44")
                harness.tap(self.driver, "open-pipe-run")
                self.assertEqual(self.browser.check_page()["snapshot"]["window"], "PipeRun")
                self.driver.execute_script("scrollTo(0, 0)")
                self.assert_layout(width, f"{width}x{height}, Pipe Run")
                self.driver.execute_script("document.getElementById('Length').scrollIntoView({block: 'center'})")
                harness.tap(self.driver, "Length")
                self.browser.type_into("Length", "42", click=False)
                self.assertEqual(self.browser.check_page()["snapshot"]["controls"]["Length"]["text"], "42")
                self.browser.screenshot(f"pipe-run-phone-{width}x{height}.png")
                # A tap on Close brings the main window back with the screen keyboard down, as a mode button does.
                self.driver.execute_script("document.getElementById('Close').scrollIntoView({block: 'center'})")
                harness.tap(self.driver, "Close")
                result = self.browser.check_page()
                self.assertEqual(result["snapshot"]["window"], "Form1")
                self.assertNotIn(result["state"]["active"], result["snapshot"]["controls"],
                                 "a tap on Close put the page's focus in a control")

    def test_a_warning_takes_room_only_while_it_has_words_which_appear_under_their_result(self):
        # The worked example of docs/pipe-run.md at 1 m³/h, within both limits, then at 2 m³/h, its loss over.
        self.screen(360, 640, scale=1, address="#pipe-run")
        sizes = Select(self.driver.find_element("id", "PipeSize"))
        sizes.select_by_index([o.text for o in sizes.options].index("DN 25"))
        self.driver.execute_script("document.getElementById('Flow2').scrollIntoView({block: 'center'})")
        harness.tap(self.driver, "Flow2")
        # Tab selects the next field's text: typing replaces it.
        harness.actions(self.driver).send_keys("1", Keys.TAB, "70", Keys.TAB, "30", Keys.TAB, "5").perform()
        model = self.browser.check_page()["snapshot"]["controls"]
        self.assertEqual([model[name]["text"] for name in ("Flow2", "Temperature", "Length", "Fittings", "Status",
                                                           "VelocityMark", "LossPerLengthMark")],
                         ["1", "70", "30", "5", "Within limits", "", ""])
        boxes = self.assert_layout(360, "within the limits")
        # A result with a limit is followed by the next row as closely as one without.
        gap = boxes["VelocityCaption"]["top"] - boxes["InsideDiameter"]["bottom"]
        for result, following in (("Velocity", "ReynoldsCaption"), ("LossPerLength", "RunLossCaption")):
            self.assertAlmostEqual(boxes[following]["top"] - boxes[result]["bottom"], gap, delta=0.5,
                                   msg=f"a blank row under {result}, within its limit")

        # The key that puts the loss over its limit moves neither the field typed into nor the focus.
        shift_tab = harness.actions(self.driver).key_down(Keys.SHIFT)
        shift_tab.send_keys(Keys.TAB, Keys.TAB, Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.browser.check_page()["state"]["active"], "Flow2")
        where = "const r = document.getElementById('Flow2').getBoundingClientRect(); return [r.left, r.top];"
        before = self.driver.execute_script(where)
        harness.actions(self.driver).send_keys("2").perform()
        result = self.browser.check_page()
        model = result["snapshot"]["controls"]
        self.assertEqual((model["Flow2"]["text"], model["LossPerLengthMark"]["text"], model["VelocityMark"]["text"]),
                         ("2", "Over the limit", ""))
        self.assertEqual(result["state"]["active"], "Flow2")
        self.assertEqual(self.driver.execute_script(where), before, "the field typed into moved")
        boxes = self.assert_layout(360, "the loss over its limit")
        words, loss, below = boxes["LossPerLengthMark"], boxes["LossPerLength"], boxes["RunLossCaption"]
        beside = words["top"] < loss["bottom"] and words["left"] >= boxes["LossPerLengthUnit"]["right"]
        self.assertTrue(beside or loss["bottom"] <= words["top"] and words["bottom"] <= below["top"],
                        f"'Over the limit' at {words}, not beside or under the loss at {loss}")
        self.assertAlmostEqual(boxes["ReynoldsCaption"]["top"] - boxes["Velocity"]["bottom"], gap, delta=0.5,
                               msg="a blank row under the velocity, within its limit")
        # Read as on the desktop: the result's name says it, and the words are text of the page.
        tree = self.browser.accessibility_tree()
        self.assertTrue(harness.text(tree["LossPerLength"], "name").endswith(", over the limit"))
        self.assertFalse(harness.text(tree["Velocity"], "name").endswith(", over the limit"))
        spoken = [harness.text(n, "name") for n in self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                  if harness.text(n, "role") == "StaticText" and not n.get("ignored")]
        self.assertEqual(spoken.count("Over the limit"), 1)
        self.driver.execute_script("document.getElementById('VelocityCaption').scrollIntoView({block: 'start'})")
        self.browser.screenshot("pipe-run-phone.png")

    def test_every_control_works_by_tap_and_a_mode_button_leaves_the_keyboard_down(self):
        for width, height in [(360, 640), (640, 360)]:
            with self.subTest(screen=f"{width}x{height}"):
                self.screen(width, height)
                harness.tap(self.driver, "Command_Velocity")
                result = self.browser.check_page()
                model, state = result["snapshot"], result["state"]
                self.assertTrue(model["controls"]["Command_Velocity"]["bold"], "the tap chose no mode")
                # The model's focus went to the mode's first field, the page's to no input.
                self.assertNotIn(state["active"], model["controls"], "a tap on a mode button focused a control")
                harness.tap(self.driver, "ComboDN_Velocity")
                self.assertEqual(self.browser.check_page()["snapshot"]["focus"], "ComboDN_Velocity")
                Select(self.driver.find_element("id", "ComboDN_Velocity")).select_by_visible_text("32")
                harness.tap(self.driver, "ComboLPM_Velocity")
                self.assertEqual(self.browser.check_page()["state"]["active"], "ComboLPM_Velocity")
                self.browser.type_into("ComboLPM_Velocity", "100", click=False)
                controls = self.browser.check_page()["snapshot"]["controls"]
                self.assertEqual((controls["ComboDN_Velocity"]["text"], controls["ComboMPH_Velocity"]["text"]),
                                 ("32", "6.0"))
                self.assertNotIn(controls["ComboVelocity_Velocity"]["text"], ("", "0"))

                harness.tap(self.driver, "Command_DN")
                result = self.browser.check_page()
                self.assertEqual(result["snapshot"]["focus"], "ComboLPM_DN")
                self.assertEqual(result["state"]["active"], "", "the page's focus went into a field")
                # A key from a keyboard goes to the field the model has the focus in, replacing its text.
                harness.actions(self.driver).send_keys("250").perform()
                result = self.browser.check_page()
                self.assertEqual(result["snapshot"]["controls"]["ComboLPM_DN"]["text"], "250")
                self.assertEqual(result["state"]["active"], "ComboLPM_DN")
                self.browser.screenshot(f"phone-{width}x{height}-typed.png")

    def test_zoomed_to_200_and_400_percent_the_page_reflows_instead_of_shrinking(self):
        # A 1280 px wide desktop window zoomed in: a narrower viewport of larger CSS pixels, a mouse.
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        try:
            for zoom in (2, 4):
                width, height = 1280 // zoom, 800 // zoom
                with self.subTest(zoom=f"{zoom * 100} %"):
                    self.screen(width, height, scale=zoom, mobile=False)
                    self.assertFalse(self.driver.execute_script("return matchMedia('(pointer: coarse)').matches"))
                    for mode in MODES:
                        harness.click(self.driver, mode)
                        self.browser.check_page()
                        if zoom == 4:
                            self.assert_layout(width, f"{zoom * 100} %, {mode}")
                        else:
                            # Wide enough for the desktop window: as designed (sizes the
                            # zoom enlarges), unscaled, wholly shown.
                            found = self.driver.execute_script(LAYOUT, width)
                            problems = [p for p in found["problems"] if "smaller than 44" not in p
                                        and "under 16 px" not in p]
                            self.assertEqual(problems, [], f"{zoom * 100} %, {mode}")
                    self.browser.screenshot(f"zoom-{zoom * 100}.png")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


if __name__ == "__main__":
    unittest.main()
