"""After one visit the page works without a network: its service worker has
cached every file of the site, under a cache named for this version, and
both the main window and the Pipe Run window start from it."""

import os
import re
import unittest
import urllib.parse

import harness

def project_version():
    with open(os.path.join(harness.ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(\s*\w+\s+VERSION\s+([0-9.]+)", f.read()).group(1)


def site_files():
    files = set()
    for folder, _, names in os.walk(harness.SITE):
        for name in names:
            files.add(os.path.relpath(os.path.join(folder, name), harness.SITE).replace(os.sep, "/"))
    return files


CACHED = """
const done = arguments[arguments.length - 1];
(async () => {
  const out = {};
  for (const name of await caches.keys())
    out[name] = (await (await caches.open(name)).keys()).map((r) => r.url);
  return out;
})().then(done, (e) => done({error: String(e)}));
"""


class Offline(unittest.TestCase):
    def test_after_one_visit_the_page_loads_and_calculates_with_the_server_gone(self):
        with harness.Browser() as browser:
            server = harness.Server(harness.SITE)
            try:
                browser.open(server.url)
                # Resolves once a worker is active for the page; its caching
                # is done by then, as it runs while the worker installs.
                self.assertTrue(browser.driver.execute_async_script(
                    "const done = arguments[0];"
                    "navigator.serviceWorker.ready.then((r) => done(r.active !== null), () => done(false));"),
                    "no service worker became active")
                caches = browser.driver.execute_async_script(CACHED)
                self.assertNotIn("error", caches)
                self.assertEqual(len(caches), 1, f"caches: {sorted(caches)}")
                [(name, urls)] = caches.items()
                self.assertIn(project_version(), name, "the cache is named for the version in project()")
                cached = {urllib.parse.urlsplit(u).path.lstrip("/") or "index.html" for u in urls}
                # The worker's own script is kept by the browser, not in a cache.
                missing = sorted(site_files() - cached - {"sw.js"})
                self.assertEqual(missing, [], "files of the site the worker did not cache")
            finally:
                server.stop()
            self.assertFalse(server.answers(), "the server still answers")

            browser.driver.refresh()
            browser.wait_ready()
            self.assertTrue(browser.driver.execute_script("return navigator.serviceWorker.controller !== null"),
                            "the page was loaded without its service worker")
            browser.type_into("ComboLPM_DN", "100")
            browser.check_page()
            snapshot = browser.snapshot()["controls"]
            self.assertEqual((snapshot["Label18"]["text"], snapshot["ComboMPH_DN"]["text"]), ("32.6", "6.0"))
            browser.screenshot("offline.png")

            # The Pipe Run window, alone by its address, from the same files.
            browser.driver.get("about:blank")
            browser.open(server.url + "#pipe-run")
            browser.type_into("Flow1", "120")
            snapshot = browser.check_page()["snapshot"]
            self.assertEqual(snapshot["window"], "PipeRun")
            self.assertEqual(snapshot["controls"]["Flow2"]["text"], "7.2", "120 l/min in m³/h")


if __name__ == "__main__":
    unittest.main()
