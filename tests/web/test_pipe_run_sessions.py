"""Random sessions of the Pipe Run window through the page with real input,
the DOM checked against the page's model after every action and the page's
model against the native one after every seed (pipe_run_session.py).

ORVANDEL_WEB_SEED=n replays one seed and prints every action in words."""

import os
import random
import time
import unittest

import harness
import pipe_run_session
import web_session
from test_sessions import language

# Seeds that once found a fault stay in the set after it was fixed.
FIXED_SEEDS = [1, 2, 3, 4]
ACTIONS_PER_SEED = 250


class PipeRunSessions(unittest.TestCase):
    def test_every_action_shows_what_the_model_holds_and_the_native_model_agrees(self):
        started = time.monotonic()
        verbose = bool(os.environ.get("ORVANDEL_WEB_SEED"))
        seeds = [int(os.environ["ORVANDEL_WEB_SEED"], 0)] if verbose else FIXED_SEEDS
        actions = 0
        with harness.Server(harness.SITE) as server:
            for seed in seeds:
                lang, separator = language(seed)
                rng = random.Random(seed)
                with harness.Browser(lang) as browser:
                    runner = pipe_run_session.PipeRunSessionRunner(browser, server.url, rng, separator, verbose)
                    try:
                        while runner.actions < ACTIONS_PER_SEED:
                            runner.run_session(20 + rng.randrange(80), first=runner.actions == 0)
                        runner.compare_with_native()
                    except web_session.Failure as failure:
                        self.fail(f"seed {seed} ({lang}; replay with ORVANDEL_WEB_SEED={seed} "
                                  f"bash scripts/test-web.sh pipe_run_sessions): {failure}")
                    actions += runner.actions
        print(f"{actions} browser actions checked over {len(seeds)} seeds in {time.monotonic() - started:.1f} s",
              flush=True)


if __name__ == "__main__":
    unittest.main()
