"""A page whose WebAssembly cannot be loaded says so in words (element
load-error) and never leaves a blank page or a calculator that looks ready;
one sent by a server with a MIME type that cannot be streamed still loads."""

import glob
import os
import unittest
import urllib.request

import harness

SAYS_SO = """
const el = document.getElementById("load-error");
const shown = el && el.getClientRects().length > 0 && getComputedStyle(el).visibility !== "hidden";
return {shown: !!shown, words: el ? el.innerText.replace(/\\s+/g, " ").trim() : "",
        ready: document.documentElement.dataset.ready || ""};
"""


def remove(path):
    os.remove(path)


def corrupt(path):
    with open(path, "wb") as f:
        f.write(b"\0asm\x01\0\0\0 this is not the module that was built" * 40)


class LoadError(unittest.TestCase):
    def test_a_missing_or_broken_module_is_reported_in_words(self):
        with harness.Browser() as browser:
            for break_it in (remove, corrupt):
                with self.subTest(wasm=break_it.__name__), harness.site_copy() as site:
                    modules = glob.glob(os.path.join(site, "**", "*.wasm"), recursive=True)
                    self.assertTrue(modules, "the site has no .wasm file")
                    for module in modules:
                        break_it(module)
                    with harness.Server(site) as server:
                        browser.driver.get(server.url)
                        state = browser.wait(lambda d: (lambda s: s if s["shown"] and s["words"] else None)(
                            d.execute_script(SAYS_SO)), "the element load-error to show its message")
                        self.assertRegex(state["words"], r"[A-Za-z]{3,}.*[A-Za-z]{3,}", "not words")
                        self.assertNotEqual(state["ready"], "1", "the page claims to be ready")
                        browser.screenshot(f"load-error-{break_it.__name__}.png")

    def test_a_module_sent_as_another_mime_type_still_starts(self):
        # Streaming compilation takes only application/wasm; the page falls back to the whole file.
        with harness.Browser() as browser, harness.Server(harness.SITE, wasm_type="application/octet-stream") as server:
            with urllib.request.urlopen(server.url + "orvandel.wasm", timeout=10) as response:
                self.assertEqual(response.headers["Content-Type"], "application/octet-stream")
            browser.open(server.url)
            self.assertEqual(browser.driver.execute_script(
                "return document.activeElement && document.activeElement.id"), "ComboLPM_DN")
            browser.type_into("ComboLPM_DN", "100", click=False)
            browser.check_page()
            self.assertEqual(browser.snapshot()["controls"]["ComboMPH_DN"]["text"], "6.0")


if __name__ == "__main__":
    unittest.main()
