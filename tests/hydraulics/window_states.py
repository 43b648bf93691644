"""Random Pipe Run window states for window_oracle.py: every series, a chosen
size or the smallest within the limits, SI and US, every flow unit, "." and
"," as the mark, entries written as a person or a program writes them
(grouped, with the other mark, blanks, signs, exponents), limits no size
keeps to, and refused entries: empty, no number, below zero, out of range,
at the ends of the ranges."""

import math
from decimal import Decimal
from fractions import Fraction

from reference import G
from window_entries import FLOW_PAIRS, FLOW_UNITS, ORDER, most_of, unit_value

# Texts a person may type that are no number, or are one only under one mark.
ODD_TEXTS = ["abc", "12 m", "0x10", "inf", "nan", "1e", "e5", "--1", "1,000e3", "1.000e3", "1.000,5", "1,000.5",
             "1,000,5", "1.000.5", "12,500.5", "12.500,5", "1,5", "0,045", "1,000", "1.000", "1,0000", "1e999",
             "1e-999", "\u00a01", "\v1", " 2 ", "+3", ".5", "5.", ",5", "5,"]


def _escape(text):
    return text.replace("%", "%25").replace("\t", "%09").replace("\r", "%0D").replace("\n", "%0A")


def typed(rng, value, mark):
    """`value` written as a person or a program might, in the region of `mark`."""
    other = "," if mark == "." else "."
    form = rng.randrange(9)
    if form == 0:
        text = repr(value)
    elif form == 1:
        text = "%.*f" % (rng.randrange(0, 5), value)
    elif form == 2:
        text = "%.*g" % (rng.randrange(1, 8), value)
    elif form == 3:
        text = "%.4e" % value
    elif form == 4:  # grouped in thousands by the other mark
        text = "{:,.{n}f}".format(value, n=rng.randrange(0, 3)).replace(",", "_").replace(".", mark)
        return text.replace("_", other)
    elif form == 5:  # the other mark as the decimal mark
        return ("%.*f" % (rng.choice([1, 2, 4]), value)).replace(".", other)
    else:
        text = "%.*f" % (rng.randrange(0, 3), value)
    text = text.replace(".", mark)
    decoration = rng.random()
    if decoration < 0.05:
        return " %s\t" % text
    if decoration < 0.08:
        return "+" + text
    return text


def _log_uniform(rng, low, high):
    return 10 ** rng.uniform(math.log10(low), math.log10(high))


def _values(rng, table):
    """Entry values in SI (flow in m³/s) for one run of `table`'s series."""
    if rng.random() < 0.02:
        flow = 0.0
    elif rng.random() < 0.6:
        flow = _log_uniform(rng, 0.05, 500) / 3600
    else:  # a Reynolds number from laminar to 1e8 in one of the sizes
        flow = 10 ** rng.uniform(0, 8) * 1e-6 * math.pi * rng.choice(table["rows"])["id"] / 4000
    v_limit = rng.choice([0.0, _log_uniform(rng, 0.005, 0.3)]) if rng.random() < 0.08 else rng.uniform(0.3, 4)
    r_limit = rng.choice([0.0, rng.uniform(0, 5)]) if rng.random() < 0.08 else rng.uniform(20, 1500)
    roughness = float(table["header"]["roughness"])
    if rng.random() < 0.5:
        roughness = rng.choice([0.0, rng.uniform(0, 5), _log_uniform(rng, 1e-4, 5)])
    return {"flow": flow, "temperature": float(rng.randrange(0, 151, 5)) if rng.random() < 0.5 else rng.uniform(0, 150),
            "length": 0.0 if rng.random() < 0.05 else rng.uniform(0, 500),
            "loss-coefficients": 0.0 if rng.random() < 0.1 else rng.uniform(0, 30),
            "roughness": roughness, "velocity-limit": v_limit, "loss-limit": r_limit}


def _in_unit(entry, si, units, flow_unit):
    """An SI value (m³/s, °C, m, mm, m/s, Pa/m) in the entry's unit, as a float."""
    if entry == "flow":
        return si / float(FLOW_UNITS[flow_unit])
    if units == "si":
        return si
    return {"temperature": si * 9 / 5 + 32, "length": si / 0.3048, "roughness": si / 25.4,
            "velocity-limit": si / 0.3048, "loss-limit": si / (998.2 * G) * 100}.get(entry, si)


def _edge(rng, entry, units, flow_unit):
    """A number at an end of the entry's range in its unit, or next to it."""
    if entry == "flow" and rng.random() < 0.5:
        si = Fraction(1, 10**9)
    elif entry == "temperature" and rng.random() < 0.5:
        si = Fraction(0)
    else:
        si = most_of(entry, units)
    value = unit_value(entry, si, units, flow_unit)
    exact = Decimal(value.numerator) / Decimal(value.denominator)
    return format(exact.quantize(Decimal(1).scaleb(exact.adjusted() - rng.choice([2, 6, 12]))), "f")


def _spoilt(rng, entry, text, units, flow_unit, mark):
    kind = rng.randrange(5)
    if kind == 0:
        return rng.choice(["", "  ", "\t"])
    if kind == 1:
        return rng.choice(ODD_TEXTS)
    if kind == 2:
        return "-" + text.strip() if not text.strip().startswith("-") else text
    if kind == 3:
        return rng.choice(["1e999", "1e-999", "%g" % (10 ** rng.uniform(6, 9)), "151", "-5", "1e-13"])
    return _edge(rng, entry, units, flow_unit).replace(".", mark)


def random_state(rng, index, table):
    units = rng.choice(["si", "us"])
    mark = rng.choice(".,")
    flow_unit = rng.choice(FLOW_PAIRS[units])
    n = len(table["rows"])
    size = "smallest" if rng.random() < 0.4 else str(rng.randrange(1, n + 1 + (3 if rng.random() < 0.05 else 0)))
    values = _values(rng, table)
    texts = {e: typed(rng, _in_unit(e, values[e], units, flow_unit), mark) for e in ORDER}
    if rng.random() < 0.25:
        for entry in rng.sample(ORDER, rng.choice([1, 1, 2])):
            texts[entry] = _spoilt(rng, entry, texts[entry], units, flow_unit, mark)
    return {"series": index, "size": size, "units": units, "mark": mark, "flow_unit": flow_unit, "texts": texts}


def state_line(s):
    return "\t".join(["window", str(s["series"]), s["size"], s["units"], s["mark"], s["flow_unit"]] +
                     [_escape(s["texts"][e]) for e in ORDER])
