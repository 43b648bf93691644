#!/usr/bin/env python3
"""The hydraulics library against independent implementations.

Runs pipe_run_probe (the library's C++ behind a line protocol) and compares
every number it prints with python3-iapws (water: IAPWS97(T, P=0.5).rho and
.mu; iapws computes .mu by the IAPWS 2008 formulation without the critical
enhancement at the IF97 density, exactly what the library does) and
python3-fluids (friction_factor(Re, eD): 64/Re below 2040, Clamond's exact
Colebrook solution above; the schedule 40 and 10S tables of fluids.piping),
and every result text with a separate formatter written here with Python's
decimal module.

Random cases each run (the seed is printed; HYDRAULICS_SEED repeats a run),
at least 10,000 pipe runs over every series, flows from laminar to fully
rough, temperatures over 0-150 °C. Fails with the worst case of every
quantity that is out of tolerance.

With --window-probe=PIPE_RUN_WINDOW_PROBE, as many Pipe Run window states
as pipe runs go to window_oracle.py.

Usage: differential_test.py PROBE SOURCE_DIR [CASES] [--window-probe=PATH]
"""

import math
import os
import random
import re
import subprocess
import sys
import time
from decimal import Decimal
from fractions import Fraction

import fluids
import fluids.piping
from iapws import IAPWS97

import window_oracle
from reference import expected_texts, near_regime_bound, regime_of, run, size_label, water_at

# Relative tolerances. Water and friction as the library promises; the rest
# follow from them: Re carries ρ and μ, R and Δp carry f (whose slope in Re is
# at most 1), ρ and the velocity; the head divides by ρ once more.
TOLERANCE = {
    "rho": 1e-9, "mu": 1e-9, "friction": 1e-9,
    "v": 1e-12, "re": 3e-9, "f": 4e-9, "r": 6e-9, "dp": 6e-9, "head": 7e-9,
}


# ----------------------------------------------------------------------------
# The tables, read here from the data files and core/pipe_flow.h.

def read_tables(source_dir):
    tables = {}
    folder = os.path.join(source_dir, "hydraulics", "series")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".csv"):
            continue
        header, rows = {}, []
        for line in open(os.path.join(folder, name), encoding="utf-8"):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            m = re.match(r"^([a-z ]+): *(.*)$", line)
            if m:
                header[m.group(1)] = m.group(2)
                continue
            size, dn, od, wall, inside = [c.strip() for c in line.split(",")]
            scale = Decimal("25.4") if header["unit"] == "in" else Decimal(1)
            od, wall = Decimal(od) * scale, Decimal(wall) * scale
            rows.append({"size": size, "dn": int(dn), "od": float(od), "wall": float(wall),
                         "id": float(od - 2 * wall), "stated_id": float(Decimal(inside) * scale)})
        tables[header["name"]] = {"header": header, "rows": rows}
    text = open(os.path.join(source_dir, "core", "pipe_flow.h"), encoding="utf-8").read()
    dns = re.findall(r'"(\d+)"', re.search(r"DN_SERIES = \{(.*?)\};", text, re.S).group(1))
    tables["Nominal (DN as bore)"] = {
        "header": {"roughness": "0.045", "us": "no", "label": "DN"},
        "rows": [{"size": d, "dn": int(d), "od": float(d), "wall": 0.0, "id": float(d), "stated_id": float(d)}
                 for d in dns]}
    return tables


def nps_value(text):
    whole, _, fraction = text.partition("-")
    if "/" in whole:
        return float(Fraction(whole))
    return float(int(whole) + (Fraction(fraction) if fraction else 0))


def text_unit(text, figures=None):
    """Half a unit in the last place of a result text (of `figures` significant ones)."""
    if figures:
        return 0.5 * 10.0 ** (Decimal(text).adjusted() - figures + 1)
    _, _, decimals = text.replace(",", ".").partition(".")
    return 0.5 * 10.0 ** -len(decimals)


# ----------------------------------------------------------------------------

class Worst:
    """The largest relative error of each quantity and the case it came from."""

    def __init__(self):
        self.errors = {}
        self.failures = []

    def note(self, quantity, got, want, case, tolerance=None):
        tolerance = TOLERANCE[quantity] if tolerance is None else tolerance
        if want == 0 or got == 0:
            error = 0.0 if got == want else math.inf
        else:
            error = abs(got - want) / abs(want)
        if quantity not in self.errors or error > self.errors[quantity][0]:
            self.errors[quantity] = (error, got, want, case)
        if not error <= tolerance:
            self.failures.append((quantity, error, got, want, case))

    def fail(self, what, case):
        self.failures.append((what, math.inf, None, None, case))


def probe_lines(probe, lines):
    out = subprocess.run([probe], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True,
                         timeout=120)
    return out.stdout.splitlines()


def fields(line):
    return {k: float(v) if re.match(r"^-?[0-9]", v) else v for k, v in re.findall(r"(\S+)=(\S+)", line)}


def check_series(probe, tables, worst):
    lines = probe_lines(probe, ["series"])
    series_names, compiled = [], {}
    for line in lines:
        m = re.match(r'^series (\d+) "(.*)" us=(\w+) roughness=(\S+) sizes=(\d+)$', line)
        if m:
            name = m.group(2)
            series_names.append(name)
            compiled[name] = {"us": m.group(3), "roughness": float(m.group(4)), "rows": []}
            continue
        m = re.match(r'^pipe (\d+) (\d+) "(.*)" dn=(\d+) od=(\S+) wall=(\S+) id=(\S+) label="(.*)" label,="(.*)"$', line)
        if not m:
            worst.fail("series line not understood: " + line, "series")
            continue
        compiled[series_names[int(m.group(1))]]["rows"].append(
            {"size": m.group(3), "dn": int(m.group(4)), "od": float(m.group(5)), "wall": float(m.group(6)),
             "id": float(m.group(7)), "label": m.group(8), "label_comma": m.group(9)})

    if sorted(series_names) != sorted(tables):
        worst.fail("the probe's series %s are not the data files' %s" % (series_names, sorted(tables)), "series")
        return series_names
    for name in series_names:
        table, got = tables[name], compiled[name]
        if float(table["header"]["roughness"]) != got["roughness"] or table["header"]["us"] != got["us"]:
            worst.fail("roughness or us of " + name, name)
        if len(table["rows"]) != len(got["rows"]):
            worst.fail("row count of " + name, name)
            continue
        for want, row in zip(table["rows"], got["rows"]):
            case = "%s %s" % (name, want["size"])
            if want["id"] != want["stated_id"]:
                worst.fail("stated inside diameter is not outside - 2 x wall", case)
            for key in ("size", "dn", "od", "wall", "id"):
                if row[key] != want[key]:
                    worst.fail("%s: %s is %r, the data file says %r" % (case, key, row[key], want[key]), case)
            label = size_label(table["header"]["label"], want, ".")
            if row["label"] != label or row["label_comma"] != label.replace(".", ","):
                worst.fail("%s: label %r, expected %r" % (case, row["label"], label), case)
        bores = [r["id"] for r in got["rows"]]
        if bores != sorted(set(bores)):
            worst.fail(name + ": bores do not grow", name)

    # The US schedules against fluids.piping, row by row: every size of fluids
    # from NPS 1/2 to 12 but 3 1/2, which the tables leave out on purpose.
    for name, (nps, inside, outside, wall) in {
            "Steel ASME B36.10M Sch 40": (fluids.piping.NPS40, fluids.piping.S40i, fluids.piping.S40o, fluids.piping.S40t),
            "Stainless ASME B36.19M Sch 10S": (fluids.piping.NPSS10, fluids.piping.SS10i, fluids.piping.SS10o,
                                               fluids.piping.SS10t)}.items():
        rows = compiled[name]["rows"]
        wanted = [n for n in nps if 0.5 <= n <= 12 and n != 3.5]
        if [nps_value(r["size"]) for r in rows] != wanted:
            worst.fail("%s: sizes %s, fluids has %s" % (name, [r["size"] for r in rows], wanted), name)
            continue
        for row in rows:
            i = nps.index(nps_value(row["size"]))
            for key, table in (("od", outside), ("wall", wall), ("id", inside)):
                if abs(row[key] - table[i]) > 1e-9:
                    worst.fail("%s NPS %s: %s %r, fluids %r" % (name, row["size"], key, row[key], table[i]), name)
    # Copper type L has the copper tube sizes' outside diameters, which fluids
    # holds for ASTM D2241's CTS pipe (1/2 to 2).
    for row in compiled["Copper ASTM B88 type L"]["rows"]:
        if nps_value(row["size"]) in fluids.piping.NPS_CTS_D2241:
            want = fluids.piping.o_CTS_D2241[fluids.piping.NPS_CTS_D2241.index(nps_value(row["size"]))]
            if abs(row["od"] - want) > 1e-9:
                worst.fail("Copper ASTM B88 type L %s: od %r, fluids CTS %r" % (row["size"], row["od"], want), "CTS")
    return series_names


def check_water(probe, rng, worst):
    temperatures = [i * 0.25 for i in range(601)] + [rng.uniform(0, 150) for _ in range(1000)]
    for line in probe_lines(probe, ["water %r" % t for t in temperatures]):
        t = float(line.split()[1])
        got = fields(line)
        ref = IAPWS97(T=t + 273.15, P=0.5)
        worst.note("rho", got["rho"], ref.rho, "water %r °C" % t)
        worst.note("mu", got["mu"], ref.mu, "water %r °C" % t)


def check_friction(probe, rng, worst):
    roughness = [0, 1e-6, 1e-5, 1e-4, 5e-4, 1e-3, 5e-3, 0.01, 0.02, 0.03, 0.05]
    cases = [(10 ** (k / 50), e) for k in range(401) for e in roughness]
    cases += [(r, e) for r in (2039.9999999, 2040, 3999.9999, 4000) for e in roughness]
    cases += [(10 ** rng.uniform(0, 8), rng.choice([rng.uniform(0, 0.05), 10 ** rng.uniform(-7, math.log10(0.05))]))
              for _ in range(4000)]
    for line in probe_lines(probe, ["friction %r %r" % c for c in cases]):
        _, re_text, e_text, *_ = line.split()
        re_, e = float(re_text), float(e_text)
        got = fields(line)
        case = "friction Re=%r eD=%r" % (re_, e)
        worst.note("friction", got["f"], fluids.friction_factor(re_, e), case)
        if got["regime"] != regime_of(re_):
            worst.fail("regime %s, expected %s" % (got["regime"], regime_of(re_)), case)


def random_run(rng, series_index, table, water_cache):
    rows = table["rows"]
    t = rng.choice([0.0, 150.0]) if rng.random() < 0.02 else rng.uniform(0, 150)
    kind = rng.random()
    if kind < 0.4:
        roughness = float(table["header"]["roughness"])
    elif kind < 0.5:
        roughness = 0.0
    elif kind < 0.75:
        roughness = rng.uniform(0, 5)
    else:
        roughness = 10 ** rng.uniform(-4, math.log10(5))
    if rng.random() < 0.01:
        flow = 0.0
    else:
        # A Reynolds number from laminar to 1e8 in one of the sizes.
        rho, mu = water_at(t, water_cache)
        d = rng.choice(rows)["id"] / 1000
        flow = 10 ** rng.uniform(0, 8) * mu * math.pi * d / (4 * rho) * 3600  # m³/h
    length = 0.0 if rng.random() < 0.05 else rng.uniform(0, 500)
    k = 0.0 if rng.random() < 0.1 else rng.uniform(0, 30)
    return [series_index, flow, t, length, k, roughness, rng.uniform(0.2, 4), rng.uniform(20, 1500)]


def check_runs(probe, tables, series_names, count, rng, worst):
    cases, water_cache = [], {}
    for n in range(count):
        index = n % len(series_names)
        cases.append(random_run(rng, index, tables[series_names[index]], water_cache))
    lines = iter(probe_lines(probe, ["run %d %r %r %r %r %r %r %r" % tuple(c) for c in cases]))

    regimes = {"none": 0, "laminar": 0, "transitional": 0, "turbulent": 0}
    fully_rough = texts_checked = smallest_borderline = 0
    for c in cases:
        index, flow_text, t, length, k, roughness, v_limit, r_limit = c
        case = "run %d %r %r %r %r %r %r %r" % tuple(c)
        line = next(lines)
        if not line.startswith("input"):
            worst.fail("rejected: " + line, case)
            continue
        got_input = fields(line)
        flow = flow_text / 3600
        if got_input["flow"] != flow or got_input["t"] != t or got_input["roughness"] != roughness:
            worst.fail("entries read as %s" % line, case)
        water = fields(next(lines))
        rho, mu = water_at(t, water_cache)
        worst.note("rho", water["rho"], rho, case)
        worst.note("mu", water["mu"], mu, case)

        rows = tables[series_names[index]]["rows"]
        first_within = None
        borderline = False
        for i, row in enumerate(rows):
            size = fields(next(lines))
            size.update(rho=water["rho"], mu=water["mu"])
            texts = {units: re.findall(r'"([^"]*)"', next(lines)) for units in ("si", "us")}
            d = row["id"]
            e = roughness / d
            ref = run(flow, d, roughness, length, k, rho, mu)
            v, re_, f, r, dp, head = (ref[key] for key in ("v", "re", "f", "r", "dp", "head"))
            where = "%s, size %s" % (case, row["size"])
            if size["d"] != d:
                worst.fail("inside diameter %r, table %r" % (size["d"], d), where)
            worst.note("v", size["v"], v, where)
            worst.note("re", size["re"], re_, where)
            near_boundary = near_regime_bound(re_)
            if size["regime"] != regime_of(re_) and not near_boundary:
                worst.fail("regime %s, expected %s" % (size["regime"], regime_of(re_)), where)
            regimes[size["regime"]] += 1
            if size["regime"] == "turbulent" and size["re"] > 1e6 and e > 0.01:
                fully_rough += 1
            # The library's friction factor at its own Re and ε/D, and the
            # chain from the reference Re.
            worst.note("friction", size["f"],
                       fluids.friction_factor(size["re"], roughness / size["d"]) if size["re"] > 0 else 0.0, where)
            if not near_boundary:
                worst.note("f", size["f"], f, where)
                worst.note("r", size["r"], r, where)
                worst.note("dp", size["dp"], dp / 1000, where)
                worst.note("head", size["head"], head, where)

            for units, separator in (("si", "."), ("us", ",")):
                want = expected_texts(size, units, separator)
                if texts[units] != want:
                    worst.fail("%s texts %s, expected %s" % (units, texts[units], want), where)
                texts_checked += len(want)
            # The SI texts against the reference values: within half a unit
            # in their last place (and the tolerance).
            for n, (text, value) in enumerate(zip(texts["si"], (d, v, re_, f, r, dp / 1000, head, rho, mu * 1000))):
                unit = text_unit(text, 3 if n in (2, 3, 8) else None)
                if not near_boundary and abs(float(text) - value) > unit + 1e-8 * abs(value):
                    worst.fail("text %s for %r" % (text, value), where)

            within = v <= v_limit and r <= r_limit
            if abs(v - v_limit) <= 1e-9 * v_limit or abs(r - r_limit) <= 1e-8 * r_limit:
                borderline = True
            if within and first_within is None:
                first_within = i
        smallest = next(lines).split()[1]
        want = "none" if first_within is None else str(first_within)
        if smallest != want:
            if borderline:
                smallest_borderline += 1
            else:
                worst.fail("smallest size %s, expected %s" % (smallest, want), case)
    if next(lines, None) is not None:
        worst.fail("the probe printed more than was asked", "runs")
    return regimes, fully_rough, texts_checked, smallest_borderline


def main():
    window_probe = [a.partition("=")[2] for a in sys.argv[1:] if a.startswith("--window-probe=")]
    args = [a for a in sys.argv[1:] if not a.startswith("--window-probe=")]
    probe, source_dir = args[0], args[1]
    count = int(args[2]) if len(args) > 2 else 10000
    seed = int(os.environ.get("HYDRAULICS_SEED", time.time_ns() % 2**32))
    print("seed %d (HYDRAULICS_SEED=%d repeats this run)" % (seed, seed))
    rng = random.Random(seed)
    worst = Worst()
    started = time.time()

    tables = read_tables(source_dir)
    series_names = check_series(probe, tables, worst)
    check_water(probe, rng, worst)
    check_friction(probe, rng, worst)
    regimes, fully_rough, texts, borderline = check_runs(probe, tables, series_names, count, rng, worst)
    if window_probe:
        window_oracle.check_window(window_probe[0], tables, series_names, count, rng, worst)

    print("%d runs over %d series, %d sizes: %s; %d fully rough (Re > 1e6, eD > 0.01); %d texts"
          % (count, len(series_names), sum(regimes.values()),
             ", ".join("%s %d" % kv for kv in regimes.items()), fully_rough, texts))
    if borderline:
        print("%d smallest-size answers differed only where a size sits on a limit" % borderline)
    for quantity, (error, got, want, case) in sorted(worst.errors.items()):
        print("  %-8s worst relative error %.3g (limit %g): %r against %r in %s"
              % (quantity, error, TOLERANCE[quantity], got, want, case))
    if any(n == 0 for n in regimes.values()) or fully_rough == 0:
        worst.fail("the cases missed a regime or fully rough flow", "coverage")
    print("%.1f s" % (time.time() - started))

    if worst.failures:
        worst.failures.sort(key=lambda x: -x[1])
        print("\nFAILED: %d comparisons out of tolerance; the worst:" % len(worst.failures))
        for what, error, got, want, case in worst.failures[:10]:
            print("  %s: error %.3g, got %r, expected %r\n    in %s" % (what, error, got, want, case))
        return 1
    print("all within tolerance")
    return 0


if __name__ == "__main__":
    sys.exit(main())
