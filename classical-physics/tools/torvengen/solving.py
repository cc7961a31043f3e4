"""Solved forms: each relation solved for every symbol, with better-conditioned
rewritings where one helps, and the residual written as a sum of terms."""

from __future__ import annotations

import ast

import sympy
from sympy.codegen.cfunctions import expm1, log1p

from .formula import author_node, author_terms, negate, to_sympy
from .nodes import NodeError, from_sympy, terms_of


class SolveError(ValueError):
    pass


def sympy_symbols(signs: dict) -> dict:
    """SymPy symbols that know their sign rules, so that roots the rules forbid
    (the negative root of a speed) are not written as forms."""
    made = {}
    for name, sign in signs.items():
        if sign == "positive":
            made[name] = sympy.Symbol(name, positive=True)
        elif sign == "nonnegative":
            made[name] = sympy.Symbol(name, nonnegative=True, real=True)
        else:
            made[name] = sympy.Symbol(name, real=True)
    return made


def residual_terms(lhs: ast.AST, rhs: ast.AST) -> list:
    """lhs - rhs as a list of terms, in the author's order."""
    return author_terms(lhs) + [negate(t) for t in author_terms(rhs)]


def _rationalized(form: sympy.Expr) -> sympy.Expr | None:
    """(p + q*sqrt(D))/B rewritten as (p^2 - q^2*D)/(B*(p - q*sqrt(D))): the root of a
    quadratic without the cancellation of p against the square root, finite where B = 0."""
    num, den = sympy.fraction(sympy.together(form))
    roots = [a for a in sympy.Add.make_args(sympy.expand(num)).__iter__()
             if any(isinstance(p, sympy.Pow) and p.exp == sympy.Rational(1, 2) for p in sympy.Mul.make_args(a))]
    if not roots:
        return None
    sqrt_terms = {p for a in roots for p in sympy.Mul.make_args(a)
                  if isinstance(p, sympy.Pow) and p.exp == sympy.Rational(1, 2)}
    if len(sqrt_terms) != 1:
        return None
    root = sqrt_terms.pop()
    q = sympy.expand(num).coeff(root)
    p = sympy.expand(sympy.expand(num) - q * root)
    if p == 0 or p.has(root) or q.has(root):
        return None
    new_num = sympy.factor(sympy.expand(p ** 2 - q ** 2 * root.base))
    rewritten = new_num / (den * (p - q * root))
    rewritten = sympy.factor_terms(sympy.cancel(rewritten)) if not rewritten.has(sympy.Abs) else rewritten
    return rewritten


def _log1p_expm1(form: sympy.Expr) -> sympy.Expr | None:
    """log(1 + x) as log1p(x) and c*exp(x) - c as c*expm1(x): exact where x is small."""
    def fix_log(e):
        arg = e.args[0]
        x = sympy.cancel(arg - 1)
        return log1p(x)

    rewritten = form.replace(lambda e: isinstance(e, sympy.log) and not e.args[0].is_Symbol, fix_log)

    def fix_add(e):
        terms = list(e.args)
        for t in terms:
            coef, rest = t.as_coeff_Mul()
            if isinstance(rest, sympy.exp) and -coef in terms:
                others = [u for u in terms if u is not t]
                others.remove(-coef)
                return sympy.Add(coef * expm1(rest.args[0]), *others)
        return e

    rewritten = rewritten.replace(lambda e: isinstance(e, sympy.Add), fix_add)
    return None if rewritten == form else rewritten


def solved_forms(symbol: str, lhs: ast.AST, rhs: ast.AST, symbols: dict,
                 manual: dict | None) -> list:
    """The forms of one symbol as pack form objects (without checks: the caller
    verifies them numerically)."""
    lhs_name = lhs.id if isinstance(lhs, ast.Name) else None
    manual = manual or {}
    if "forms" in manual:
        exprs = [(author_node(t), to_sympy(t, symbols)) for t in manual["forms"]]
    elif symbol == lhs_name and symbol not in {n.id for n in ast.walk(rhs) if isinstance(n, ast.Name)}:
        exprs = [(author_node(rhs), to_sympy(rhs, symbols))]
    else:
        equation = to_sympy(lhs, symbols) - to_sympy(rhs, symbols)
        try:
            roots = sympy.solve(equation, symbols[symbol], dict=False)
        except NotImplementedError as e:
            raise SolveError(f"SymPy cannot solve for {symbol} ({e}); give its forms by hand") from None
        roots = [r for r in roots if not r.has(sympy.I)]
        if not roots:
            raise SolveError(f"no real closed form for {symbol}; give its forms by hand")
        if len(roots) > 2:
            raise SolveError(f"{len(roots)} solutions for {symbol}: give its one or two forms by hand")
        exprs = [(None, r) for r in roots]

    forms = []
    for node, expr in exprs:
        try:
            form = node if node is not None else from_sympy(expr)
            variants = _variants(expr, manual)
            alt = _alt(expr, manual)
        except NodeError as e:
            raise SolveError(f"form of {symbol}: {e}") from None
        forms.append({
            "alt": alt,
            "bounded_terms": terms_of(form),
            "form": form,
            "rational": None,
            "terms": terms_of(form),
            "variants": variants,
        })
    return forms


def _variants(expr: sympy.Expr, manual: dict) -> list:
    """Rewritings: the author's own first, then the rationalised root and the
    log1p/expm1 form where they apply."""
    found = [author_node(t) for t in manual.get("variants", [])]
    for candidate in (_rationalized(expr), _log1p_expm1(expr)):
        if candidate is not None and candidate != expr:
            node = from_sympy(candidate)
            if node not in found:
                found.append(node)
    return found


def _alt(expr: sympy.Expr, manual: dict) -> dict | None:
    """The fallback for inputs where the form itself is not finite (a quadratic's
    root at zero leading coefficient)."""
    if manual.get("alt") is not None:
        return author_node(manual["alt"])
    rationalized = _rationalized(expr)
    return from_sympy(rationalized) if rationalized is not None else None
