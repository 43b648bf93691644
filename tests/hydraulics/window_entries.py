"""The Pipe Run window's entries as the oracle reads them, written from the
promises of core/typed_number.h and hydraulics/entry_check.h, not from their
code: numbers are read by regular expressions into exact decimals, ranges are
checked in exact fractions, and a refused entry's status is worded from
modes/pipe_run_problem_text.cpp's words with bounds worked out here."""

import re
from decimal import Decimal
from fractions import Fraction

from reference import entry_text

ORDER = ["flow", "temperature", "length", "loss-coefficients", "roughness", "velocity-limit", "loss-limit"]
NAMES = {"flow": "flow", "temperature": "water temperature", "length": "length",
         "loss-coefficients": "fittings' \u03a3K", "roughness": "roughness",
         "velocity-limit": "velocity limit", "loss-limit": "loss limit"}

# Exact definitions: the international foot and inch, the US gallon.
FOOT = Fraction("0.3048")
INCH = Fraction("25.4")
GALLON = Fraction("3.785411784")  # litres
# m³/s per unit of each flow unit.
FLOW_UNITS = {"l/min": Fraction(1, 60000), "m3/h": Fraction(1, 3600), "gpm": GALLON / 60000}
FLOW_SYMBOLS = {"l/min": "l/min", "m3/h": "m\u00b3/h", "gpm": "gpm"}
# The window's two flow fields in each unit system.
FLOW_PAIRS = {"si": ("l/min", "m3/h"), "us": ("gpm", "l/min")}

SYMBOLS = {"si": {"temperature": "\u00b0C", "length": "m", "loss-coefficients": "", "roughness": "mm",
                  "velocity-limit": "m/s", "loss-limit": "Pa/m"},
           "us": {"temperature": "\u00b0F", "length": "ft", "loss-coefficients": "", "roughness": "in",
                  "velocity-limit": "ft/s", "loss-limit": "ft/100 ft"}}


# ----------------------------------------------------------------------------
# Reading a number as typed where the region writes `mark`.

def _number_patterns(mark):
    m, o = re.escape(mark), re.escape("," if mark == "." else ".")
    exponent = r"(?:[eE][+-]?[0-9]+)?"
    plain = r"(?:[0-9]+(?:%s[0-9]*)?|%s[0-9]+)" % (m, m)
    # The other mark grouping the whole part in threes; never with an exponent.
    grouped = r"[1-9][0-9]{0,2}(?:%s[0-9]{3})+(?:%s[0-9]*)?" % (o, m)
    # The other mark alone, where it cannot group: the decimal mark.
    other_decimal = r"(?:[0-9]+(?:%s[0-9]*)?|%s[0-9]+)" % (o, o)
    sign = r"[+-]?"
    return (re.compile(r"%s(%s)(%s)\Z" % (sign, plain, exponent)),
            re.compile(r"%s(%s)\Z" % (sign, grouped)),
            re.compile(r"%s(%s)(%s)\Z" % (sign, other_decimal, exponent)))


PATTERNS = {mark: _number_patterns(mark) for mark in ".,"}


def read_number(text, mark):
    """(Decimal, None), or (None, fault): empty, not-a-number, out-of-range."""
    text = text.strip(" \t\n\r")
    if not text:
        return None, "empty"
    plain, grouped, other_decimal = PATTERNS[mark]
    other = "," if mark == "." else "."
    negative = text.startswith("-")
    if plain.match(text):
        digits = text.lstrip("+-").replace(mark, ".")
    elif grouped.match(text):
        digits = text.lstrip("+-").replace(other, "").replace(mark, ".")
    elif other_decimal.match(text) and not grouped.match(text.split("e")[0].split("E")[0]):
        digits = text.lstrip("+-").replace(other, ".")
    else:
        return None, "not-a-number"
    value = Decimal(digits)
    as_double = float(value)
    if as_double in (float("inf"), 0.0) and value != 0:
        return None, "out-of-range"  # beyond double's range
    return (-value if negative else value), None


# ----------------------------------------------------------------------------
# The entries' ranges, exactly.

def _si_value(entry, value, units, flow_unit):
    """An entry's value in SI as an exact fraction (the US loss limit stays in
    ft per 100 ft)."""
    v = Fraction(value)
    if entry == "flow":
        return v * FLOW_UNITS[flow_unit]
    if units == "si":
        return v
    return {"temperature": (v - 32) * Fraction(5, 9), "length": v * FOOT, "roughness": v * INCH,
            "velocity-limit": v * FOOT}.get(entry, v)


def most_of(entry, units):
    """The most an entry takes, in SI (the US loss limit in ft per 100 ft)."""
    if entry == "loss-limit":
        return Fraction(10**4 if units == "us" else 10**6)
    return Fraction({"flow": 100, "temperature": 150, "length": 10**6, "loss-coefficients": 10**4,
                     "roughness": 5, "velocity-limit": 100}[entry])


def _range_fault(entry, si, units):
    if entry == "temperature":
        return None if 0 <= si <= 150 else "out-of-range"
    if si < 0:
        return "below-zero"
    if si > most_of(entry, units) or (entry == "flow" and 0 < si < Fraction(1, 10**9)):
        return "out-of-range"
    return None


def read_value(entry, text, units, mark, flow_unit="l/min"):
    """The number in `text` in SI as a Fraction, whatever its range."""
    return _si_value(entry, read_number(text, mark)[0], units, flow_unit)


def check_entry(entry, text, units, mark, flow_unit="l/min"):
    """(value in SI as a Fraction, None), or (None, fault)."""
    value, fault = read_number(text, mark)
    if fault:
        return None, fault
    si = _si_value(entry, value, units, flow_unit)
    fault = _range_fault(entry, si, units)
    return (None, fault) if fault else (si, None)


# ----------------------------------------------------------------------------
# A refused entry's status.

def unit_value(entry, si, units, flow_unit):
    """An SI bound as an exact fraction in the entry's unit."""
    if entry == "flow":
        return si / FLOW_UNITS[flow_unit]
    if units == "si" or entry in ("loss-coefficients", "loss-limit"):
        return si
    return {"temperature": si * Fraction(9, 5) + 32, "length": si / FOOT, "roughness": si / INCH,
            "velocity-limit": si / FOOT}[entry]


def _three_figures(value, step_sign):
    """`value` (> 0) rounded to three significant figures, then moved by
    `step_sign` steps of the third figure."""
    d = Decimal(value.numerator) / Decimal(value.denominator)
    step = Decimal(1).scaleb(d.adjusted() - 2)
    return (d / step).to_integral_value(rounding="ROUND_HALF_UP") * step + step_sign * step


def near_range_end(entry, text, units, mark, flow_unit="l/min"):
    """Whether the number in `text` lies so near an end of the entry's range
    that the window, reading and converting in doubles, may put it on either
    side: the ends are exact here, a last bit may decide there."""
    value, fault = read_number(text, mark)
    if fault:
        return False
    si = _si_value(entry, value, units, flow_unit)
    ends = [most_of(entry, units)] + ([Fraction(1, 10**9)] if entry == "flow" else [])
    if entry == "temperature" and abs(si) <= Fraction(1, 10**13):
        return True
    return any(abs(si - end) <= end * Fraction(1, 10**15) for end in ends)


def _bound_texts(entry, bound, upward, units, flow_unit, mark):
    """A bound to three figures, moved inward until the entry accepts it;
    where that is a range end itself, the next one inward too."""
    if bound == 0:
        return {"0"}
    texts = [entry_text(float(_three_figures(bound, steps if upward else -steps)), mark) for steps in range(4)]
    for text, inward in zip(texts, texts[1:]):
        if near_range_end(entry, text, units, mark, flow_unit):
            return {text, inward}
        if check_entry(entry, text, units, mark, flow_unit)[1] is None:
            return {text}
    return {texts[-1]}


def problem_texts(entry, fault, units, flow_unit, mark):
    """The status for a refused entry, as a set: where a stated bound is a
    range end, either of two."""
    name = NAMES[entry]
    if fault == "empty":
        return {"Enter the " + name}
    if fault == "not-a-number":
        return {"The %s must be a number" % name}
    if fault == "below-zero":
        return {"The %s cannot be below 0" % name}
    least = Fraction(1, 10**9) if entry == "flow" else Fraction(0)
    most = most_of(entry, units)
    lows = _bound_texts(entry, unit_value(entry, least, units, flow_unit), True, units, flow_unit, mark)
    highs = _bound_texts(entry, unit_value(entry, most, units, flow_unit), False, units, flow_unit, mark)
    unit = FLOW_SYMBOLS[flow_unit] if entry == "flow" else SYMBOLS[units][entry]
    return {"The %s must be %s%s to %s%s" % (name, "0 or " if entry == "flow" else "", low, high,
                                              " " + unit if unit else "")
            for low in lows for high in highs}
