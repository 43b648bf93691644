"""What the differential test and the window oracle both derive independently
of the library: result texts written with Python's decimal module, size
labels from the data files, and one pipe run from python3-iapws and
python3-fluids."""

import math
from decimal import ROUND_HALF_UP, Decimal, getcontext

import fluids
from iapws import IAPWS97

getcontext().prec = 200

G = 9.80665
PSI = 0.45359237 * 9.80665 / (0.0254 * 0.0254)
POUND_PER_CUBIC_FOOT = 0.45359237 / (0.3048 * 0.3048 * 0.3048)


# ----------------------------------------------------------------------------
# Texts: the shortest round-trip digits of the value (repr) rounded half away
# from zero by the decimal module.

def _mark(text, separator):
    return text.replace(".", ",") if separator == "," else text


def fixed_text(value, decimals, separator):
    if not math.isfinite(value):
        return ""
    q = Decimal(repr(value)).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    text = format(q, "f")
    if q == 0:
        text = text.lstrip("-")
    return _mark(text, separator)


def significant_text(value, figures, separator):
    if not math.isfinite(value):
        return ""
    d = Decimal(repr(value))
    if d == 0:
        return "0"
    lead = d.adjusted()
    q = d.quantize(Decimal(1).scaleb(lead - figures + 1), rounding=ROUND_HALF_UP)
    if q.adjusted() > lead:  # 999.5 -> 1000: one place fewer
        q = d.quantize(Decimal(1).scaleb(lead - figures + 2), rounding=ROUND_HALF_UP)
    return _mark(format(q, "f"), separator)


def exact_text(value, min_decimals, separator):
    """Every digit of a decimal value, at least `min_decimals` after the mark."""
    d = Decimal(repr(value)) if isinstance(value, float) else Decimal(value)
    text = format(d.normalize(), "f")
    whole, _, fraction = text.partition(".")
    fraction = fraction.ljust(min_decimals, "0")
    return _mark(whole + ("." + fraction if fraction else ""), separator)


def entry_text(value, separator):
    """A number as the window writes it into an entry: six significant
    figures, no trailing zeros, no exponent."""
    text = significant_text(value, 6, ".")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return _mark(text, separator)


def size_label(style, row, separator):
    """A size as the chooser names it, from the data file's row."""
    if style == "DN":
        return "DN %d" % row["dn"]
    if style == "NPS":
        return "%s (DN %d)" % (row["size"], row["dn"])
    return "%s \u00d7 %s" % (exact_text(row["od"], 0, separator), fixed_text(row["wall"], 1, separator))


# ----------------------------------------------------------------------------
# Water and one run.

def water_at(t, cache):
    """(ρ, μ) of water at `t` °C and 0.5 MPa."""
    if t not in cache:
        w = IAPWS97(T=t + 273.15, P=0.5)
        cache[t] = (w.rho, w.mu)
    return cache[t]


def regime_of(re_):
    if not re_ > 0:
        return "none"
    if re_ < 2040:
        return "laminar"
    return "transitional" if re_ < 4000 else "turbulent"


def near_regime_bound(re_):
    return any(abs(re_ - b) <= 1e-8 * b for b in (2040, 4000))


def run(flow, d, roughness, length, k, rho, mu):
    """A run of `flow` m³/s through `d` mm: v m/s, Re, f, R Pa/m, Δp Pa, head m."""
    dm = d / 1000
    v = flow / (math.pi * dm * dm / 4)
    re_ = rho * v * dm / mu
    f = fluids.friction_factor(re_, roughness / d) if re_ > 0 else 0.0
    q = rho * v * v / 2
    r = f / dm * q
    dp = r * length + k * q
    return {"v": v, "re": re_, "f": f, "r": r, "dp": dp, "head": dp / (rho * G)}


def shown_values(size, units):
    """The nine results of one size in the window's units, each with how it
    is written: (value, figures or None, decimals). `size` holds d mm, v m/s,
    re, f, r Pa/m, dp kPa, head m, rho kg/m³ and mu Pa·s."""
    d, v, re_, f, r, dp, head, rho, mu = (size[k] for k in ("d", "v", "re", "f", "r", "dp", "head", "rho", "mu"))
    if units == "si":
        return [(d, None, 1), (v, None, 2), (re_, 3, None), (f, 3, None), (r, None, 0), (dp, None, 2),
                (head, None, 2), (rho, None, 1), (mu * 1000, 3, None)]
    return [(d / 25.4, None, 3), (v / 0.3048, None, 2), (re_, 3, None), (f, 3, None),
            (r / (rho * G) * 100, None, 2), (dp * 1000 / PSI, None, 2), (head / 0.3048, None, 2),
            (rho / POUND_PER_CUBIC_FOOT, None, 2), (mu * 1000, 3, None)]


def shown_text(value, figures, decimals, separator):
    if figures:
        return significant_text(value, figures, separator)
    return fixed_text(value, decimals, separator)


def expected_texts(size, units, separator):
    """The nine texts of one size as the window shows them."""
    return [shown_text(value, figures, decimals, separator) for value, figures, decimals in shown_values(size, units)]
