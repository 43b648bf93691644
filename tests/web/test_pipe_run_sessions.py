"""Random sessions of the Pipe Run window through the page with real input,
the DOM checked against the page's model after every action and the page's
model against the native one after every seed (pipe_run_session.py). Every
other seed runs on a phone's screen, in the touch layout, tapping.

ORVANDEL_WEB_SEED=n replays one seed and prints every action in words;
ORVANDEL_WEB_SWEEP=first:count runs a longer sweep over many seeds."""

import os
import random
import time
import unittest

import harness
import pipe_run_session
import web_session
import test_sessions
from test_sessions import PHONE, language, touch

# Seeds that once found a fault stay in the set after it was fixed.
FIXED_SEEDS = [1, 2, 3, 4]
ACTIONS_PER_SEED = 250


class PipeRunSessions(unittest.TestCase):
    def test_every_action_shows_what_the_model_holds_and_the_native_model_agrees(self):
        started = time.monotonic()
        verbose = bool(os.environ.get("ORVANDEL_WEB_SEED"))
        sweep = bool(os.environ.get("ORVANDEL_WEB_SWEEP"))
        seeds = test_sessions.seeds(FIXED_SEEDS)
        by_layout = {}
        failures = []
        with harness.Server(harness.SITE) as server:
            for seed in seeds:
                lang, separator = language(seed)
                phone = touch(seed)
                rng = random.Random(seed)
                with harness.Browser(lang, touch=phone) as browser:
                    if phone:
                        browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", PHONE)
                    runner = pipe_run_session.PipeRunSessionRunner(browser, server.url, rng, separator, verbose, phone)
                    try:
                        while runner.actions < ACTIONS_PER_SEED:
                            runner.run_session(20 + rng.randrange(80), first=runner.actions == 0)
                        runner.compare_with_native()
                    except web_session.Failure as failure:
                        failures.append(f"seed {seed} ({lang}{', phone' if phone else ''}; replay with "
                                        f"ORVANDEL_WEB_SEED={seed} bash scripts/test-web.sh pipe_run_sessions): {failure}")
                        print(failures[-1], flush=True)
                    layout = "touch" if phone else "desktop"
                    by_layout[layout] = by_layout.get(layout, 0) + runner.actions
                if failures and not sweep:
                    break
        print(f"{sum(by_layout.values())} browser actions checked over {len(seeds)} seeds "
              f"({', '.join(f'{n} in the {layout} layout' for layout, n in sorted(by_layout.items()))}) "
              f"in {time.monotonic() - started:.1f} s, {len(failures)} failing seeds", flush=True)
        if failures:
            self.fail(failures[0])


if __name__ == "__main__":
    unittest.main()
