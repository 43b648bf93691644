"""Random sessions through the page with real input, the DOM checked against
the page's model after every action and the page's model against the native
one after every session.

ORVANDEL_WEB_SEED=n replays one seed and prints every action in words;
ORVANDEL_WEB_SWEEP=first:count runs a longer sweep over many seeds.
"""

import os
import random
import time
import unittest

import harness
import web_session

# Seeds that once found a fault stay in the set after it was fixed.
FIXED_SEEDS = [1, 2, 3, 4, 5, 6, 7, 8]
ACTIONS_PER_SEED = 250


def seeds(fixed=FIXED_SEEDS):
    if os.environ.get("ORVANDEL_WEB_SEED"):
        return [int(os.environ["ORVANDEL_WEB_SEED"], 0)]
    if os.environ.get("ORVANDEL_WEB_SWEEP"):
        first, _, count = os.environ["ORVANDEL_WEB_SWEEP"].partition(":")
        return list(range(int(first, 0), int(first, 0) + int(count or 1, 0)))
    return fixed


def language(seed):
    """Every fourth seed runs in a German browser, whose results use a comma."""
    return ("de-DE", ",") if seed % 4 == 3 else ("en-US", ".")


def touch(seed):
    """Every other seed runs on a phone's screen, in the touch layout, tapping."""
    return seed % 2 == 0


PHONE = {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True}


class RandomSessions(unittest.TestCase):
    def test_every_action_shows_what_the_model_holds_and_the_native_model_agrees(self):
        started = time.monotonic()
        verbose = bool(os.environ.get("ORVANDEL_WEB_SEED"))
        sweep = bool(os.environ.get("ORVANDEL_WEB_SWEEP"))
        actions = sessions = 0
        failures = []
        by_browser = {}
        for seed in seeds():
            by_browser.setdefault(language(seed) + (touch(seed),), []).append(seed)
        by_layout = {}
        with harness.Server(harness.SITE) as server:
            for (lang, separator, phone), group in sorted(by_browser.items()):
                with harness.Browser(lang, touch=phone) as browser:
                    if phone:
                        browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", PHONE)
                    for seed in group:
                        rng = random.Random(seed)
                        runner = web_session.WebSessionRunner(browser, server.url, rng, separator, verbose, phone)
                        try:
                            while runner.actions < ACTIONS_PER_SEED:
                                runner.run_session(20 + rng.randrange(120), first=runner.actions == 0)
                                sessions += 1
                            runner.compare_with_native()
                        except web_session.Failure as failure:
                            failures.append(f"seed {seed} ({lang}{', phone' if phone else ''}; replay with ORVANDEL_WEB_SEED={seed} "
                                            f"bash scripts/test-web.sh sessions): {failure}")
                            print(failures[-1], flush=True)
                        actions += runner.actions
                        layout = "touch" if phone else "desktop"
                        by_layout[layout] = by_layout.get(layout, 0) + runner.actions
                        if failures and not sweep:
                            break
                if failures and not sweep:
                    break
        print(f"{actions} browser actions checked in {sessions} sessions over {len(seeds())} seeds "
              f"({', '.join(f'{n} in the {layout} layout' for layout, n in sorted(by_layout.items()))}) "
              f"in {time.monotonic() - started:.1f} s, {len(failures)} failing seeds", flush=True)
        if failures:
            self.fail(failures[0])


if __name__ == "__main__":
    unittest.main()
