"""Keys never go nowhere: with the page's focus in a result the person clicked
into to select and copy, the result keeps the keys it handles (copy, select
all, moving its selection, Tab) and every other key goes to the model's
focused control, as on the desktop, where results never take the focus.
Real input only."""

import unittest

from selenium.webdriver.common.keys import Keys

import harness


class KeyRouting(harness.PageTest):
    CLIPBOARD = True

    def setUp(self):
        self.browser.open(self.server.url)

    def keys(self, *keys, control=False):
        chain = harness.actions(self.driver)
        if control:
            chain.key_down(Keys.CONTROL)
        chain.send_keys(*keys)
        if control:
            chain.key_up(Keys.CONTROL)
        chain.perform()

    def page(self):
        result = self.browser.check_page()
        return result["snapshot"], result["state"]

    def test_typing_after_a_click_into_a_result_goes_to_the_focused_entry(self):
        self.browser.type_into("ComboLPM_DN", "100")
        before, _ = self.page()
        harness.click(self.driver, "Label18")
        model, state = self.page()
        self.assertEqual((state["active"], model["focus"]), ("Label18", "ComboLPM_DN"))

        # The result's own keys: selecting all of it and copying it change nothing else.
        self.keys("a", control=True)
        self.keys("c", control=True)
        self.keys(Keys.HOME)
        model, state = self.page()
        self.assertEqual(state["active"], "Label18")
        self.assertEqual(model["controls"], before["controls"])
        self.assertEqual(self.browser.clipboard_text(), before["controls"]["Label18"]["text"])

        # Digits go on where the entry's caret was left: at the end of its text.
        self.keys("5", "0")
        model, state = self.page()
        self.assertEqual(state["active"], "ComboLPM_DN")
        controls = model["controls"]
        self.assertEqual(controls["ComboLPM_DN"]["text"], "10050")
        for result in ("Label18", "ComboMPH_DN"):
            self.assertNotEqual(controls[result]["text"], before["controls"][result]["text"], f"{result} stayed")

        # Backspace and Delete too: they edit the entry, not nothing.
        harness.click(self.driver, "ComboDN_DN")
        self.keys(Keys.BACKSPACE, Keys.BACKSPACE)
        self.assertEqual(self.page()[0]["controls"]["ComboLPM_DN"]["text"], "100")
        self.assertEqual(self.page()[0]["controls"], before["controls"])

    def test_enter_after_a_click_into_a_result_presses_the_focused_button(self):
        self.browser.type_into("ComboLPM_DN", "100")
        for _ in range(3):
            self.keys(Keys.TAB)
        self.assertEqual(self.page()[0]["focus"], "Command_Flow")
        harness.click(self.driver, "Label18")
        self.keys(Keys.ENTER)
        model, _ = self.page()
        self.assertTrue(model["controls"]["Command_Flow"]["bold"], "Enter did not press Flow")
        self.assertTrue(model["controls"]["CalcFlow"]["visible"])

    def test_tab_from_a_result_moves_on_from_the_models_focus(self):
        harness.click(self.driver, "ComboMPH_DN")
        harness.click(self.driver, "Label18")
        self.keys(Keys.TAB)
        model, state = self.page()
        self.assertEqual((model["focus"], state["active"]), ("ComboVelocity_DN", "ComboVelocity_DN"))


if __name__ == "__main__":
    unittest.main()
