"""Results take the decimal separator of the browser's language; input takes
a comma or a point in either. The page looks the language up in a table
written from CLDR, which must say what the browser's own Intl says."""

import os
import unittest

import harness

# Language, its separator: a comma language, a point one, a region that writes them the other way.
LANGUAGES = [("de-DE", ","), ("en-US", "."), ("de-CH", ".")]

# Counts what the page asks of Intl's number formatting.
COUNT_INTL = """
window.__numberFormats = 0;
const Made = Intl.NumberFormat;
Intl.NumberFormat = function (...args) { ++window.__numberFormats; return new Made(...args); };
"""

# The table and its lookup, as the page has them, beside what Intl says for
# every tag this Chromium has data for: each language of the table, each
# region that flips one, and each language with regions a table could miss.
AGREES = """
const [checkRegions, lacking] = arguments;
const intl = (tag) => {
  const part = new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === "decimal");
  return part && part.value === "," ? "," : ".";
};
const listed = (name) => DECIMAL_COMMA_TABLE[name].split(" ");
const tags = [...listed("comma"), ...listed("point"), ...listed("flipped")];
for (const language of [...listed("comma"), ...listed("point")].filter((name) => !/-[A-Z]{2}$/.test(name)))
  for (const region of checkRegions) tags.push(language + "-" + region);
const supported = Intl.NumberFormat.supportedLocalesOf(tags);
// A known gap of this Chromium: a comma language it writes with a point.
const chromiumLacks = (tag) => (lacking.includes(tag) || lacking.includes(tag.split("-")[0])) && intl(tag) === ".";
const wrong = supported.filter((tag) => tableSeparator(tag) !== intl(tag) && !chromiumLacks(tag))
  .map((tag) => tag + ": table " + tableSeparator(tag) + ", Intl " + intl(tag));
const unknown = ["zh-Hant", "uz-Arab", "xx", "en-US-u-nu-arab", "", "de_DE"].filter((tag) => tableSeparator(tag) !== null);
return {checked: supported.length, wrong, unknown, cases: [localeSeparator("DE-at"), localeSeparator("es-419"), localeSeparator("pt-BR")]};
"""
# Where Debian's Chromium writes decimals with a point though CLDR, the
# desktop programs and browsers with fuller data write a comma: its data for
# these languages lack their number symbols. The page follows CLDR there.
CHROMIUM_LACKS = {"az", "bs", "kk", "uz", "oc-ES"}
REGIONS = ["US", "GB", "DE", "AT", "CH", "FR", "BE", "NL", "IT", "ES", "MX", "BR", "PT", "IN", "CN", "RU", "ZA", "CA",
           "AU", "419", "001", "150"]


def page_source(name):
    with open(os.path.join(harness.ROOT, "platform", "web", name), encoding="utf-8") as f:
        return f.read()


class DecimalSeparator(unittest.TestCase):
    def test_results_use_the_languages_separator_and_input_takes_both(self):
        with harness.Server(harness.SITE) as server:
            for language, separator in LANGUAGES:
                with self.subTest(language=language), harness.Browser(language) as browser:
                    browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNT_INTL})
                    browser.open(server.url)
                    # The table knew the language: the start asked Intl nothing.
                    self.assertEqual(browser.driver.execute_script("return window.__numberFormats"), 0)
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

    def test_the_table_says_what_the_browsers_intl_says(self):
        with harness.Browser() as browser:
            browser.driver.get("about:blank")
            script = page_source("decimal_comma_table.js") + page_source("locale_separator.js")
            out = browser.driver.execute_script(script + AGREES, REGIONS, sorted(CHROMIUM_LACKS))
        self.assertGreater(out["checked"], 1000, "tags this Chromium has data for")
        self.assertEqual(out["wrong"], [])
        self.assertEqual(out["unknown"], [], "tags the table cannot answer go to Intl")
        self.assertEqual(out["cases"], [",", ".", ","], "de-AT written otherwise, es-419, pt-BR")


if __name__ == "__main__":
    unittest.main()
