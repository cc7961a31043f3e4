"""Unit texts: the same reading as the program's unit parser, enough to check the
model's units and convert its worked examples to SI.

A unit reads to (dims, factor, offset): dims is a tuple of eight Fractions in the order
mass, length, time, current, temperature, amount, luminous intensity, angle.
"""

from __future__ import annotations

import math
import re
from dataclasses import dataclass
from fractions import Fraction

DIMENSION_NAMES = ("mass", "length", "time", "current", "temperature", "amount",
                   "luminous intensity", "angle")
ANGLE = 7

# symbol: (factor to SI, exponents, takes an SI prefix)
BASE_UNITS = {
    "%": (0.01, (0, 0, 0, 0, 0, 0, 0, 0), False),
    "A": (1.0, (0, 0, 0, 1, 0, 0, 0, 0), True),
    "C": (1.0, (0, 0, 1, 1, 0, 0, 0, 0), True),
    "F": (1.0, (-1, -2, 4, 2, 0, 0, 0, 0), True),
    "H": (1.0, (1, 2, -2, -2, 0, 0, 0, 0), True),
    "J": (1.0, (1, 2, -2, 0, 0, 0, 0, 0), True),
    "K": (1.0, (0, 0, 0, 0, 1, 0, 0, 0), True),
    "L": (0.001, (0, 3, 0, 0, 0, 0, 0, 0), True),
    "N": (1.0, (1, 1, -2, 0, 0, 0, 0, 0), True),
    "S": (1.0, (-1, -2, 3, 2, 0, 0, 0, 0), True),
    "T": (1.0, (1, 0, -2, -1, 0, 0, 0, 0), True),
    "V": (1.0, (1, 2, -3, -1, 0, 0, 0, 0), True),
    "W": (1.0, (1, 2, -3, 0, 0, 0, 0, 0), True),
    "g": (0.001, (1, 0, 0, 0, 0, 0, 0, 0), True),
    "h": (3600.0, (0, 0, 1, 0, 0, 0, 0, 0), False),
    "m": (1.0, (0, 1, 0, 0, 0, 0, 0, 0), True),
    "s": (1.0, (0, 0, 1, 0, 0, 0, 0, 0), True),
    "t": (1000.0, (1, 0, 0, 0, 0, 0, 0, 0), False),
    "kg": (1.0, (1, 0, 0, 0, 0, 0, 0, 0), False),
    "cd": (1.0, (0, 0, 0, 0, 0, 0, 1, 0), False),
    "hr": (3600.0, (0, 0, 1, 0, 0, 0, 0, 0), False),
    "Pa": (1.0, (1, -1, -2, 0, 0, 0, 0, 0), True),
    "Hz": (1.0, (0, 0, -1, 0, 0, 0, 0, 0), True),
    "\u03a9": (1.0, (1, 2, -3, -2, 0, 0, 0, 0), True),
    "Wb": (1.0, (1, 2, -2, -1, 0, 0, 0, 0), True),
    "eV": (1.602176634e-19, (1, 2, -2, 0, 0, 0, 0, 0), True),
    "Wh": (3600.0, (1, 2, -2, 0, 0, 0, 0, 0), True),
    "Nm": (1.0, (1, 2, -2, 0, 0, 0, 0, 0), False),
    "ft": (0.3048, (0, 1, 0, 0, 0, 0, 0, 0), False),
    "mi": (1609.344, (0, 1, 0, 0, 0, 0, 0, 0), False),
    "yd": (0.9144, (0, 1, 0, 0, 0, 0, 0, 0), False),
    "hp": (745.6998715822702, (1, 2, -3, 0, 0, 0, 0, 0), False),
    "yr": (31557600.0, (0, 0, 1, 0, 0, 0, 0, 0), False),
    "VA": (1.0, (1, 2, -3, 0, 0, 0, 0, 0), True),
    "mol": (1.0, (0, 0, 0, 0, 0, 1, 0, 0), True),
    "rad": (1.0, (0, 0, 0, 0, 0, 0, 0, 1), True),
    "min": (60.0, (0, 0, 1, 0, 0, 0, 0, 0), False),
    "day": (86400.0, (0, 0, 1, 0, 0, 0, 0, 0), False),
    "atm": (101325.0, (1, -1, -2, 0, 0, 0, 0, 0), False),
    "bar": (100000.0, (1, -1, -2, 0, 0, 0, 0, 0), True),
    "ohm": (1.0, (1, 2, -3, -2, 0, 0, 0, 0), True),
    "mph": (0.44704, (0, 1, -1, 0, 0, 0, 0, 0), False),
    "cal": (4.184, (1, 2, -2, 0, 0, 0, 0, 0), True),
    "Cal": (4184.0, (1, 2, -2, 0, 0, 0, 0, 0), False),
    "rpm": (0.10471975511965977, (0, 0, -1, 0, 0, 0, 0, 1), False),
    "var": (1.0, (1, 2, -3, 0, 0, 0, 0, 0), True),
    "VAr": (1.0, (1, 2, -3, 0, 0, 0, 0, 0), True),
    "mho": (1.0, (-1, -2, 3, 2, 0, 0, 0, 0), False),
    "mmHg": (133.322387415, (1, -1, -2, 0, 0, 0, 0, 0), False),
}

ANGLE_DEG = (0.017453292519943295, (0, 0, 0, 0, 0, 0, 0, 1))
SPECIAL_UNITS = {
    "\u00b0": ANGLE_DEG,
    "deg": ANGLE_DEG,
    "rev": (6.283185307179586, (0, 0, 0, 0, 0, 0, 0, 1)),
}
CELSIUS = ("\u00b0C", "degC")

PREFIXES = {"G": 1e9, "M": 1e6, "k": 1e3, "c": 1e-2, "m": 1e-3, "u": 1e-6,
            "\u00b5": 1e-6, "\u03bc": 1e-6, "n": 1e-9, "p": 1e-12, "f": 1e-15}

WORD_CHARS = set("\u00b0\u00b5\u03a9\u03bc")


class UnitError(ValueError):
    pass


@dataclass(frozen=True)
class Unit:
    dims: tuple
    factor: float
    offset: float = 0.0


def dims_of(exponents) -> tuple:
    return tuple(Fraction(e) for e in exponents)


DIMENSIONLESS = dims_of((0,) * 8)


def parse_rational(text: str) -> Fraction | None:
    """An exponent text such as 3, -2, 1/2 or 0.5, or None when it is not one."""
    t = text.strip()
    integer = re.compile(r"[+-]?[0-9]+\Z")
    if "/" in t:
        num, den = (p.strip() for p in t.split("/", 1))
        if not integer.match(num) or not integer.match(den) or int(den) == 0:
            return None
        return Fraction(int(num), int(den))
    if "." in t:
        whole, frac = t.split(".", 1)
        negative = t.startswith("-")
        whole = whole.lstrip("+-")
        digits = whole + frac
        if not digits or not digits.isascii() or not digits.isdigit() or len(frac) > 18:
            return None
        value = Fraction(int(digits), 10 ** len(frac))
        return -value if negative else value
    if not integer.match(t):
        return None
    return Fraction(int(t))


def _tokens(text: str, original: str) -> list:
    out = []
    i, n = 0, len(text)
    exponent = re.compile(r"\^(-?[0-9]+(?:\.[0-9]+)?|\(\s*-?[0-9]+(?:\s*/\s*[0-9]+)?\s*\))")
    while i < n:
        c = text[i]
        if c.isspace():
            i += 1
        elif c in "()*/%":
            out.append(c)
            i += 1
        elif c == "1" and not (i + 1 < n and (text[i + 1].isalnum() or text[i + 1] in "._")):
            out.append("1")
            i += 1
        elif (c.isascii() and c.isalpha()) or c in WORD_CHARS:
            j = i
            while j < n and ((text[j].isascii() and text[j].isalpha()) or text[j] in WORD_CHARS):
                j += 1
            out.append(("word", text[i:j]))
            i = j
        elif c == "^":
            m = exponent.match(text, i)
            if not m:
                raise UnitError(f"not a unit: {original}")
            out.append(("exp", m.group(1)))
            i = m.end()
        else:
            raise UnitError(f"not a unit: {original}")
    return out


def _symbol(word: str) -> Unit:
    if word in BASE_UNITS:
        factor, exps, _ = BASE_UNITS[word]
        return Unit(dims_of(exps), factor)
    if word in SPECIAL_UNITS:
        factor, exps = SPECIAL_UNITS[word]
        return Unit(dims_of(exps), factor)
    if word in CELSIUS:
        return Unit(dims_of((0, 0, 0, 0, 1, 0, 0, 0)), 1.0, 273.15)
    if len(word) >= 2 and word[0] in PREFIXES:
        base = BASE_UNITS.get(word[1:])
        if base and base[2]:
            return Unit(dims_of(base[1]), PREFIXES[word[0]] * base[0])
    raise UnitError(f"unknown unit: {word}")


def parse_unit(text: str) -> Unit:
    """Reads a unit text such as m/s^2, J/(mol*K), km/h, degC or 1."""
    original = text
    folded = (text.replace("\u00b2", "^2").replace("\u00b3", "^3").replace("\u00b7", "*")
              .replace("\u22c5", "*").replace("\u2212", "-"))
    folded = folded.replace("**", "^").strip()
    if not folded or len(folded) > 60:
        raise UnitError("empty or oversized unit")
    tokens = _tokens(folded, original)
    pos = 0

    def factor() -> Unit:
        nonlocal pos
        if pos >= len(tokens):
            raise UnitError(f"not a unit: {original}")
        tok = tokens[pos]
        if tok == "1":
            pos += 1
            unit = Unit(DIMENSIONLESS, 1.0)
        elif tok == "(":
            pos += 1
            unit = term()
            if pos >= len(tokens) or tokens[pos] != ")":
                raise UnitError("unbalanced parenthesis")
            pos += 1
        elif isinstance(tok, tuple) and tok[0] == "word":
            pos += 1
            unit = _symbol(tok[1])
        elif tok == "%":
            pos += 1
            unit = _symbol("%")
        else:
            raise UnitError(f"not a unit: {original}")
        if pos < len(tokens) and isinstance(tokens[pos], tuple) and tokens[pos][0] == "exp":
            raw = tokens[pos][1].strip().strip("()").replace(" ", "")
            pos += 1
            power = parse_rational(raw)
            if power is None:
                raise UnitError(f"not a unit: {original}")
            if unit.offset:
                raise UnitError("an offset unit cannot be raised to a power")
            unit = Unit(tuple(d * power for d in unit.dims),
                        math.pow(unit.factor, power.numerator / power.denominator))
        return unit

    def term() -> Unit:
        nonlocal pos
        left = factor()
        while pos < len(tokens) and tokens[pos] in ("*", "/"):
            op = tokens[pos]
            pos += 1
            right = factor()
            if left.offset or right.offset:
                raise UnitError("an offset unit cannot be combined with another unit")
            if op == "*":
                left = Unit(tuple(a + b for a, b in zip(left.dims, right.dims)),
                            left.factor * right.factor)
            else:
                left = Unit(tuple(a - b for a, b in zip(left.dims, right.dims)),
                            left.factor / right.factor)
        return left

    unit = term()
    if pos != len(tokens):
        raise UnitError(f"not a unit: {original}")
    return unit


def dims_text(dims) -> str:
    parts = [f"{name}^{d}" for name, d in zip(DIMENSION_NAMES, dims) if d != 0]
    return " ".join(parts) if parts else "dimensionless"


def same_dims_ignoring_angle(a, b) -> bool:
    """Radians are dimensionless in SI: relations such as v = omega*r hold although the
    angle exponent differs, so consistency checks pass over the angle position."""
    return all(x == y for i, (x, y) in enumerate(zip(a, b)) if i != ANGLE)
