#!/usr/bin/env python3
"""Writes cases for pipe_run_probe, one a line, the same on every machine (a
fixed seed), for comparing the probe's output byte for byte between builds
(native, WebAssembly, Windows): every series, water over 0-150 °C, friction
from laminar to fully rough and across the regime bounds, and pipe runs over
every series with entries as a person types them, bad ones included.

Usage: probe_cases.py [RUNS] > cases.txt   (default 2000 runs)
"""

import math
import random
import sys

SERIES = 8
# Entries the window must refuse or take at their bounds, as typed.
ODD_TEXTS = ["abc", "-1", "-0", "0", "1e999", "1e-999", "nan", "inf", "1,5", "2.5.1", "+3", ".5", "5.",
             "0x10", "1e3", "150", "150.0000001", "1e-9", "100000000", "5", "5.000001"]


def number_text(rng, low, high):
    """A number in [low, high] written as a person or a program would."""
    value = rng.uniform(low, high)
    form = rng.randrange(4)
    if form == 0:
        return repr(value)
    if form == 1:
        return "%.*f" % (rng.randrange(0, 4), value)
    if form == 2:
        return "%.*g" % (rng.randrange(1, 7), value)
    return "%.6e" % value


def entry(rng, low, high):
    return rng.choice(ODD_TEXTS) if rng.random() < 0.03 else number_text(rng, low, high)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    rng = random.Random(20261213)
    out = ["series"]
    out += ["water %r" % (i * 0.5) for i in range(301)]
    out += ["water %s" % number_text(rng, 0, 150) for _ in range(200)]
    roughness = [0, 1e-6, 1e-4, 1e-3, 0.01, 0.05]
    out += ["friction %r %r" % (10 ** (k / 20), e) for k in range(161) for e in roughness]
    out += ["friction %r %r" % (r, e) for r in (2039.9999999, 2040, 3999.9999, 4000) for e in roughness]
    for n in range(runs):
        flow = "%r" % (10 ** rng.uniform(-4, 3)) if rng.random() < 0.97 else rng.choice(ODD_TEXTS)
        out.append("run %d %s %s %s %s %s %s %s" % (
            n % SERIES, flow, entry(rng, 0, 150), entry(rng, 0, 500), entry(rng, 0, 30),
            entry(rng, 0, 5) if rng.random() < 0.5 else "%r" % 10 ** rng.uniform(-4, math.log10(5)),
            entry(rng, 0.2, 4), entry(rng, 20, 1500)))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
