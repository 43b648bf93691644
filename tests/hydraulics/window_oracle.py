"""The Pipe Run window's calculation against an oracle that is not the window.

Random window states (window_states.py) go to pipe_run_window_probe, which
prints every text CalculatePipeRun and PipeRunReport make of them.
Each text is derived here: the entries read by window_entries.py, the physics
from python3-iapws and python3-fluids, the units by exact factors, the
rounding by reference.py's decimal formatter, the smallest size by a search
of the data file's table, the status from the window's words. The size
chooser's items are checked after choosing each series in a window model.
"""

import subprocess
from decimal import Decimal

from reference import G, exact_text, fixed_text, near_regime_bound, regime_of, run, shown_text, shown_values, \
    size_label, water_at
from window_entries import FLOW_PAIRS, FLOW_SYMBOLS, FLOW_UNITS, ORDER, check_entry, entry_text, near_range_end, \
    problem_texts, read_value
from window_states import random_state, state_line

# Relative tolerances of the nine result texts (reference.shown_values order),
# as differential_test.py's for the library's numbers; the US loss per length
# carries ρ once more.
TEXT_TOLERANCE = [0, 1e-12, 3e-9, 4e-9, 7e-9, 6e-9, 7e-9, 1e-9, 1e-9]
REGIMES = {"none": "No flow", "laminar": "Laminar", "transitional": "Transitional", "turbulent": "Turbulent"}
SMALLEST = "Smallest within limits"
NONE_WITHIN = "None within the limits"


def _unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "%" and i + 2 < len(text):
            out.append(chr(int(text[i + 1:i + 3], 16)))
            i += 3
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def _probe(probe, lines):
    out = subprocess.run([probe], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True,
                         timeout=120)
    return [[_unescape(f) for f in line.split("\t")] for line in out.stdout.splitlines()]


# ----------------------------------------------------------------------------
# What the window must show.

class Near:
    """The texts a result may show for a reference `value` known to within
    `tolerance`: written as the window writes it (figures or decimals, the
    mark, no "-0") and within half a unit of its last place of the value."""

    def __init__(self, value, figures, decimals, tolerance, mark):
        self.value, self.figures, self.decimals, self.tolerance, self.mark = value, figures, decimals, tolerance, mark

    def __contains__(self, text):
        if text == shown_text(self.value, self.figures, self.decimals, self.mark):
            return True
        try:
            got = float(text.replace(",", ".") if self.mark == "," else text)
        except ValueError:
            return False
        if shown_text(got, self.figures, self.decimals, self.mark) != text:
            return False
        if self.figures:
            half = 0.5 * 10.0 ** (Decimal(repr(abs(got))).adjusted() - self.figures + 1) if got else 0.0
        else:
            half = 0.5 * 10.0 ** -self.decimals
        return abs(got - self.value) <= half + self.tolerance * abs(self.value)

    def __repr__(self):
        return "%r (%r, to %g)" % (shown_text(self.value, self.figures, self.decimals, self.mark), self.value,
                                   self.tolerance)


def _describe(texts):
    return repr(texts) if isinstance(texts, Near) else " or ".join(map(repr, sorted(texts)))


def _outside_by_wall(row, units, mark):
    if row["wall"] == 0:  # the nominal series knows only its bore
        return ""
    if units == "us":
        return "%s \u00d7 %s" % (fixed_text(row["od"] / 25.4, 3, mark), fixed_text(row["wall"] / 25.4, 3, mark))
    return "%s \u00d7 %s" % (exact_text(row["od"], 0, mark), exact_text(row["wall"], 1, mark))


def _status(v_over, r_over, none_within, no_flow):
    if none_within:
        return "No size of this series is within the limits: the largest is shown"
    if v_over and r_over:
        return "Velocity and loss over the limits"
    if v_over:
        return "Velocity over the limit"
    if r_over:
        return "Loss over the limit"
    return "Within limits (no flow)" if no_flow else "Within limits"


def _near(value, limit):
    return limit > 0 and abs(value - limit) <= 1e-8 * limit


def expect(state, table, cache, decided=None):
    """The outcomes the window may show, each as its fields' acceptable texts:
    two where an entry sits on an end of its range (`decided` takes it as
    accepted or refused), none where a size sits on a limit or at a regime's
    bound (a last bit decides there, and the choices branch)."""
    units, mark, flow_unit = state["units"], state["mark"], state["flow_unit"]
    decided = decided or {}
    si = {}
    for entry in ORDER:
        text = state["texts"][entry]
        if entry not in decided and near_range_end(entry, text, units, mark, flow_unit):
            branches = [expect(state, table, cache, dict(decided, **{entry: accepted})) for accepted in (True, False)]
            return branches[0] + branches[1] if all(branches) else []
        si[entry], fault = check_entry(entry, text, units, mark, flow_unit)
        if entry in decided:
            si[entry] = read_value(entry, text, units, mark, flow_unit)
            fault = None if decided[entry] else "out-of-range"
        if fault:
            blank = [{""}] * 13 + [{"0"}] * 3
            return [[{entry + " " + fault}] + blank + [problem_texts(entry, fault, units, flow_unit, mark)]]
    flow, t, length, k, roughness, v_limit = (float(si[e]) for e in ORDER[:6])
    rho, mu = water_at(t, cache)
    r_limit = float(si["loss-limit"])
    if units == "us":
        r_limit = r_limit / 100 * (rho * G)
    rows, style = table["rows"], table["header"]["label"]

    def at(row):
        r = run(flow, row["id"], roughness, length, k, rho, mu)
        if _near(r["v"], v_limit) or _near(r["r"], r_limit) or near_regime_bound(r["re"]):
            return None
        return r

    smallest = None
    for i, row in enumerate(rows):
        r = at(row)
        if r is None:
            return []
        if r["v"] <= v_limit and r["r"] <= r_limit:
            smallest = i
            break
    size = int(state["size"]) if state["size"] != "smallest" else 0
    chosen = 1 <= size <= len(rows)
    shown = size - 1 if chosen else (len(rows) - 1 if smallest is None else smallest)
    r = at(rows[shown])
    if r is None:
        return []
    numbers = dict(r, d=rows[shown]["id"], dp=r["dp"] / 1000, rho=rho, mu=mu)
    texts = [Near(value, figures, decimals, tol, mark)
             for (value, figures, decimals), tol in zip(shown_values(numbers, units), TEXT_TOLERANCE)]
    v_over, r_over = r["v"] > v_limit, r["r"] > r_limit
    none_within = not chosen and smallest is None
    label = size_label(style, rows[shown], mark)
    return [[{"-"}, {label}, {_outside_by_wall(rows[shown], units, mark)}] + texts[:3] +
            [{REGIMES[regime_of(r["re"])]}] + texts[3:] +
            [{NONE_WITHIN if smallest is None else size_label(style, rows[smallest], mark)},
             {str(int(v_over))}, {str(int(r_over))}, {str(int(none_within))},
             {_status(v_over, r_over, none_within, regime_of(r["re"]) == "none")}]]


def _one_line(text):
    line = "".join(" " if ord(c) < 0x20 or c == "\x7f" else c for c in text)
    return line or "(empty)"


def _flow_lines(state):
    """The report's flow line, with the other flow unit's value by exact factors."""
    text, unit, mark = state["texts"]["flow"], state["flow_unit"], state["mark"]
    head = "Flow: " + _one_line(text) + (" " + FLOW_SYMBOLS[unit] if text else "")
    value, fault = check_entry("flow", text, "si", mark, unit)
    at_end = near_range_end("flow", text, "si", mark, unit)
    if fault and not at_end:
        return {head}
    pair = FLOW_PAIRS[state["units"]]
    other = pair[1] if unit == pair[0] else pair[0]
    converted = float(read_value("flow", text, "si", mark, unit) / FLOW_UNITS[other])
    lines = {"%s (%s %s)" % (head, entry_text(converted * (1 + s * 1e-15), mark), FLOW_SYMBOLS[other])
             for s in (-1, 0, 1)}
    return lines | {head} if at_end else lines


def _report_lines(state, table, got):
    """The report's lines the probe prints, the results as the outcome shows them."""
    units, rows = state["units"], table["rows"]
    size = int(state["size"]) if state["size"] != "smallest" else 0
    lines = [{"Size: " + (size_label(table["header"]["label"], rows[size - 1], state["mark"])
                          if 1 <= size <= len(rows) else SMALLEST)}, _flow_lines(state)]
    if got[0] != "-":
        return lines + [{"Results: none until the entries are mended"}, {"Status: " + got[-1]}]
    length = "in" if units == "us" else "mm"
    over = lambda mark: " (over the limit)" if mark == "1" else ""
    loss = "Loss per 100 ft: %s ft/100 ft" if units == "us" else "Loss per metre: %s Pa/m"
    return lines + [{"Results for " + got[1] + (", %s %s" % (got[2], length) if got[2] else "")},
                    {"Velocity: %s %s%s" % (got[4], "ft/s" if units == "us" else "m/s", over(got[14]))},
                    {loss % got[8] + over(got[15])}, {"Status: " + got[-1]}]


FIELDS = ["problem", "size", "outside x wall", "inside diameter", "velocity", "Reynolds number", "regime",
          "friction factor", "loss per length", "loss of the run", "head", "density", "viscosity",
          "smallest size", "velocity over", "loss over", "none within", "status"]


def _size_lines(rng, count):
    """Each series chosen in turn, in a random order and again at random, for each mark."""
    lines = []
    for mark in ".,":
        order = list(range(count))
        rng.shuffle(order)
        order += [rng.randrange(count) for _ in range(count)]
        lines.append("\t".join(["sizes", mark] + [str(i) for i in order]))
    return lines


def _check_sizes(lines, size_lines, tables, series_names, worst):
    for request in size_lines:
        mark = request.split("\t")[1]
        for _ in request.split("\t")[2:]:
            got = next(lines)
            index = int(got[1])
            table = tables[series_names[index]]
            want = [SMALLEST] + [size_label(table["header"]["label"], row, mark) for row in table["rows"]]
            if got[2] != series_names[index] or got[3:] != want:
                worst.fail("size chooser after choosing %s shows %s: %r, expected %r"
                           % (series_names[index], got[2], got[3:], want), request)


def check_window(probe, tables, series_names, count, rng, worst):
    states = [random_state(rng, n % len(series_names), tables[series_names[n % len(series_names)]])
              for n in range(count)]
    size_lines = _size_lines(rng, len(series_names))
    lines = iter(_probe(probe, [state_line(s) for s in states] + size_lines))
    seen = {}
    cache = {}
    for state in states:
        case = repr(state_line(state))
        outcome, report = next(lines), next(lines)
        if outcome[0] != "outcome" or report[0] != "report" or len(outcome) != 19:
            worst.fail("probe answered %r %r" % (outcome, report), case)
            continue
        got = outcome[1:]
        table = tables[series_names[state["series"]]]
        outcomes = expect(state, table, cache)
        if not outcomes:
            seen["on a limit"] = seen.get("on a limit", 0) + 1
            continue
        if len(outcomes) > 1:
            seen["on a range end"] = seen.get("on a range end", 0) + 1
        wrong = min(([(name, g, w) for name, g, w in zip(FIELDS, got, want) if g not in w] for want in outcomes),
                    key=len)
        for name, g, w in wrong:
            worst.fail("window %s %r, expected %s" % (name, g, _describe(w)), case)
        for g, w in zip(report[1:], _report_lines(state, table, got)):
            if g not in w:
                worst.fail("report line %r, expected %s" % (g, _describe(w)), case)
        if len(report) != len(_report_lines(state, table, got)) + 1:
            worst.fail("report lines %r" % report[1:], case)
        keys = [state["units"], "mark '%s'" % state["mark"], state["flow_unit"],
                "chosen" if state["size"] != "smallest" else "smallest"]
        keys += ["refused: " + got[0].split()[1], "refused " + got[0].split()[0]] if got[0] != "-" else [got[-1]]
        for key in keys:
            seen[key] = seen.get(key, 0) + 1
    _check_sizes(lines, size_lines, tables, series_names, worst)
    if next(lines, None) is not None:
        worst.fail("the window probe printed more than was asked", "window")

    print("%d window states: %s" % (count, "; ".join("%s %d" % kv for kv in sorted(seen.items()))))
    needed = ["refused: " + fault for fault in ("empty", "not-a-number", "below-zero", "out-of-range")]
    needed += ["refused " + entry for entry in ORDER]
    needed += ["si", "us", "mark '.'", "mark ','", "l/min", "m3/h", "gpm", "chosen", "smallest", "Within limits", "Within limits (no flow)", "Velocity over the limit",
              "Loss over the limit", "Velocity and loss over the limits",
              "No size of this series is within the limits: the largest is shown"]
    missing = [key for key in needed if not seen.get(key)]
    if missing:
        worst.fail("the window states missed %s" % missing, "coverage")
