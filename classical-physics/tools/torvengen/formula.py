"""Formula texts of the source: parsing, and their SymPy and pack forms.

A formula is written in Python's arithmetic with ^ for powers: "K = m*v^2/2",
"theta = asin(n2*sin(theta2)/n1)". The parsed tree (Python's own `ast`) keeps the
author's order of terms and factors, which the display and the residual follow.
"""

from __future__ import annotations

import ast
from fractions import Fraction

import sympy
from sympy.codegen.cfunctions import expm1, log1p

# Functions a formula may call: source name -> (SymPy function, pack name).
FUNCTIONS = {
    "sin": (sympy.sin, "sin"), "cos": (sympy.cos, "cos"), "tan": (sympy.tan, "tan"),
    "asin": (sympy.asin, "asin"), "acos": (sympy.acos, "acos"), "atan": (sympy.atan, "atan"),
    "exp": (sympy.exp, "exp"), "expm1": (expm1, "expm1"),
    "log": (sympy.log, "log"), "ln": (sympy.log, "log"), "log1p": (log1p, "log1p"),
    "abs": (sympy.Abs, "Abs"), "sinh": (sympy.sinh, "sinh"), "cosh": (sympy.cosh, "cosh"),
    "tanh": (sympy.tanh, "tanh"), "sqrt": (sympy.sqrt, None),
}
CONSTANTS = {"pi": sympy.pi}
COMPARISONS = {ast.Gt: ">", ast.Lt: "<", ast.GtE: ">=", ast.LtE: "<=", ast.NotEq: "!="}


class FormulaError(ValueError):
    pass


def _check(node: ast.AST, text: str) -> None:
    """Admits only numbers, names, + - * / ^, unary minus and calls of known functions."""
    if isinstance(node, ast.BinOp):
        if not isinstance(node.op, (ast.Add, ast.Sub, ast.Mult, ast.Div, ast.Pow)):
            raise FormulaError(f"operator not allowed in '{text}'")
        _check(node.left, text)
        _check(node.right, text)
    elif isinstance(node, ast.UnaryOp):
        if not isinstance(node.op, (ast.USub, ast.UAdd)):
            raise FormulaError(f"operator not allowed in '{text}'")
        _check(node.operand, text)
    elif isinstance(node, ast.Call):
        if not isinstance(node.func, ast.Name) or node.func.id not in FUNCTIONS:
            raise FormulaError(f"unknown function in '{text}' (known: {', '.join(sorted(FUNCTIONS))})")
        if len(node.args) != 1 or node.keywords:
            raise FormulaError(f"{node.func.id} takes exactly one argument in '{text}'")
        _check(node.args[0], text)
    elif isinstance(node, ast.Constant):
        if isinstance(node.value, bool) or not isinstance(node.value, (int, float)):
            raise FormulaError(f"only numbers may stand as constants in '{text}'")
    elif not isinstance(node, ast.Name):
        raise FormulaError(f"'{text}' is not a formula of + - * / ^ and functions")


def parse_expression(text: str) -> ast.AST:
    try:
        tree = ast.parse(text.replace("^", "**").strip(), mode="eval").body
    except SyntaxError as e:
        raise FormulaError(f"cannot read '{text}': {e.msg}") from None
    _check(tree, text)
    return tree


def parse_equation(text: str) -> tuple[ast.AST, ast.AST]:
    """'lhs = rhs' -> the two trees."""
    sides = text.split("=")
    if len(sides) != 2 or any(s.strip() == "" for s in sides):
        raise FormulaError(f"an equation is 'left = right' with one '=', got '{text}'")
    return parse_expression(sides[0]), parse_expression(sides[1])


def parse_comparison(text: str):
    """'t >= 0' -> (left tree, operator text, right tree), or None when the text is not
    one comparison of two formulas (conditions in words are not)."""
    try:
        tree = ast.parse(text.replace("^", "**").replace("\u2265", ">=")
                         .replace("\u2264", "<=").strip(), mode="eval").body
    except SyntaxError:
        return None
    if not isinstance(tree, ast.Compare) or len(tree.ops) != 1:
        return None
    op = COMPARISONS.get(type(tree.ops[0]))
    if op is None:
        return None
    try:
        _check(tree.left, text)
        _check(tree.comparators[0], text)
    except FormulaError:
        return None
    return tree.left, op, tree.comparators[0]


def names_in(tree: ast.AST) -> list[str]:
    """Symbol names in order of first appearance (constants and functions left out)."""
    seen = []
    for node in ast.walk(tree):
        if isinstance(node, ast.Name) and node.id not in CONSTANTS and node.id not in FUNCTIONS:
            if node.id not in seen:
                seen.append(node.id)
    return seen


def to_sympy(tree: ast.AST, symbols: dict) -> sympy.Expr:
    if isinstance(tree, ast.Constant):
        return sympy.Integer(tree.value) if isinstance(tree.value, int) else sympy.Rational(repr(tree.value))
    if isinstance(tree, ast.Name):
        if tree.id in CONSTANTS:
            return CONSTANTS[tree.id]
        return symbols[tree.id]
    if isinstance(tree, ast.UnaryOp):
        inner = to_sympy(tree.operand, symbols)
        return -inner if isinstance(tree.op, ast.USub) else inner
    if isinstance(tree, ast.Call):
        return FUNCTIONS[tree.func.id][0](to_sympy(tree.args[0], symbols))
    left, right = to_sympy(tree.left, symbols), to_sympy(tree.right, symbols)
    return {ast.Add: lambda: left + right, ast.Sub: lambda: left - right,
            ast.Mult: lambda: left * right, ast.Div: lambda: left / right,
            ast.Pow: lambda: left ** right}[type(tree.op)]()


# ---- The author's tree as pack nodes, order kept -------------------------------------

def _number_node(value: Fraction) -> dict:
    if value.denominator == 1:
        return {"n": float(value.numerator)}
    return {"q": [value.numerator, value.denominator]}


def _numeric(tree: ast.AST) -> Fraction | None:
    """The exact value of a tree made of numbers only (2, 1/2, -3), else None."""
    if isinstance(tree, ast.Constant):
        return Fraction(tree.value) if isinstance(tree.value, int) else Fraction(repr(tree.value))
    if isinstance(tree, ast.UnaryOp):
        inner = _numeric(tree.operand)
        return None if inner is None else (-inner if isinstance(tree.op, ast.USub) else inner)
    if isinstance(tree, ast.BinOp) and isinstance(tree.op, (ast.Mult, ast.Div)):
        a, b = _numeric(tree.left), _numeric(tree.right)
        if a is None or b is None or (isinstance(tree.op, ast.Div) and b == 0):
            return None
        return a * b if isinstance(tree.op, ast.Mult) else a / b
    return None


def _factors(tree: ast.AST) -> tuple[Fraction, list]:
    """A product as (numeric coefficient, other factors in order)."""
    value = _numeric(tree)
    if value is not None:
        return value, []
    if isinstance(tree, ast.UnaryOp):
        coef, rest = _factors(tree.operand)
        return (-coef if isinstance(tree.op, ast.USub) else coef), rest
    if isinstance(tree, ast.BinOp) and isinstance(tree.op, ast.Mult):
        c1, f1 = _factors(tree.left)
        c2, f2 = _factors(tree.right)
        return c1 * c2, f1 + f2
    if isinstance(tree, ast.BinOp) and isinstance(tree.op, ast.Div):
        c1, f1 = _factors(tree.left)
        c2, f2 = _factors(tree.right)
        if c2 == 0:
            raise FormulaError("division by zero")
        return c1 / c2, f1 + [{"^": [f, {"n": -1.0}]} for f in f2]
    return Fraction(1), [author_node(tree)]


def _product(coef: Fraction, factors: list) -> dict:
    if coef == 0:
        return {"n": 0.0}
    if not factors:
        return _number_node(coef)
    items = ([] if coef == 1 else [_number_node(coef)]) + factors
    return items[0] if len(items) == 1 else {"*": items}


def author_terms(tree: ast.AST) -> list:
    """The additive terms of a tree, each as a pack node, in the author's order."""
    if isinstance(tree, ast.BinOp) and isinstance(tree.op, (ast.Add, ast.Sub)):
        right = author_terms(tree.right)
        if isinstance(tree.op, ast.Sub):
            right = [negate(t) for t in right]
        return author_terms(tree.left) + right
    if isinstance(tree, ast.UnaryOp) and isinstance(tree.operand, ast.BinOp) \
            and isinstance(tree.operand.op, (ast.Add, ast.Sub)):
        terms = author_terms(tree.operand)
        return [negate(t) for t in terms] if isinstance(tree.op, ast.USub) else terms
    return [_product(*_factors(tree))]


def negate(node: dict) -> dict:
    if "n" in node:
        return {"n": -node["n"] + 0.0}
    if "q" in node:
        return {"q": [-node["q"][0], node["q"][1]]}
    if "*" in node:
        first, rest = node["*"][0], node["*"][1:]
        if "n" in first or "q" in first:
            return _flat_product([negate(first)] + rest)
        return {"*": [{"n": -1.0}] + node["*"]}
    return {"*": [{"n": -1.0}, node]}


def _flat_product(items: list) -> dict:
    if items and items[0] == {"n": 1.0} and len(items) > 1:
        items = items[1:]
    return items[0] if len(items) == 1 else {"*": items}


def author_node(tree: ast.AST) -> dict:
    """One pack node for a tree, in the author's order (sums and products flattened,
    numeric factors folded into one leading coefficient)."""
    if isinstance(tree, ast.Name):
        return {"k": "pi"} if tree.id == "pi" else {"s": tree.id}
    value = _numeric(tree)
    if value is not None:
        return _number_node(value)
    if isinstance(tree, ast.Call):
        arg = author_node(tree.args[0])
        if tree.func.id == "sqrt":
            return {"^": [arg, {"q": [1, 2]}]}
        return {"f": FUNCTIONS[tree.func.id][1], "a": [arg]}
    if isinstance(tree, ast.BinOp) and isinstance(tree.op, ast.Pow):
        return {"^": [author_node(tree.left), author_node(tree.right)]}
    terms = author_terms(tree)
    if len(terms) > 1:
        return {"+": terms}
    return terms[0]
