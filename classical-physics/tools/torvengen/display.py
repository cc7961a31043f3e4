"""Display forms of formulas: display-math trees and the one-line equation pieces.

Both follow the author's tree, so the page shows the equation as it was written.
A symbol's look comes from its display text: "E_cap" is E with the subscript cap,
"θ_1" is theta with the subscript 1; without one it is derived from the name.
"""

from __future__ import annotations

import ast
import re

GREEK = {
    "alpha": "α", "beta": "β", "gamma": "γ", "delta": "δ", "epsilon": "ε", "zeta": "ζ",
    "eta": "η", "theta": "θ", "kappa": "κ", "lambda": "λ", "lam": "λ", "mu": "μ",
    "nu": "ν", "xi": "ξ", "rho": "ρ", "sigma": "σ", "tau": "τ", "phi": "φ", "chi": "χ",
    "psi": "ψ", "omega": "ω", "Gamma": "Γ", "Delta": "Δ", "Theta": "Θ", "Lambda": "Λ",
    "Sigma": "Σ", "Phi": "Φ", "Psi": "Ψ", "Omega": "Ω",
}
MINUS = "\u2212"
OPERATORS = {">": ">", "<": "<", ">=": "\u2265", "<=": "\u2264", "!=": "\u2260"}
FUNCTION_TEXT = {"sin": "sin", "cos": "cos", "tan": "tan", "asin": "arcsin", "acos": "arccos",
                 "atan": "arctan", "log": "ln", "ln": "ln", "sinh": "sinh", "cosh": "cosh",
                 "tanh": "tanh", "log1p": "ln1p", "expm1": "expm1"}


def default_display(name: str) -> str:
    """theta -> θ, theta1 -> θ_1, r1 -> r_1, Ecap -> E_cap, v -> v."""
    m = re.fullmatch(r"([A-Za-z]+?)([0-9]+)", name)
    if m and (len(m.group(1)) == 1 or m.group(1) in GREEK):
        return f"{GREEK.get(m.group(1), m.group(1))}_{m.group(2)}"
    if name in GREEK:
        return GREEK[name]
    if "_" in name:
        base, sub = name.split("_", 1)
        return f"{GREEK.get(base, base)}_{sub}"
    for greek, letter in GREEK.items():
        if name.startswith(greek) and len(name) > len(greek):
            return f"{letter}_{name[len(greek):]}"
    if len(name) > 1:
        return f"{name[0]}_{name[1:]}"
    return name


def split_display(display: str) -> tuple[str, str]:
    base, _, sub = display.partition("_")
    return base, sub


def _sub_node(sub: str) -> list:
    if sub.isdigit():
        return ["n", sub]
    return ["i", sub] if len(sub) == 1 else ["r", sub]


def symbol_math(display: str) -> list:
    base, sub = split_display(display)
    node = ["i", base]
    return ["_", node, ["g", [_sub_node(sub)]]] if sub else node


def symbol_pieces(display: str) -> list:
    base, sub = split_display(display)
    if not sub:
        return [(base, 0)]
    # Digit and one-letter subscripts are lowered; word subscripts run on (Ecap).
    return [(base, 0), (sub, 2)] if sub.isdigit() or len(sub) == 1 else [(base + sub, 0)]


def _is_sum(t: ast.AST) -> bool:
    return isinstance(t, ast.BinOp) and isinstance(t.op, (ast.Add, ast.Sub))


def _is_atom(t: ast.AST) -> bool:
    return isinstance(t, (ast.Name, ast.Constant))


def _log10_parts(t: ast.AST):
    """(coefficient or None, argument) when t is log(x)/log(10) or c*log(x)/log(10):
    the expression language has only the natural logarithm, but a reader expects
    the decadic one shown as log10."""
    def is_log(n):
        return isinstance(n, ast.Call) and isinstance(n.func, ast.Name) and n.func.id in ("log", "ln") \
            and len(n.args) == 1
    if not (isinstance(t, ast.BinOp) and isinstance(t.op, ast.Div) and is_log(t.right)):
        return None
    ten = t.right.args[0]
    if not (isinstance(ten, ast.Constant) and ten.value == 10):
        return None
    if is_log(t.left):
        return None, t.left.args[0]
    if isinstance(t.left, ast.BinOp) and isinstance(t.left.op, ast.Mult) and is_log(t.left.right):
        return t.left.left, t.left.right.args[0]
    return None


def _number_text(value) -> str:
    return str(value) if isinstance(value, int) else repr(value)


class MathWriter:
    """Display-math nodes of the author's trees."""

    def __init__(self, displays: dict):
        self.displays = displays

    def symbol(self, name: str) -> list:
        if name == "pi":
            return ["i", "π"]
        return symbol_math(self.displays[name])

    def group(self, tree: ast.AST) -> list:
        return ["g", self.items(tree)]

    def paren(self, tree: ast.AST) -> list:
        return ["d", "(", ")", self.group(tree)]

    def items(self, t: ast.AST) -> list:
        if isinstance(t, ast.Name):
            return [self.symbol(t.id)]
        if isinstance(t, ast.Constant):
            return [["n", _number_text(t.value)]]
        if isinstance(t, ast.UnaryOp):
            inner = [self.paren(t.operand)] if _is_sum(t.operand) else self.items(t.operand)
            return ([["o", MINUS]] if isinstance(t.op, ast.USub) else []) + inner
        if isinstance(t, ast.Call):
            return self.call(t)
        log10 = _log10_parts(t)
        if log10:
            coef, arg = log10
            # A thin space after the coefficient, as between a number and a function name.
            head = self.items(coef) + [["s", 0.17]] if coef is not None else []
            return head + [["_", ["r", "log"], ["g", [["n", "10"]]]], self.paren(arg)]
        if isinstance(t.op, (ast.Add, ast.Sub)):
            right = self.items(t.right)
            if isinstance(t.op, ast.Sub) and _is_sum(t.right):
                right = [self.paren(t.right)]
            return self.items(t.left) + [["o", "+" if isinstance(t.op, ast.Add) else MINUS]] + right
        if isinstance(t.op, ast.Mult):
            left = [self.paren(t.left)] if _is_sum(t.left) else self.items(t.left)
            right = [self.paren(t.right)] if _is_sum(t.right) else self.items(t.right)
            if right and right[0][0] == "n" and left and left[-1][0] in ("n", "f"):
                return left + [["o", "\u00b7"]] + right
            # The radical's hook would touch a letter or digit written right before it.
            if right and right[0][0] == "q" and left and left[-1][0] in ("i", "n"):
                return left + [["s", 0.1]] + right
            return left + right
        if isinstance(t.op, ast.Div):
            return [["f", self.group(t.left), self.group(t.right)]]
        return [self.power(t.left, self.group(t.right))]

    def power(self, base: ast.AST, sup: list) -> list:
        if isinstance(base, ast.Name):
            node = self.symbol(base.id)
            if node[0] == "_":
                return ["^_", node[1], node[2], sup]
            return ["^", node, sup]
        if isinstance(base, ast.Constant):
            return ["^", ["n", _number_text(base.value)], sup]
        return ["^", self.paren(base), sup]

    def call(self, t: ast.Call) -> list:
        name, arg = t.func.id, t.args[0]
        if name == "sqrt":
            return [["q", self.group(arg)]]
        if name == "exp":
            return [["^", ["r", "e"], self.group(arg)]]
        if name == "abs":
            return [["d", "|", "|", self.group(arg)]]
        body = self.items(arg) if _is_atom(arg) else [self.paren(arg)]
        return [["r", FUNCTION_TEXT[name]]] + body

    def equation(self, lhs: ast.AST, rhs: ast.AST, op: str = "=") -> list:
        return ["g", self.items(lhs) + [["o", op]] + self.items(rhs)]


class PieceWriter:
    """The equation as one line of (text, style) pieces: 0 plain, 1 superscript,
    2 subscript."""

    def __init__(self, displays: dict):
        self.displays = displays

    def pieces(self, t: ast.AST) -> list:
        if isinstance(t, ast.Name):
            return [("π", 0)] if t.id == "pi" else symbol_pieces(self.displays[t.id])
        if isinstance(t, ast.Constant):
            return [(_number_text(t.value), 0)]
        if isinstance(t, ast.UnaryOp):
            inner = self.wrapped(t.operand, _is_sum(t.operand))
            return ([(MINUS, 0)] if isinstance(t.op, ast.USub) else []) + inner
        if isinstance(t, ast.Call):
            return self.call(t)
        log10 = _log10_parts(t)
        if log10:
            coef, arg = log10
            head = self.pieces(coef) + [(" ", 0)] if coef is not None else []
            return head + [("log", 0), ("10", 2)] + self.wrapped(arg, True)
        if isinstance(t.op, (ast.Add, ast.Sub)):
            sign = " + " if isinstance(t.op, ast.Add) else f" {MINUS} "
            right = self.wrapped(t.right, isinstance(t.op, ast.Sub) and _is_sum(t.right))
            return self.pieces(t.left) + [(sign, 0)] + right
        if isinstance(t.op, ast.Mult):
            return (self.wrapped(t.left, _is_sum(t.left)) + [(" ", 0)]
                    + self.wrapped(t.right, _is_sum(t.right)))
        if isinstance(t.op, ast.Div):
            # A compound numerator is bracketed, unless it already opens with a bracket:
            # "(C V²)/2", but "(u + v) t/2" rather than "((u + v) t)/2".
            num = self.pieces(t.left)
            if not _is_atom(t.left) and not num[0][0].startswith("("):
                num = [("(", 0)] + num + [(")", 0)]
            den = self.wrapped(t.right, not _is_atom(t.right) and not self._is_power_of_atom(t.right))
            return num + [("/", 0)] + den
        base = self.wrapped(t.left, not _is_atom(t.left))
        return base + [(self.text(t.right), 1)]

    @staticmethod
    def _is_power_of_atom(t: ast.AST) -> bool:
        return isinstance(t, ast.BinOp) and isinstance(t.op, ast.Pow) and _is_atom(t.left)

    def wrapped(self, t: ast.AST, parens: bool) -> list:
        inner = self.pieces(t)
        return [("(", 0)] + inner + [(")", 0)] if parens else inner

    def text(self, t: ast.AST) -> str:
        return "".join(text for text, _ in self.pieces(t))

    def call(self, t: ast.Call) -> list:
        name, arg = t.func.id, t.args[0]
        if name == "sqrt":
            return [("√", 0)] + self.wrapped(arg, not _is_atom(arg))
        if name == "exp":
            return [("e", 0), (self.text(arg), 1)]
        if name == "abs":
            return [("|", 0)] + self.pieces(arg) + [("|", 0)]
        if _is_atom(arg):
            return [(FUNCTION_TEXT[name] + " ", 0)] + self.pieces(arg)
        return [(FUNCTION_TEXT[name], 0)] + self.wrapped(arg, True)

    def equation(self, lhs: ast.AST, rhs: ast.AST, op: str = "=") -> list:
        return self.pieces(lhs) + [(f" {op} ", 0)] + self.pieces(rhs)


def merge_pieces(pieces: list) -> list:
    """Adjacent pieces of one style joined, as [text, style] pairs."""
    out = []
    for text, style in pieces:
        if out and out[-1][1] == style:
            out[-1][0] += text
        elif text:
            out.append([text, style])
    return out
