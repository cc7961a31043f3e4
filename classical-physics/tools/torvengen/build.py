"""From checked source records to the three documents: the model pack (read by the
engine), the display data (read by the window) and the catalogue."""

from __future__ import annotations

import ast
import re

from .checks import (admitted_values, close, fill_template, outside_stated_values, passes_sign, relative_residual,
                     rewritings_agree, significant_match, template_names,
                     ROUND_TRIP_TOLERANCE)
from .display import MathWriter, OPERATORS, PieceWriter, default_display, merge_pieces
from .errors import SourceError, fail
from .formula import author_node, names_in, parse_comparison
from .nodes import NodeError, dimensions, evaluate, real_value
from .solving import SolveError, residual_terms, solved_forms, sympy_symbols
from .source import Model, Procedure, Relation, slug, unit_of
from .units import DIMENSIONLESS, UnitError, dims_text, parse_unit, same_dims_ignoring_angle


def stated_quantities(question: str) -> list:
    """(SI value, dimension) of every number the question writes, read with the unit
    word after it when there is one."""
    words = [w.rstrip(".,;:?!") for w in question.split()]
    found = []
    for i, word in enumerate(words):
        try:
            number = float(word)
        except ValueError:
            continue
        found.append((number, DIMENSIONLESS))
        if i + 1 < len(words):
            try:
                unit = parse_unit(words[i + 1])
            except UnitError:
                continue
            found.append((number * unit.factor + unit.offset, unit.dims))
    return found


def check_example_texts(example, kinds_of: dict, kinds: dict, where: str) -> None:
    """The page shows the example's values: none negative, and the question (when
    there is one) states each of them, in any unit of its kind ("100 uF" for C given
    as 0.0001 F)."""
    stated = stated_quantities(example.question) if example.question else []
    for name, (number, unit) in example.given.items():
        if number.startswith("-"):
            fail(where, f"the value of '{name}' is negative; choose an example with non-negative values")
        if not example.question:
            continue
        kind = kinds[kinds_of[name]]
        value = si_value(number, unit, kind, where)
        if kind.difference:
            value = float(number) * unit_of(unit or kind.unit, where).factor
        if not any(d == kind.dims and close(v, value, 1e-9) for v, d in stated):
            fail(where, f"the question does not state {name} = {number} {unit}".rstrip())


def asked_label(question: str, labels: dict):
    """The (kind, role) of the longest label phrase in the question's last sentence,
    roughly as the question reader names the asked quantity; None when no label or two
    equally long ones with different meanings are found."""
    sentences = [x for x in re.split(r"(?<=[.!?])\s+", question.strip()) if x]
    words = re.findall(r"[a-z0-9]+", sentences[-1].lower().replace("'", "")) if sentences else []
    best, best_len, conflict = None, 0, False
    for phrase, (meaning, _) in sorted(labels.items()):
        target = re.findall(r"[a-z0-9]+", phrase.replace("'", ""))
        n = len(target)
        if n < best_len or not any(words[i:i + n] == target for i in range(len(words) - n + 1)):
            continue
        if n > best_len:
            best, best_len, conflict = meaning, n, False
        elif meaning != best:
            conflict = True
    return None if conflict else best


def check_question_asks(question: str, target, labels: dict, where: str) -> None:
    """A worked-example question names its target with a label, or no reader finds it."""
    meaning = asked_label(question, labels)
    if meaning is None or meaning[0] != target.kind or meaning[1] not in ("plain", target.role):
        fail(where, f"the question does not ask for '{target.name}' with a label of kind '{target.kind}' "
                    f"and role '{target.role}' (or 'plain') in its last sentence")


def si_value(number: str, unit_text: str, kind, where: str) -> float:
    """A written value in SI; an empty unit means the kind's own SI unit."""
    unit = unit_of(unit_text or kind.unit, where)
    if unit.dims != kind.dims:
        fail(where, f"'{number} {unit_text}' is not a {kind.name.replace('_', ' ')} "
                    f"(its unit must be like {kind.unit})")
    return float(number) * unit.factor + (0.0 if kind.difference else unit.offset)


def default_si(default, kind, where: str) -> float:
    # The program always adds a default's offset, whatever the kind.
    unit = unit_of(default.unit, where)
    return default.value * unit.factor + unit.offset


def sorted_object(items: dict) -> dict:
    return {k: items[k] for k in sorted(items)}


# ---- Relations -------------------------------------------------------------------------

class RelationBuilder:
    def __init__(self, rel: Relation, model: Model):
        self.rel = rel
        self.model = model
        self.kinds = model.kinds
        self.dims = {s.name: self.kinds[s.kind].dims for s in rel.symbols}
        self.residual = residual_terms(rel.lhs_tree, rel.rhs_tree)
        self.forms = {}

    def fail(self, message: str):
        fail(self.rel.where, message)

    def check_dimensions(self) -> None:
        try:
            dims = [dimensions(t, self.dims) for t in self.residual]
        except NodeError as e:
            self.fail(f"dimensions: {e}")
        for d in dims[1:]:
            if not same_dims_ignoring_angle(d, dims[0]):
                self.fail(f"the two sides differ in dimension: {dims_text(dims[0])} against {dims_text(d)}")

    def solve(self) -> None:
        signs = {s.name: s.sign for s in self.rel.symbols}
        symbols = sympy_symbols(signs)
        for s in self.rel.symbols:
            try:
                forms = solved_forms(s.name, self.rel.lhs_tree, self.rel.rhs_tree, symbols,
                                     self.rel.manual_forms.get(s.name))
            except SolveError as e:
                self.fail(str(e))
            manual = self.rel.manual_forms.get(s.name, {})
            if len(forms) > 1 and (manual.get("variants") or manual.get("alt")):
                self.fail(f"hand-written variants or alt of '{s.name}' need exactly one form")
            for form in forms:
                for node in [form["form"]] + form["variants"] + ([form["alt"]] if form["alt"] else []):
                    try:
                        d = dimensions(node, self.dims)
                    except NodeError as e:
                        self.fail(f"a form of '{s.name}': {e}")
                    if not same_dims_ignoring_angle(d, self.dims[s.name]):
                        self.fail(f"a form of '{s.name}' has dimension {dims_text(d)}, "
                                  f"not that of {s.kind}")
            self.forms[s.name] = forms

    def fill_defaults(self, known: dict, target: str, where: str, missing: str) -> None:
        """Gives each symbol but the target that `known` lacks its default in SI; one
        without a default fails with `missing`, where {name} stands for its name."""
        for s in self.rel.symbols:
            if s.name not in known and s.name != target:
                if s.default is None:
                    fail(where, missing.format(name=s.name))
                known[s.name] = default_si(s.default, self.kinds[s.kind], where)

    def solve_numeric(self, target: str, known: dict) -> list:
        sign = self.rel.symbol(target).sign
        return admitted_values(self.forms[target], self.residual, sign, known, target)

    def example_values(self) -> tuple[dict, float]:
        """The worked example in SI, with its computed target."""
        ex, rel = self.rel.example, self.rel
        where = f"{rel.where} example"
        check_example_texts(ex, {s.name: s.kind for s in rel.symbols}, self.kinds, where)
        if ex.question:
            check_question_asks(ex.question, rel.symbol(ex.target), self.model.labels, where)
        if ex.target in ex.given:
            fail(where, f"the target '{ex.target}' is also given")
        known = {}
        for name, (number, unit) in ex.given.items():
            known[name] = si_value(number, unit, self.kinds[rel.symbol(name).kind], f"{where} {name}")
        self.fill_defaults(known, ex.target, where, "no value given for '{name}'")
        values = self.solve_numeric(ex.target, known)
        if len(values) != 1:
            fail(where, f"computing '{ex.target}' admits {len(values)} values {values} instead of one")
        value = values[0]
        if list(ex.answer) != [ex.target]:
            fail(where, f"'answer' must give the target '{ex.target}' only")
        number, unit = ex.answer[ex.target]
        expected_si = si_value(number, unit, self.kinds[rel.symbol(ex.target).kind], f"{where} answer")
        written_scale = expected_si / float(number) if float(number) else 1.0
        if not significant_match(value / written_scale, number):
            fail(where, f"'{ex.target}' computes to {value!r} SI ({value / written_scale!r} {unit}), "
                        f"not the {number} {unit} worked by hand")
        return known, value

    def round_trip(self, full: dict) -> None:
        """Every symbol computed back from the others gives its own value."""
        for s in self.rel.symbols:
            if not passes_sign(full[s.name], s.sign):
                self.fail(f"in the worked example '{s.name}' = {full[s.name]!r} breaks its sign rule '{s.sign}'")
            problem = outside_stated_values(full[s.name], s)
            if problem:
                self.fail(f"in the worked example '{s.name}' = {full[s.name]!r} {problem}")
            others = {k: v for k, v in full.items() if k != s.name}
            values = self.solve_numeric(s.name, others)
            if len(values) != 1 or not close(values[0], full[s.name], ROUND_TRIP_TOLERANCE):
                self.fail(f"'{s.name}' computed from the worked example's other values gives {values}, "
                          f"not {full[s.name]!r} (give its forms by hand, or a better example)")
            for form in self.forms[s.name]:
                problem = rewritings_agree(form, others)
                if problem:
                    self.fail(f"a rewriting of '{s.name}' is not equivalent: {problem}")
        r = relative_residual(self.residual, full)
        if r is None or r > 1e-12:
            self.fail(f"the worked example does not satisfy the equation (residual {r})")

    def pack(self) -> dict:
        rel = self.rel
        symbols = {}
        for s in rel.symbols:
            default = None
            if s.default:
                default = {"assumption": s.default.assumption, "unit": s.default.unit,
                           "unless": s.default.unless, "value": s.default.value}
            symbols[s.name] = {"default": default, "desc": s.desc, "kind": s.kind,
                               "role": s.role, "sign": s.sign}
            # Only where the source states them, so other symbols keep their bytes.
            if s.min is not None:
                symbols[s.name]["min"] = s.min
            if s.max is not None:
                symbols[s.name]["max"] = s.max
            if s.integer:
                symbols[s.name]["integer"] = True
            if s.odd:
                symbols[s.name]["odd"] = True
        lhs = rel.lhs_tree.id if isinstance(rel.lhs_tree, ast.Name) else names_in(rel.lhs_tree)[0]
        return {
            "key": rel.key, "name": rel.name, "equation": rel.equation, "lhs": lhs,
            "order": [s.name for s in rel.symbols], "symbols": symbols,
            "forms": {s.name: self.forms[s.name] for s in rel.symbols},
            "residual_terms": self.residual, "residual_bounded": self.residual,
            "assumptions": rel.assumptions, "requires": rel.requires, "excludes": rel.excludes,
            "dimensions_consistent": True, "family": slug(rel.topic), "examples": rel.examples,
        }

    def display(self, known: dict, value: float) -> tuple[dict, dict | None]:
        rel, ex = self.rel, self.rel.example
        displays = {s.name: s.display for s in rel.symbols}
        lhs = self.pack()["lhs"]
        lhs_symbol = rel.symbol(lhs)
        conditions = rel.assumptions + rel.conditions
        cap = {
            "name": rel.name, "kind": "formula", "purpose": rel.purpose,
            "eq": merge_pieces(PieceWriter(displays).equation(rel.lhs_tree, rel.rhs_tree)),
            "math": MathWriter(displays).equation(rel.lhs_tree, rel.rhs_tree),
            "conditions": conditions,
        }
        cond_math = condition_trees(conditions, displays)
        if any(t is not None for t in cond_math):
            cap["cond_math"] = cond_math
        cap.update({
            "outputs": [{"symbol": lhs, "meaning": lhs_symbol.desc, "unit": self.kinds[lhs_symbol.kind].unit}],
            "question": ex.question, "target": ex.target,
            "example": {name: [number, unit] for name, (number, unit) in ex.given.items()},
        })
        inputs = {name: (_typed_number(number), unit) for name, (number, unit) in ex.given.items()}
        outputs = {ex.target: (value, self.kinds[rel.symbol(ex.target).kind].unit)}
        blank = {s.name: (s.default.value, s.default.unit) for s in rel.symbols
                 if s.default is not None and s.name not in inputs and s.name != ex.target}
        explain = check_explain(rel.explain, inputs, outputs, f"{rel.where} explain", blank)
        if explain is not None:
            check_explain_names_target(explain, rel.symbols, f"{rel.where} explain")
        return cap, explain


def _typed_number(text: str):
    try:
        return int(text)
    except ValueError:
        return float(text)


def condition_trees(conditions: list, displays: dict) -> list:
    """A display-math tree for each condition that is a comparison of the capability's
    quantities, None for conditions in words."""
    trees = []
    for text in conditions:
        parsed = parse_comparison(text)
        if parsed and all(n in displays for n in names_in(parsed[0]) + names_in(parsed[2])):
            left, op, right = parsed
            trees.append(MathWriter(displays).equation(left, right, OPERATORS[op]))
        else:
            trees.append(None)
    return trees


def check_explain(explain: dict | None, inputs: dict, outputs: dict, where: str,
                  blank: dict | None = None) -> dict | None:
    """Each template must fill for the worked example. `blank` holds the constants with
    a default that the example leaves out: the full text may name them (so that it can
    name one when it is the value computed), in which case it must fill once they are
    typed in, and the short text must fill without them."""
    if explain is None:
        return None
    blank = blank or {}
    for key, template in explain.items():
        if re.search(r"\{(?:in|out|val):(\w+)\}\s*\{unit:\1\}", template):
            fail(where, f"{key} writes a unit twice: a value placeholder already carries its unit")
        typed = {**inputs, **blank} if key == "standard" else inputs
        for kind, name in template_names(template):
            pool = {"in": typed, "out": outputs}.get(kind, {**typed, **outputs})
            if name not in pool:
                fail(where, f"{key}: {{{kind}:{name}}} names no {'given input' if kind == 'in' else 'value'} "
                            f"of the worked example")
        if fill_template(template, typed, outputs) is None:
            fail(where, f"{key} does not fill for the worked example")
    if blank and fill_template(explain.get("standard") or "", inputs, outputs) is None \
            and not explain.get("short"):
        fail(where, "the standard text needs a constant the worked example leaves out, and there is no short text")
    return {"short": explain.get("short"), "standard": explain.get("standard")}


def explanation_shown(explain: dict, inputs: set, outputs: set) -> str | None:
    """The template the window shows when the named quantities are typed in or computed:
    the standard text when it fills, else the short one."""
    for key in ("standard", "short"):
        template = explain.get(key)
        if not template:
            continue
        if all((kind == "in" and name in inputs) or (kind == "out" and name in outputs)
               or (kind in ("val", "unit") and (name in inputs or name in outputs))
               for kind, name in template_names(template)):
            return template
    return None


def check_explain_names_target(explain: dict, symbols: list, where: str) -> None:
    """Whichever quantity is computed, with the constants left at their defaults or typed
    in, the text shown must give the computed value, not only the values typed in."""
    names = [s.name for s in symbols]
    constants = [s.name for s in symbols if s.default is not None]
    for target in names:
        for typed_constants in (False, True):
            if target in constants and not typed_constants:
                continue
            inputs = {n for n in names if n != target and (typed_constants or n not in constants)}
            shown = explanation_shown(explain, inputs, {target})
            if shown is None:
                fail(where, f"no text fills when {target} is computed")
            if not any(kind in ("out", "val") and name == target for kind, name in template_names(shown)):
                fail(where, f"when {target} is computed the text shown does not give its value: {shown}")


# ---- Procedures ------------------------------------------------------------------------

class ProcedureBuilder:
    def __init__(self, proc: Procedure, model: Model):
        self.proc = proc
        self.kinds = model.kinds
        self.dims = {i.symbol: self.kinds[i.kind].dims for i in proc.inputs}
        self.dims.update({o.symbol: self.kinds[o.kind].dims for o in proc.outputs})

    def fail(self, message: str):
        fail(self.proc.where, message)

    def check(self) -> tuple[dict, dict]:
        proc = self.proc
        inputs = {i.symbol for i in proc.inputs}
        for o in proc.outputs:
            if not set(names_in(o.expr)) <= inputs:
                self.fail(f"output '{o.symbol}' uses a name that is not an input")
            self._same_dims(author_node(o.expr), o.symbol, f"output '{o.symbol}'")
        for text, lhs, rhs in proc.equations:
            if not set(names_in(lhs) + names_in(rhs)) <= set(self.dims):
                self.fail(f"equation '{text}' uses a name that is neither input nor output")
            self._consistent([author_node(lhs), author_node(rhs)], f"equation '{text}'")
        for text, left, _, right in proc.conditions:
            if not set(names_in(left) + names_in(right)) <= inputs:
                self.fail(f"condition '{text}' uses a name that is not an input")
            # Zero compares with a quantity of any dimension.
            sides = [author_node(left)] + ([] if _is_zero(right) else [author_node(right)])
            self._consistent(sides, f"condition '{text}'")
        known = {}
        where = f"{proc.where} example"
        check_example_texts(proc.example, {i.symbol: i.kind for i in proc.inputs}, self.kinds, where)
        for i in proc.inputs:
            if i.symbol in proc.example.given:
                number, unit = proc.example.given[i.symbol]
                known[i.symbol] = si_value(number, unit, self.kinds[i.kind], f"{where} {i.symbol}")
            elif i.required:
                fail(where, f"the required input '{i.symbol}' is not given")
        for name in proc.example.given:
            if name not in inputs:
                fail(where, f"'{name}' is not an input")
        for text, left, op, right in proc.conditions:
            diff = evaluate(author_node(left), known) - evaluate(author_node(right), known)
            if not _holds(diff.real, op):
                fail(where, f"the condition {text} does not hold")
        outputs = {}
        for o in proc.outputs:
            v = real_value(evaluate(author_node(o.expr), known))
            if v is None:
                fail(where, f"output '{o.symbol}' has no real value")
            outputs[o.symbol] = v
        values = {**known, **outputs}
        for text, lhs, rhs in proc.equations:
            a, b = evaluate(author_node(lhs), values), evaluate(author_node(rhs), values)
            if abs(a - b) / max(abs(a) + abs(b), 1.0) > 1e-9:
                fail(where, f"the outputs do not satisfy '{text}'")
        if set(proc.example.answer) != set(outputs):
            fail(where, "'answer' must give every output")
        for name, (number, unit) in proc.example.answer.items():
            kind = self.kinds[next(o.kind for o in proc.outputs if o.symbol == name)]
            scale = si_value("1", unit, kind, where)
            if not significant_match(outputs[name] / scale, number):
                fail(where, f"'{name}' computes to {outputs[name]!r} SI, not the {number} {unit} worked by hand")
        return known, outputs

    def _same_dims(self, node, symbol, what):
        try:
            d = dimensions(node, self.dims)
        except NodeError as e:
            self.fail(f"{what}: {e}")
        if not same_dims_ignoring_angle(d, self.dims[symbol]):
            self.fail(f"{what} has dimension {dims_text(d)}, not that of its kind")

    def _consistent(self, nodes, what):
        try:
            dims = [dimensions(n, self.dims) for n in nodes]
        except NodeError as e:
            self.fail(f"{what}: {e}")
        if len(dims) > 1 and not same_dims_ignoring_angle(dims[0], dims[1]):
            self.fail(f"{what} compares quantities of different dimensions")

    def structured_example(self) -> str:
        args = ", ".join(f"{name}='{number} {unit}'" if unit else f"{name}='{number}'"
                         for name, (number, unit) in self.proc.example.given.items())
        return f"solve('{self.proc.key}', {args})"

    def pack(self) -> dict:
        proc = self.proc
        return {
            "inputs": [{"symbol": i.symbol, "kind": i.kind, "meaning": i.meaning, "required": i.required,
                        "type": "number"} for i in proc.inputs],
            "outputs": [{"expr": author_node(o.expr), "symbol": o.symbol, "kind": o.kind, "meaning": o.meaning}
                        for o in proc.outputs],
            "conditions": [{"text": text, "diff": _difference(left, right), "op": op}
                           for text, left, op, right in proc.conditions],
            "equations": [{"lhs": author_node(lhs), "rhs": author_node(rhs)} for _, lhs, rhs in proc.equations],
            "key": proc.key, "name": proc.name, "method": proc.method, "primary": proc.primary,
            "assumptions": proc.assumptions, "structured_example": self.structured_example(),
            "native": False, "topic": slug(proc.topic), "keywords": proc.keywords,
            "templates": proc.templates, "questions": proc.questions,
        }

    def display(self, outputs: dict) -> tuple[dict, dict | None]:
        proc = self.proc
        displays = {n: default_display(n) for n in self.dims}
        maths, pieces = MathWriter(displays), PieceWriter(displays)
        math_items, eq = [], []
        for i, o in enumerate(proc.outputs):
            lhs = ast.Name(id=o.symbol)
            if i:
                math_items.append(["s", 1.0])
                eq.append(("; ", 0))
            math_items += maths.equation(lhs, o.expr)[1]
            eq += pieces.equation(lhs, o.expr)
        conditions = [c[0] for c in proc.conditions]
        cap = {"name": proc.name, "kind": "procedure", "purpose": proc.purpose,
               "eq": merge_pieces(eq), "math": ["g", math_items], "conditions": conditions}
        cond_math = condition_trees(conditions, displays)
        if any(t is not None for t in cond_math):
            cap["cond_math"] = cond_math
        cap.update({
            "outputs": [{"symbol": o.symbol, "meaning": o.meaning, "unit": self.kinds[o.kind].unit}
                        for o in proc.outputs],
            "question": proc.example.question,
            "example": {name: [number, unit] for name, (number, unit) in proc.example.given.items()},
        })
        inputs = {name: (_typed_number(number), unit) for name, (number, unit) in proc.example.given.items()}
        outs = {o.symbol: (outputs[o.symbol], self.kinds[o.kind].unit) for o in proc.outputs}
        return cap, check_explain(proc.explain, inputs, outs, f"{proc.where} explain")


def _is_zero(tree) -> bool:
    return isinstance(tree, ast.Constant) and tree.value == 0


def _difference(left, right) -> dict:
    if _is_zero(right):
        return author_node(left)
    return author_node(ast.BinOp(left=left, op=ast.Sub(), right=right))


def _holds(v: float, op: str) -> bool:
    return {">": v > 0, "<": v < 0, ">=": v >= 0, "<=": v <= 0, "!=": abs(v) > 1e-12}[op]
