"""Numerical checks of the model: solving a relation as the program would (enough to
know that each worked example computes and each symbol round-trips), and filling the
explanation templates."""

from __future__ import annotations

import math
import re
from decimal import Decimal

from .nodes import NodeError, evaluate, is_finite, real_value

RESIDUAL_TOLERANCE = 1e-9
ROUND_TRIP_TOLERANCE = 1e-9


def relative_residual(terms: list, values: dict) -> float | None:
    """|sum of terms| over the sum of their sizes, as the program's residual test."""
    try:
        parts = [evaluate(t, values) for t in terms]
    except (NodeError, ZeroDivisionError):
        return None
    if not all(is_finite(p) for p in parts):
        return None
    scale = sum(abs(p) for p in parts)
    return 0.0 if scale == 0 else abs(sum(parts)) / scale


def outside_stated_values(value: float, symbol) -> str | None:
    """Why a value is not one the symbol can take (bounds, whole numbers), or None."""
    if symbol.min is not None and value < symbol.min:
        return f"is below its 'min' {symbol.min}"
    if symbol.max is not None and value > symbol.max:
        return f"is above its 'max' {symbol.max}"
    if symbol.integer and abs(value - round(value)) > 1e-9 * max(1.0, abs(value)):
        return "is not a whole number"
    if symbol.odd and round(value) % 2 != 1:
        return "is not an odd number"
    return None


def passes_sign(value: float, sign: str) -> bool:
    return not ((sign == "positive" and value <= 0) or (sign == "nonnegative" and value < 0))


def _first_finite(form: dict, values: dict) -> complex | None:
    for node in [form["form"]] + ([form["alt"]] if form["alt"] else []) + form["variants"]:
        try:
            z = evaluate(node, values)
        except (NodeError, ZeroDivisionError):
            continue
        if is_finite(z):
            return z
    return None


def admitted_values(forms: list, residual: list, sign: str, known: dict, target: str) -> list:
    """The values of `target` that pass the sign rule and the residual, duplicates
    merged: what the program's solver admits."""
    admitted = []
    for form in forms:
        z = _first_finite(form, known)
        x = None if z is None else real_value(z)
        if x is None or not passes_sign(x, sign):
            continue
        r = relative_residual(residual, {**known, target: x})
        if r is None or r > RESIDUAL_TOLERANCE:
            continue
        if not any(abs(x - c) <= 1e-6 * max(abs(c), 1.0) for c in admitted):
            admitted.append(x)
    return admitted


def close(a: float, b: float, tolerance: float) -> bool:
    return abs(a - b) <= tolerance * max(abs(a), abs(b), 1e-300)


def rewritings_agree(form: dict, values: dict) -> str | None:
    """None when every variant and the alt equal the form at these values (where the
    form is finite), else a description of the first that does not."""
    try:
        main = evaluate(form["form"], values)
    except (NodeError, ZeroDivisionError):
        return None
    if not is_finite(main):
        return None
    for name, node in [("alt", form["alt"])] + [(f"variant {i + 1}", v) for i, v in enumerate(form["variants"])]:
        if node is None:
            continue
        try:
            other = evaluate(node, values)
        except (NodeError, ZeroDivisionError):
            return f"{name} cannot be evaluated"
        if not (is_finite(other) and abs(other - main) <= 1e-9 * max(abs(main), 1e-300)):
            return f"{name} gives {other} where the form gives {main}"
    return None


def significant_match(value: float, written: str) -> bool:
    """The hand-worked answer as written ('6000', '3.333', '1.2e-3') agrees with the
    computed value to within half a unit of its last written digit."""
    place = 10.0 ** Decimal(written).as_tuple().exponent
    return abs(value - float(written)) <= place / 2 + 1e-12 * abs(value)


def states_value(question: str, number: str, unit: str) -> bool:
    """The question writes the value as given: the number as a word of its own,
    followed by the unit as the next word when there is one ("a 3 kg object")."""
    words = [w.rstrip(".,;:?!") for w in question.split()]
    for i, word in enumerate(words):
        if word == number and (not unit or (i + 1 < len(words) and words[i + 1] == unit)):
            return True
    return False


# ---- Explanation templates -------------------------------------------------------------

PLACEHOLDER = re.compile(r"\{(in|out|val|unit):([A-Za-z_][A-Za-z0-9_]*)\}")


def format_value(value) -> str:
    if isinstance(value, bool):
        return "yes" if value else "no"
    if isinstance(value, int):
        return str(value)
    text = f"{value:.6g}"
    return text


def fill_template(template: str, inputs: dict, outputs: dict) -> str | None:
    """The template filled from {symbol: (value, unit)} maps, or None when a
    placeholder cannot be filled."""
    ok = True

    def replace(m):
        nonlocal ok
        kind, name = m.group(1), m.group(2)
        if kind == "in":
            entry = inputs.get(name)
        elif kind == "out":
            entry = outputs.get(name)
        else:
            entry = outputs.get(name, inputs.get(name))
        if entry is None:
            ok = False
            return ""
        value, unit = entry
        unit = "" if unit == "1" else unit
        if kind == "unit":
            ok = ok and bool(unit)
            return unit
        return format_value(value) + (f" {unit}" if unit else "")

    filled = PLACEHOLDER.sub(replace, template)
    return filled if ok else None


def template_names(template: str) -> list:
    return [(m.group(1), m.group(2)) for m in PLACEHOLDER.finditer(template)]


def finite(x: float) -> bool:
    return isinstance(x, float) and math.isfinite(x)
