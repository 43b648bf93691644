"""A first visit: the site comes over the network once, compressed, while the
service worker fills its cache from what the page fetched; and the start-up
window is in index.html itself, shown before any script runs and taken over
by the page's view without moving or losing a keystroke typed before the
calculator ran."""

import gzip
import os
import tempfile
import unittest
import urllib.request

import harness

CACHE_FILLED = """
const done = arguments[0];
navigator.serviceWorker.ready
  .then(async () => {
    const names = await caches.keys();
    let count = 0;
    for (const name of names) count += (await (await caches.open(name)).keys()).length;
    done(count);
  }, (e) => done(-1));
"""

# Every control's box and whether it shows, by id, as laid out now.
BOXES = """
const out = {};
for (const el of document.querySelectorAll("[data-kind]")) {
  const r = el.getBoundingClientRect();
  out[el.id] = [Math.round(r.left * 10) / 10, Math.round(r.top * 10) / 10, Math.round(r.width * 10) / 10,
                Math.round(r.height * 10) / 10, el.getClientRects().length > 0];
}
return out;
"""


def site_files():
    for name in sorted(os.listdir(harness.SITE)):
        path = os.path.join(harness.SITE, name)
        if os.path.isfile(path):
            yield name, path


def compressed_size():
    """The site's size with each file gzipped at level 9, as build-web.sh counts it."""
    total = 0
    for _, path in site_files():
        with open(path, "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


class FirstVisit(unittest.TestCase):
    def test_the_site_is_transferred_once_compressed(self):
        log = tempfile.NamedTemporaryFile(prefix="orvandel-served-", suffix=".log", delete=False).name
        self.addCleanup(os.remove, log)
        with harness.Server(harness.SITE, log=log) as server, harness.Browser(network_log=True) as browser:
            open(log, "w").close()  # the harness's own check that the server answers is no visit
            browser.open(server.url)
            files = len(list(site_files()))
            # The worker's own script is kept by the browser; every other file is
            # cached, the page also under "./".
            filled = browser.wait(lambda d: d.execute_async_script(CACHE_FILLED) >= files and True,
                                  "the service worker's cache to hold every file")
            self.assertTrue(filled)
            events = browser.network_events()
        with open(log, encoding="utf-8") as f:
            served = [line.split() for line in f]
        sent = sum(int(line[3]) for line in served)
        full = [line[1] for line in served if line[2] == "200"]
        site = compressed_size()
        print(f"\nfirst visit: {sent} bytes sent by the server in {len(served)} responses "
              f"({len(full)} whole files); the site gzipped -9 is {site} bytes: {sent / site:.3f}x", flush=True)
        self.assertEqual(sorted(set(full)), sorted(full), f"a file was sent whole twice: {sorted(full)}")
        self.assertLessEqual(sent, 1.1 * site, f"{sent} bytes sent for a site of {site} bytes compressed")

        # What the page itself received, as the browser's network log says:
        # each compressible file came compressed.
        encodings = {}
        for event in events:
            if event["method"] == "Network.responseReceived":
                response = event["params"]["response"]
                headers = {k.lower(): v for k, v in response.get("headers", {}).items()}
                encodings[response["url"].rsplit("/", 1)[-1] or "index.html"] = headers.get("content-encoding", "")
        for name in ("index.html", "style.css", "page.js", "orvandel.js", "orvandel.wasm"):
            self.assertEqual(encodings.get(name), "gzip", f"{name} was not received gzipped: {encodings}")

    def test_the_window_shows_before_the_calculator_runs_and_keeps_what_was_typed(self):
        with harness.Server(harness.SITE, slow=(".wasm", 3)) as server, harness.Browser() as browser:
            driver = browser.driver
            with urllib.request.urlopen(server.url) as response:
                html = response.read().decode("utf-8")
            driver.get(server.url)  # returns at the load event, which the slow wasm does not hold up
            browser.wait(lambda d: d.execute_script(
                "return document.activeElement && document.activeElement.id"), "the start-up field's focus")
            before = driver.execute_script(BOXES)
            driver.execute_script("window.markup = document.getElementById('ComboLPM_DN')")
            self.assertNotEqual(browser.ready_state(), "1", "the calculator ran before the keys were typed")
            loading = driver.execute_script(
                "const p = document.getElementById('loading'); return p && [p.innerText, getComputedStyle(p).fontSize]")
            self.assertTrue(loading and loading[0], "nothing says the calculator is starting")
            self.assertGreaterEqual(float(loading[1].rstrip("px")), 16, f"the loading line is {loading[1]}")
            harness.actions(driver).send_keys("123").perform()
            self.assertNotEqual(browser.ready_state(), "1", "the calculator ran while the keys were typed")
            browser.wait_ready()
            result = browser.check_page()
            controls = result["snapshot"]["controls"]
            self.assertEqual(controls["ComboLPM_DN"]["text"], "123", "keys typed before the start were lost")
            self.assertNotIn(controls["Label18"]["text"], ("", "0"), "the typed flow was not calculated")
            self.assertEqual(result["state"]["active"], "ComboLPM_DN")
            self.assertTrue(driver.execute_script(
                "return window.markup === document.getElementById('ComboLPM_DN')"),
                "the window was built anew instead of taken over")
            for name in controls:
                self.assertIn(f'id="{name}"', html, f"{name} is not in index.html as served")
            after = driver.execute_script(BOXES)
            moved = {name: (before[name], after[name]) for name in before if before[name] != after.get(name)}
            self.assertEqual(moved, {}, "controls moved when the calculator took the window over")


if __name__ == "__main__":
    unittest.main()
