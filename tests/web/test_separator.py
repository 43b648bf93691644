"""Results take the decimal separator of the browser's language; input takes
a comma or a point in either."""

import unittest

import harness

# Language, its separator.
LANGUAGES = [("de-DE", ","), ("en-US", ".")]


class DecimalSeparator(unittest.TestCase):
    def test_results_use_the_languages_separator_and_input_takes_both(self):
        with harness.Server(harness.SITE) as server:
            for language, separator in LANGUAGES:
                with self.subTest(language=language), harness.Browser(language) as browser:
                    browser.open(server.url)
                    # 100 l/min at 2 m/s: 32.6 mm inside, 6.0 m³/h.
                    browser.type_into("ComboLPM_DN", "100")
                    controls = browser.check_page()["snapshot"]["controls"]
                    self.assertEqual((controls["Label18"]["text"], controls["ComboMPH_DN"]["text"]),
                                     (f"32{separator}6", f"6{separator}0"))
                    shown = []
                    for velocity in ("2,5", "2.5"):
                        browser.type_into("ComboVelocity_DN", velocity)
                        shown.append(browser.check_page()["snapshot"]["controls"]["Label18"]["text"])
                    self.assertEqual(shown, [f"29{separator}1"] * 2, "2,5 and 2.5 m/s")

                    harness.click(browser.driver, "Command_Flow")
                    controls = browser.check_page()["snapshot"]["controls"]
                    self.assertIn(separator, controls["ComboLPM_Flow"]["text"])


if __name__ == "__main__":
    unittest.main()
