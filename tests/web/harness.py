"""What every browser test needs: the built site served on 127.0.0.1, a
headless Chromium driven through WebDriver, and waits that poll the page
instead of sleeping, so that a loaded machine only makes them slower.

Environment (scripts/test-web.sh sets it):
  ORVANDEL_WEB_SITE    the built site folder
  ORVANDEL_WEB_OUT     where screenshots go
  ORVANDEL_REPLAY      the native session_replay program
  ORVANDEL_WEB_SAMPLE  the page's module with a window of the tests' own
"""

import contextlib
import functools
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

from selenium import webdriver
from selenium.common.exceptions import JavascriptException, TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SITE = os.environ.get("ORVANDEL_WEB_SITE", os.path.join(ROOT, "build/web/site"))
OUT = os.environ.get("ORVANDEL_WEB_OUT", os.path.join(ROOT, "build/web"))
REPLAY = os.environ.get("ORVANDEL_REPLAY", os.path.join(ROOT, "build/test/tests/session/session_replay"))
SAMPLE = os.environ.get("ORVANDEL_WEB_SAMPLE", os.path.join(ROOT, "build/web/tree/tests/platform/web/sample"))

# A loaded two-core machine can take this long to start a browser and
# compile the wasm; every wait gives up after it.
PATIENCE = 60
# Frames a page may take to show a change its model already holds.
SETTLE_FRAMES = 20

# Debian's Chromium, run as root in a container: no sandbox, no GPU, and
# nothing that reaches out to the network on its own.
CHROMIUM_FLAGS = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-dev-shm-usage",
]


# The clipboard's text, read the way a page's script reads it.
READ_CLIPBOARD = """
const done = arguments[0];
navigator.clipboard.readText().then(done, (e) => done("error: " + e));
"""


def _stopped(signum, _frame):
    # Unwinds like Ctrl+C, so that every browser and server is stopped on the way out.
    raise KeyboardInterrupt(f"stopped by signal {signum}")


signal.signal(signal.SIGTERM, _stopped)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


SERVE_SITE = os.path.join(ROOT, "scripts", "serve_site.py")

# The site's server, holding back every file whose name ends in argv[1] for
# argv[2] seconds: a slow network for that file alone.
SLOW_SERVER = """
import sys, time
sys.path.insert(0, sys.argv[3])
import serve_site
suffix, seconds = sys.argv[1], float(sys.argv[2])
class Slow(serve_site.SiteHandler):
    def send_head(self):
        if self.path.split("?")[0].endswith(suffix):
            time.sleep(seconds)
        return super().send_head()
serve_site.main(sys.argv[4:], Slow)
"""


class Server:
    """The site's own server (scripts/serve_site.py: compressed, revalidated)
    on a free port of 127.0.0.1, serving `folder`; with `wasm_type`, .wasm
    files are sent as that MIME type; with `log`, each response is written
    to that file with the bytes it sent."""

    def __init__(self, folder, wasm_type=None, log=None, slow=None):
        self.folder = folder
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}/"
        command = [sys.executable, SERVE_SITE, "--port", str(self.port), folder]
        if slow:  # (suffix, seconds)
            command[1:2] = ["-c", SLOW_SERVER, slow[0], str(slow[1]), os.path.dirname(SERVE_SITE)]
        if wasm_type:
            command += ["--wasm-type", wasm_type]
        if log:
            command += ["--log", log]
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + PATIENCE
        while not self.answers():
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise RuntimeError(f"serve_site.py did not start on port {self.port}")
            time.sleep(0.05)

    def answers(self):
        try:
            with urllib.request.urlopen(self.url, timeout=2):
                return True
        except OSError:
            return False

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()


class Browser:
    """One headless Chromium with a fresh profile, stopped by its own process."""

    def __init__(self, language="en-US", touch=False, network_log=False):
        self.profile = tempfile.mkdtemp(prefix="orvandel-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in CHROMIUM_FLAGS + [f"--user-data-dir={self.profile}", f"--lang={language}",
                                      f"--accept-lang={language}"]:
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.add_argument("--window-size=1024,768")
        if network_log:  # the DevTools protocol's Network events, read with network_events()
            options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        try:
            self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        try:
            self.configure(language, touch)
        except Exception:
            self.quit()
            raise

    def configure(self, language, touch):
        self.driver.set_script_timeout(PATIENCE)
        self.driver.set_page_load_timeout(PATIENCE)
        # Headless Chromium keeps ICU's locale whatever --lang says; a browser
        # set to this language formats numbers in it, so this one does too.
        self.driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": language})
        if touch:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                        {"enabled": True, "maxTouchPoints": 5})

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.quit()

    def wait(self, condition, what, timeout=PATIENCE):
        """Polls `condition(driver)` until it is truthy; fails saying `what`."""
        try:
            return WebDriverWait(self.driver, timeout, poll_frequency=0.05,
                                 ignored_exceptions=(JavascriptException,)).until(condition)
        except TimeoutException:
            raise AssertionError(f"gave up after {timeout} s waiting for {what}") from None

    def ready_state(self):
        return self.driver.execute_script("return document.documentElement.dataset.ready || ''")

    def open(self, url):
        """Loads the page and waits until the model runs with the focus in the first field."""
        self.driver.get(url)
        self.wait_ready()

    def wait_ready(self):
        try:
            state = self.wait(lambda d: self.ready_state() in ("1", "failed") and self.ready_state(),
                              'document.documentElement.dataset.ready == "1"')
        except AssertionError as timeout:
            raise AssertionError(f"{timeout}; the page shows {self.driver.execute_script('return document.body.innerText')!r}"
                                 f"; its console: {self.console()}") from None
        if state != "1":
            error = self.driver.execute_script(
                "const e = document.getElementById('load-error'); return e ? e.innerText : document.body.innerText")
            raise AssertionError(f'the page did not start (dataset.ready is "{state}"): {error}')

    def check_page(self):
        """Compares the DOM with the page's model (dom_check.js), giving the
        page a few frames to catch up; fails on a difference that stays."""
        script = page_script("dom_check.js")
        for _ in range(SETTLE_FRAMES):
            result = self.driver.execute_script(script)
            if not result["problems"]:
                return result
            self.next_frame()
        raise AssertionError("the page does not show what its model holds: " + "; ".join(result["problems"]))

    def type_into(self, field, text, click=True):
        """Clicks into the field (unless the focus is there already), selects
        its text and types over it, key by key."""
        keys = actions(self.driver)
        if click:
            keys.click(self.driver.find_element("id", field))
        keys.key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).send_keys(text).perform()

    def allow_clipboard(self, url):
        """Lets the pages of `url`'s origin read and write the clipboard
        without asking, as a person who said yes once would."""
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def clipboard_text(self):
        """The clipboard's text as another page's script reads it (after allow_clipboard)."""
        return self.driver.execute_async_script(READ_CLIPBOARD)

    def console(self):
        """What the page wrote to its console: its errors, mostly."""
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def network_events(self):
        """The DevTools protocol's Network events since the last call (needs network_log)."""
        events = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"].startswith("Network."):
                events.append(message)
        return events

    def snapshot(self):
        return self.driver.execute_script("return window.orvandel.snapshot()")

    def accessibility_tree(self):
        """Chromium's own accessibility node of every control, by the
        control's id, with None for a control the tree leaves out."""
        driver = self.driver
        names = list(self.snapshot()["controls"])
        backend = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        root = backend["root"]["nodeId"]
        ids = {}
        for name in names:
            node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": "#" + name})["nodeId"]
            if node:
                ids[driver.execute_cdp_cmd("DOM.describeNode", {"nodeId": node})["node"]["backendNodeId"]] = name
        nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        found = {name: None for name in names}
        for node in nodes:
            name = ids.get(node.get("backendDOMNodeId"))
            if name and not node.get("ignored"):
                found[name] = node
        return found

    def next_frame(self):
        """Returns once the page has drawn its next frame."""
        self.driver.execute_async_script(
            "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));")

    def screenshot(self, name):
        path = output(name)
        self.driver.save_screenshot(path)
        return path


class PageTest(unittest.TestCase):
    """Tests that share one browser on the built site: the site served
    (`server`) and a headless Chromium (`browser`, `driver`) made with the
    class's BROWSER as Browser's arguments, for all the class's tests; with
    CLIPBOARD, the site's pages may read and write the clipboard."""

    BROWSER = {}
    CLIPBOARD = False

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)
        cls.addClassCleanup(cls.server.stop)
        cls.browser = Browser(**cls.BROWSER)
        cls.addClassCleanup(cls.browser.quit)
        cls.driver = cls.browser.driver
        if cls.CLIPBOARD:
            cls.browser.allow_clipboard(cls.server.url)


def output(name):
    """Where a test's picture named `name` goes."""
    os.makedirs(OUT, exist_ok=True)
    return os.path.join(OUT, name)


def prop(node, name):
    """A property of an accessibility node, None when it has none."""
    for p in node.get("properties", []):
        if p["name"] == name:
            return p["value"].get("value")
    return None


def text(node, key):
    """A text field of an accessibility node ("name", "role", "value"), "" when absent."""
    return (node.get(key) or {}).get("value") or ""


@contextlib.contextmanager
def site_copy():
    """A private copy of the site that a test may break."""
    folder = tempfile.mkdtemp(prefix="orvandel-site-")
    try:
        target = os.path.join(folder, "site")
        shutil.copytree(SITE, target)
        yield target
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def actions(driver):
    """Input actions without the default quarter second a pointer takes to
    travel: the page sees the same events, sooner."""
    return ActionChains(driver, duration=0)


def click(driver, name):
    actions(driver).click(driver.find_element("id", name)).perform()


def finger(driver):
    """Input actions of one finger on a touch screen, without travel time."""
    return ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"), duration=0)


def tap(driver, name):
    """A finger's tap on the control `name`."""
    taps = finger(driver)
    taps.pointer_action.move_to(driver.find_element("id", name)).pointer_down().pointer_up()
    taps.perform()


@functools.lru_cache(maxsize=None)
def page_script(name):
    with open(os.path.join(os.path.dirname(__file__), name), encoding="utf-8") as f:
        return f.read()
