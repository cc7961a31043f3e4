"""Pack expression nodes: made from SymPy trees, evaluated for the generator's checks,
and given dimensions.

The evaluator follows the program's complex evaluation closely enough that a form
which computes here computes there: principal branches, real fast paths, the real cube
root for exponent 1/3, x^-1 of 0 as +infinity.
"""

from __future__ import annotations

import cmath
import math
from fractions import Fraction

import sympy
from sympy.codegen.cfunctions import expm1, log1p

from .units import DIMENSIONLESS, same_dims_ignoring_angle

SYMPY_FUNCTIONS = {
    sympy.sin: "sin", sympy.cos: "cos", sympy.tan: "tan", sympy.asin: "asin",
    sympy.acos: "acos", sympy.atan: "atan", sympy.exp: "exp", expm1: "expm1",
    sympy.log: "log", log1p: "log1p", sympy.Abs: "Abs", sympy.sinh: "sinh",
    sympy.cosh: "cosh", sympy.tanh: "tanh",
}


class NodeError(ValueError):
    pass


def from_sympy(e: sympy.Basic) -> dict:
    """A SymPy expression as one pack node."""
    if e is sympy.pi:
        return {"k": "pi"}
    if e is sympy.E:
        return {"k": "e"}
    if e is sympy.I:
        return {"c": [0, 1]}
    if isinstance(e, sympy.Integer):
        return {"n": float(int(e))}
    if isinstance(e, sympy.Rational):
        return {"q": [int(e.p), int(e.q)]}
    if isinstance(e, sympy.Float):
        return {"n": float(e)}
    if isinstance(e, sympy.Symbol):
        return {"s": e.name}
    if isinstance(e, sympy.Add):
        return {"+": [from_sympy(a) for a in e.args]}
    if isinstance(e, sympy.Mul):
        return {"*": [from_sympy(a) for a in e.args]}
    if isinstance(e, sympy.Pow):
        return {"^": [from_sympy(e.base), from_sympy(e.exp)]}
    if e.func is sympy.exp:
        return {"f": "exp", "a": [from_sympy(e.args[0])]}
    for func, name in SYMPY_FUNCTIONS.items():
        if e.func is func:
            return {"f": name, "a": [from_sympy(a) for a in e.args]}
    raise NodeError(f"cannot write {e} ({type(e).__name__}) as a pack expression")


def terms_of(node: dict) -> list:
    """The terms whose sum is the node."""
    return list(node["+"]) if "+" in node else [node]


def count_nodes(node: dict) -> int:
    children = node.get("+") or node.get("*") or node.get("^") or node.get("a") or []
    return 1 + sum(count_nodes(c) for c in children)


# ---- Evaluation -------------------------------------------------------------------------

def _pow(base: complex, exponent: complex) -> complex:
    a, b, c, d = base.real, base.imag, exponent.real, exponent.imag
    if b == 0 and d == 0:
        if a > 0 or (math.isfinite(c) and c == math.trunc(c)):
            try:
                return complex(math.pow(a, c), 0.0)
            except (ValueError, ZeroDivisionError, OverflowError):
                # 0 to a negative power, or an overflow: C's pow gives infinity.
                return complex(math.inf, 0.0)
        if a == 0:
            return complex(0.0, 0.0) if c > 0 else complex(math.inf, 0.0)
    if b == 0 and a == 0:
        return complex(0.0, 0.0) if c > 0 else complex(math.nan, 0.0)
    try:
        return cmath.exp(exponent * cmath.log(base))
    except OverflowError:
        return complex(math.inf, 0.0)


def _real_or_complex(real_fn, complex_fn, z: complex, domain=lambda x: True) -> complex:
    if z.imag == 0 and domain(z.real):
        try:
            return complex(real_fn(z.real), 0.0)
        except OverflowError:
            return complex(math.inf, 0.0)
    return complex_fn(z)


def _call(name: str, z: complex) -> complex:
    if name == "sin":
        return _real_or_complex(math.sin, cmath.sin, z)
    if name == "cos":
        return _real_or_complex(math.cos, cmath.cos, z)
    if name == "tan":
        return _real_or_complex(math.tan, cmath.tan, z)
    if name == "asin":
        return _real_or_complex(math.asin, cmath.asin, z, lambda x: abs(x) <= 1)
    if name == "acos":
        return _real_or_complex(math.acos, cmath.acos, z, lambda x: abs(x) <= 1)
    if name == "atan":
        if z.imag != 0:
            raise NodeError("complex atan")
        return complex(math.atan(z.real), 0.0)
    if name == "exp":
        return _real_or_complex(math.exp, cmath.exp, z)
    if name == "expm1":
        return _real_or_complex(math.expm1, lambda w: cmath.exp(w) - 1, z)
    if name == "log":
        if z == 0:
            return complex(-math.inf, 0.0)
        return _real_or_complex(math.log, cmath.log, z, lambda x: x > 0)
    if name == "log1p":
        if z == -1:
            return complex(-math.inf, 0.0)
        return _real_or_complex(math.log1p, lambda w: cmath.log(w + 1), z, lambda x: x > -1)
    if name == "Abs":
        return complex(abs(z), 0.0)
    if name in ("sinh", "cosh", "tanh"):
        try:
            return complex(getattr(math, name)(z.real), 0.0)
        except OverflowError:
            return complex(math.inf, 0.0)
    raise NodeError(f"unsupported function {name}")


def evaluate(node: dict, values: dict) -> complex:
    """The complex value of a node with symbols taken from `values` (SI numbers)."""
    if "n" in node:
        return complex(node["n"], 0.0)
    if "k" in node:
        return complex({"pi": math.pi, "e": math.e}[node["k"]], 0.0)
    if "q" in node:
        return complex(node["q"][0] / node["q"][1], 0.0)
    if "c" in node:
        return complex(node["c"][0], node["c"][1])
    if "s" in node:
        if node["s"] not in values:
            raise NodeError(f"no value for {node['s']}")
        return complex(values[node["s"]], 0.0)
    if "+" in node:
        return sum((evaluate(t, values) for t in node["+"]), complex(0.0, 0.0))
    if "*" in node:
        result = complex(1.0, 0.0)
        for f in node["*"]:
            v = evaluate(f, values)
            if result.imag == 0 and v.imag == 0:
                result = complex(result.real * v.real, 0.0)
            else:
                result *= v
        return result
    if "^" in node:
        base_node, exp_node = node["^"]
        if "q" in exp_node and exp_node["q"][1] == 3 and abs(exp_node["q"][0]) == 1:
            base = evaluate(base_node, values)
            if base.imag == 0 and base.real >= 0:
                root = math.copysign(abs(base.real) ** (1 / 3), 1.0)
                return complex(root if exp_node["q"][0] == 1 else 1 / root, 0.0)
            return _pow(base, complex(exp_node["q"][0] / 3.0, 0.0))
        return _pow(evaluate(base_node, values), evaluate(exp_node, values))
    if "f" in node:
        return _call(node["f"], evaluate(node["a"][0], values))
    raise NodeError(f"unknown expression node {node}")


def is_finite(z: complex) -> bool:
    return math.isfinite(z.real) and math.isfinite(z.imag)


def real_value(z: complex) -> float | None:
    """The real number a value stands for, or None when it is complex or not finite."""
    if not is_finite(z) or abs(z.imag) > 1e-9 * max(abs(z.real), 1.0):
        return None
    return z.real + 0.0


# ---- Dimensions ------------------------------------------------------------------------

def _exponent(node: dict) -> Fraction | None:
    if "n" in node:
        return Fraction(node["n"]).limit_denominator(1000)
    if "q" in node:
        return Fraction(node["q"][0], node["q"][1])
    return None


def dimensions(node: dict, symbol_dims: dict) -> tuple:
    """The dimension of a node from its symbols' kinds; NodeError when a sum adds unlike
    quantities, a function gets a quantity with a dimension, or a quantity is raised
    to a power that is not a plain number."""
    if "s" in node:
        return symbol_dims[node["s"]]
    if any(k in node for k in ("n", "k", "q", "c")):
        return DIMENSIONLESS
    if "+" in node:
        dims = [dimensions(t, symbol_dims) for t in node["+"]]
        for d in dims[1:]:
            if not same_dims_ignoring_angle(d, dims[0]):
                raise NodeError("a sum adds quantities of different dimensions")
        return dims[0]
    if "*" in node:
        total = DIMENSIONLESS
        for f in node["*"]:
            total = tuple(a + b for a, b in zip(total, dimensions(f, symbol_dims)))
        return total
    if "^" in node:
        base = dimensions(node["^"][0], symbol_dims)
        if not same_dims_ignoring_angle(dimensions(node["^"][1], symbol_dims), DIMENSIONLESS):
            raise NodeError("an exponent has a dimension")
        if all(d == 0 for d in base):
            return DIMENSIONLESS
        power = _exponent(node["^"][1])
        if power is None:
            raise NodeError("a quantity with a dimension is raised to a power that is not a number")
        return tuple(d * power for d in base)
    if "f" in node:
        arg = dimensions(node["a"][0], symbol_dims)
        if node["f"] == "Abs":
            return arg
        if not same_dims_ignoring_angle(arg, DIMENSIONLESS):
            raise NodeError(f"{node['f']} is applied to a quantity with a dimension")
        if node["f"] in ("asin", "acos", "atan"):
            return tuple(Fraction(1) if i == 7 else Fraction(0) for i in range(8))
        return DIMENSIONLESS
    raise NodeError(f"unknown expression node {node}")
