"""The page in headless Chromium, served compressed by scripts/serve_site.py:
first paint and load to ready against a static replica of its start-up
window, total transfer size gzipped, and one keystroke to an updated result
inside the page. Reports figures; never fails on time.

Usage: web_page.py SITE_DIR [RUNS]
"""

import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import harness  # noqa: E402  (the browser and server the browser tests use)

REPLICA = "replica.html"

# Before any script of the page: note when the page says it is ready.
READY_WATCH = """
new MutationObserver(() => {
  if (document.documentElement && document.documentElement.dataset.ready === "1" && !window.__readyAt)
    window.__readyAt = performance.now();
}).observe(document, {subtree: true, attributes: true, attributeFilter: ["data-ready"]});
"""

# The page's start-up window as it stands once ready, scripts taken out, the
# focus in the first field by autofocus: the same DOM and CSS with no model.
FREEZE = """
const copy = document.documentElement.cloneNode(true);
// What script set shows in the copy through attributes: fields' texts, lists' choices.
const live = [...document.querySelectorAll("input, select")];
copy.querySelectorAll("input, select").forEach((el, i) => {
  if (el.tagName === "INPUT")
    el.setAttribute("value", live[i].value);
  else
    [...el.options].forEach((option, j) => option.toggleAttribute("selected", j === live[i].selectedIndex));
});
for (const el of copy.querySelectorAll("script, link[rel=manifest], link[rel=modulepreload], link[rel=preload]"))
  el.remove();
delete copy.dataset.ready;
const focused = document.activeElement && document.activeElement.id;
if (focused)
  copy.querySelector("#" + focused).setAttribute("autofocus", "");
return "<!DOCTYPE html>\\n" + copy.outerHTML;
"""

TIMES = """
const nav = performance.getEntriesByType("navigation")[0];
const paint = performance.getEntriesByName("first-contentful-paint")[0];
const wasm = performance.getEntriesByType("resource").find((r) => r.name.endsWith(".wasm"));
return {ready: window.__readyAt || null, load: nav.loadEventEnd, paint: paint ? paint.startTime : null,
        wasm: wasm ? [wasm.startTime, wasm.responseEnd] : null,
        focus: document.activeElement ? document.activeElement.id : ""};
"""

# One keystroke as the page receives it: the field's text changed and an
# input event dispatched, until the result shows the new text (and, in the
# second figure, until style and layout are done as well). performance.now()
# is coarse in a page without cross-origin isolation (100 us in Chromium), so
# batches of keystrokes are timed and each batch gives its mean.
KEYSTROKE = """
const [batches, size] = arguments;
const field = document.getElementById("ComboLPM_DN");
const result = document.getElementById("ComboMPH_DN");
const read = (el) => ("value" in el ? el.value : el.textContent);
const texts = ["36", "3"];
const means = [[], []];  // without, with layout; batches alternate
let stale = 0;
for (let b = 0; b < 2 * batches; ++b) {
  const layout = b % 2;
  const t0 = performance.now();
  for (let i = 0; i < size; ++i) {
    const before = read(result);
    field.value = texts[i % 2];
    field.dispatchEvent(new InputEvent("input", {bubbles: true, inputType: "insertText", data: "6"}));
    if (read(result) === before) ++stale;
    if (layout) document.body.offsetHeight;
  }
  means[layout].push((performance.now() - t0) / size);
}
return {means, stale};
"""


def make_replica(browser, url, site):
    browser.open(url)
    html = browser.driver.execute_script(FREEZE)
    with open(os.path.join(site, REPLICA), "w", encoding="utf-8") as f:
        f.write(html)


def cold_load(browser, url, page_is_model):
    """One load with the HTTP cache off and the service worker bypassed, as a first visit."""
    driver = browser.driver
    driver.get("about:blank")
    driver.get(url)
    if page_is_model:
        browser.wait(lambda d: d.execute_script("return window.__readyAt || null"), "the page to be ready")
    else:
        browser.wait(lambda d: d.execute_script(
            "const n = performance.getEntriesByType('navigation')[0]; return n && n.loadEventEnd > 0"),
            "the replica's load event")
    # The first paint can come after both: read before it, a load would count as unpainted.
    browser.wait(lambda d: d.execute_script("return performance.getEntriesByName('first-contentful-paint').length"),
                 "the first paint")
    return driver.execute_script(TIMES)


def load_to_ready(browser, server, runs):
    driver = browser.driver
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": READY_WATCH})
    page, replica = [], []
    for run in range(runs + 1):
        # Interleaved, each first in turn, so both see the same machine.
        order = [(True, page), (False, replica)]
        if run % 2:
            order.reverse()
        for is_model, times in order:
            t = cold_load(browser, server.url + ("" if is_model else REPLICA), is_model)
            if run:  # the first round warms the server and the browser
                times.append(t)
    if any(t["focus"] != "ComboLPM_DN" for t in page + replica):
        print("   note: a load ended with the focus elsewhere than ComboLPM_DN")
    ready = [t["ready"] for t in page]
    replica_load = [t["load"] for t in replica]
    page_paint = statistics.median([t["paint"] for t in page if t["paint"]] or [0])
    replica_paint = statistics.median([t["paint"] for t in replica if t["paint"]] or [0])
    print(f"load to ready, {runs} cold loads each, interleaved (median, ms):")
    print(f"   page (dataset.ready = \"1\")      {statistics.median(ready):7.1f}   "
          f"load event {statistics.median([t['load'] for t in page]):7.1f}   first paint {page_paint:7.1f}")
    fetched = [t["wasm"] for t in page if t["wasm"]]
    if fetched:
        print(f"     of which the wasm: requested at {statistics.median(f[0] for f in fetched):7.1f}, "
              f"arrived by {statistics.median(f[1] for f in fetched):7.1f}")
    print(f"   static replica (load event)     {statistics.median(replica_load):7.1f}   first paint {replica_paint:7.1f}")
    # The page's first paint is its whole start-up window: the build wrote it into index.html.
    print(f"   first complete paint, page / replica   {page_paint / replica_paint:5.2f}x   (target <= 1.1x)")
    # A static page takes keys once it is shown, its field focused: in
    # headless Chromium its load event often comes before its first paint,
    # and nobody types into a window not yet shown.
    replica_shown = [max(t["load"], t["paint"] or 0) for t in replica]
    print(f"   ready for input, page / replica shown  "
          f"{statistics.median(ready) / statistics.median(replica_shown):5.2f}x   (target <= 1.3x; shown: loaded and painted)")
    print(f"   ready, page / replica's load event     "
          f"{statistics.median(ready) / statistics.median(replica_load):5.2f}x")


def transfer_size(site):
    total = gzipped = 0
    rows = []
    for folder, _, names in os.walk(site):
        for name in sorted(names):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, site)
            if relative == REPLICA:
                continue
            with open(path, "rb") as f:
                data = f.read()
            size = len(gzip.compress(data, 9))
            rows.append((size, len(data), relative))
            total += len(data)
            gzipped += size
    print("transfer size of the whole site, each file gzipped -9 (what the first visit fetches, "
          "the service worker caching every file):")
    for size, raw, name in sorted(rows, reverse=True):
        print(f"   {size / 1024:7.1f} KB   ({raw / 1024:7.1f} KB raw)   {name}")
    print(f"   {gzipped / 1024:7.1f} KB total ({total / 1024:.1f} KB raw)   (target <= 120 KB)")


def keystroke(browser, server):
    browser.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
    browser.open(server.url)
    browser.driver.execute_script(KEYSTROKE, 2, 100)  # warm-up: the wasm tiers up
    out = browser.driver.execute_script(KEYSTROKE, 20, 100)
    print("one keystroke into ComboLPM_DN until ComboMPH_DN shows the new result, inside the page "
          "(input events alternating \"36\" and \"3\", 20 batches of 100 each way, mean per keystroke):")
    for means, what in zip(out["means"], ("DOM updated", "and laid out")):
        means = [m * 1000 for m in means]
        print(f"   {what:14}  median {statistics.median(means):6.0f} us   "
              f"slowest batch {max(means):6.0f} us   (target < 2 ms)")
    if out["stale"]:
        print(f"   note: {out['stale']} keystrokes left the result unchanged when the event returned")


def check_markup(site, browser):
    """The page's first paint can be its whole window only if index.html holds every control."""
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        html = f.read()
    missing = [name for name in browser.snapshot()["controls"] if f'id="{name}"' not in html]
    if missing:
        print(f"   note: index.html lacks {', '.join(missing)}: the first paint is not the whole window")


def main():
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with harness.Server(site) as server, harness.Browser() as browser:
        make_replica(browser, server.url, site)
        check_markup(site, browser)
        load_to_ready(browser, server, runs)
        print()
        transfer_size(site)
        print()
        keystroke(browser, server)


if __name__ == "__main__":
    main()
