"""A page whose WebAssembly cannot be loaded says so in words (element
load-error) and never leaves a blank page or a calculator that looks ready."""

import glob
import os
import unittest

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


if __name__ == "__main__":
    unittest.main()
