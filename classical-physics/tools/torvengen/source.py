"""Reading the model source (TOML) into checked records.

Every fault is a SourceError that names the file and the record, so an author can fix
the source without reading this code. Unknown keys are faults too: a misspelt key
would otherwise be silently lost.
"""

from __future__ import annotations

import ast
import keyword
import math
import re
import tomllib
from dataclasses import dataclass, field
from pathlib import Path

from .errors import SourceError, fail
from .formula import (CONSTANTS, FUNCTIONS, FormulaError, parse_comparison, parse_equation,
                      parse_expression, names_in)
from .units import DIMENSIONLESS, Unit, UnitError, parse_unit
from .display import default_display

KEY_RE = re.compile(r"[a-z][a-z0-9_]*\Z")
SYMBOL_RE = re.compile(r"[A-Za-z][A-Za-z0-9]*\Z")
SIGNS = ("positive", "nonnegative", "any")
TERM_LISTS = ("unsupported", "sign", "refine", "role_default_tags")


def slug(name: str) -> str:
    """'Energy and work' -> 'energy_and_work': a topic's family and file name."""
    return re.sub(r"[^a-z0-9]+", "_", name.lower()).strip("_")


# ---- Records ---------------------------------------------------------------------------

@dataclass
class Kind:
    name: str
    unit: str
    dims: tuple
    difference: bool


@dataclass
class Default:
    value: float
    unit: str
    assumption: str | None
    unless: list


@dataclass
class Symbol:
    name: str
    kind: str
    role: str
    sign: str
    desc: str
    display: str
    default: Default | None
    # The values the quantity can take beyond its sign: bounds in SI and
    # whole numbers (odd ones only for a closed pipe's harmonics).
    min: float | None = None
    max: float | None = None
    integer: bool = False
    odd: bool = False


@dataclass
class Example:
    question: str
    target: str | None
    given: dict          # symbol -> (number text, unit text)
    answer: dict         # symbol -> (number text, unit text)


@dataclass
class Relation:
    where: str
    key: str
    name: str
    topic: str
    equation: str
    lhs_tree: ast.AST
    rhs_tree: ast.AST
    symbols: list
    assumptions: list
    conditions: list
    requires: list
    excludes: list
    examples: list
    purpose: str
    manual_forms: dict
    example: Example
    explain: dict | None

    def symbol(self, name: str) -> Symbol | None:
        return next((s for s in self.symbols if s.name == name), None)


@dataclass
class ProcInput:
    symbol: str
    kind: str
    meaning: str
    required: bool


@dataclass
class ProcOutput:
    symbol: str
    kind: str
    meaning: str
    expr: ast.AST
    text: str


@dataclass
class Procedure:
    where: str
    key: str
    name: str
    topic: str
    method: str
    primary: str
    purpose: str
    inputs: list
    outputs: list
    conditions: list      # (text, left tree, op, right tree)
    equations: list       # (text, lhs tree, rhs tree)
    assumptions: list
    keywords: list
    templates: list
    questions: list
    example: Example
    explain: dict | None


@dataclass
class FormItem:
    where: str
    q: str
    key: str
    target: str | None
    inputs: dict          # name -> (number text, unit text, source)
    checks: list          # (q, inputs dict as above)


@dataclass
class Model:
    id: str
    display: str
    version: str
    distribution: str
    field: str
    summary: str
    topics: list                  # topic names in pack order
    kinds: dict = field(default_factory=dict)
    labels: dict = field(default_factory=dict)
    terms: dict = field(default_factory=dict)
    relations: list = field(default_factory=list)
    procedures: list = field(default_factory=list)
    forms: list = field(default_factory=list)


# ---- Field readers ---------------------------------------------------------------------

def shown(path: Path) -> str:
    """A source path as messages show it: from the repository top when it is inside."""
    try:
        return str(path.resolve().relative_to(Path(__file__).resolve().parents[3]))
    except ValueError:
        return str(path)


def load_toml(path: Path) -> dict:
    try:
        with path.open("rb") as f:
            return tomllib.load(f)
    except tomllib.TOMLDecodeError as e:
        raise SourceError(shown(path), f"not valid TOML: {e}") from None
    except OSError as e:
        raise SourceError(shown(path), f"cannot read: {e.strerror}") from None


def check_keys(table, where: str, required: tuple, optional: tuple = ()) -> None:
    if not isinstance(table, dict):
        fail(where, "expected a table")
    for key in required:
        if key not in table:
            fail(where, f"missing key '{key}'")
    unknown = [k for k in table if k not in required and k not in optional]
    if unknown:
        fail(where, f"unknown key '{unknown[0]}' (allowed: {', '.join(required + optional)})")


def text(table: dict, key: str, where: str, default: str | None = None, allow_empty=False) -> str:
    value = table.get(key, default)
    if not isinstance(value, str) or (not allow_empty and not value.strip()):
        fail(where, f"'{key}' must be a non-empty text")
    if value != value.strip():
        fail(where, f"'{key}' has white space at its ends")
    return value


def text_list(table: dict, key: str, where: str) -> list:
    value = table.get(key, [])
    if not isinstance(value, list) or not all(isinstance(v, str) and v.strip() for v in value):
        fail(where, f"'{key}' must be a list of non-empty texts")
    if len(set(value)) != len(value):
        fail(where, f"'{key}' lists a text twice")
    return value


def tag_list(table: dict, key: str, where: str) -> list:
    tags = text_list(table, key, where)
    for tag in tags:
        if not KEY_RE.match(tag):
            fail(where, f"tag '{tag}' in '{key}' must be lower case with underscores")
    return tags


def flag(table: dict, key: str, where: str, default: bool) -> bool:
    value = table.get(key, default)
    if not isinstance(value, bool):
        fail(where, f"'{key}' must be true or false")
    return value


def quantity_text(value, where: str) -> tuple[str, str]:
    """'18 km/h' -> ('18', 'km/h'); '0.5' -> ('0.5', ''). The number is kept as written."""
    if not isinstance(value, str):
        fail(where, f"a value is written as a text such as \"18 km/h\", got {value!r}")
    m = re.fullmatch(r"\s*(-?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)\s*(.*?)\s*", value)
    if not m:
        fail(where, f"'{value}' is not a number followed by a unit")
    return m.group(1), m.group(2)


def unit_of(unit_text: str, where: str) -> Unit:
    try:
        return parse_unit(unit_text)
    except UnitError as e:
        raise SourceError(where, f"unit '{unit_text}': {e}") from None


def formula(text_value: str, where: str, reader=parse_expression):
    try:
        return reader(text_value)
    except FormulaError as e:
        raise SourceError(where, str(e)) from None


# ---- Model and kinds -------------------------------------------------------------------

def read_model(path: Path) -> Model:
    data = load_toml(path)
    where = shown(path)
    check_keys(data, where, ("id", "display", "version", "distribution", "field", "summary", "topics"))
    topics = text_list(data, "topics", where)
    return Model(id=text(data, "id", where), display=text(data, "display", where),
                 version=text(data, "version", where), distribution=text(data, "distribution", where),
                 field=text(data, "field", where), summary=text(data, "summary", where), topics=topics)


def read_kinds(path: Path) -> dict:
    data = load_toml(path)
    check_keys(data, shown(path), ("kinds",))
    kinds = {}
    for name, entry in data["kinds"].items():
        where = f"{shown(path)}: kind '{name}'"
        if not KEY_RE.match(name):
            fail(where, "a kind name is lower case with underscores")
        check_keys(entry, where, ("unit",), ("difference",))
        unit_text = text(entry, "unit", where)
        unit = unit_of(unit_text, where)
        if unit.factor != 1.0 or unit.offset != 0.0:
            fail(where, f"'{unit_text}' is not a coherent SI unit (factor {unit.factor!r}, offset {unit.offset!r})")
        kinds[name] = Kind(name, unit_text, unit.dims, flag(entry, "difference", where, False))
    return kinds


# ---- Labels and reader rules -----------------------------------------------------------

def add_labels(model: Model, table, where: str) -> None:
    if not isinstance(table, dict):
        fail(where, "[labels] must be a table of phrase = [kind, role]")
    for phrase, value in table.items():
        here = f"{where}: label '{phrase}'"
        if phrase != phrase.strip().lower() or not phrase:
            fail(here, "a label phrase is lower case without white space at its ends")
        if not (isinstance(value, list) and len(value) == 2 and all(isinstance(v, str) for v in value)):
            fail(here, "a label is [kind, role]")
        kind, role = value
        if kind not in model.kinds:
            fail(here, f"unknown kind '{kind}'")
        if not KEY_RE.match(role):
            fail(here, f"role '{role}' must be lower case with underscores")
        if phrase in model.labels and model.labels[phrase][0] != (kind, role):
            fail(here, f"already defined as {list(model.labels[phrase][0])} in {model.labels[phrase][1]}")
        model.labels.setdefault(phrase, ((kind, role), where))


def add_terms(model: Model, table, where: str, base: bool) -> None:
    allowed = TERM_LISTS + ("context", "implied", "negative", "incidental", "unaffected") + (("kind_tags",) if base else ())
    check_keys(table, f"{where}: [terms]", (), allowed)
    terms = model.terms
    for key in TERM_LISTS:
        for phrase in text_list(table, key, f"{where}: [terms]"):
            if phrase != phrase.lower():
                fail(f"{where}: [terms] {key}", f"'{phrase}' must be lower case")
            if phrase in terms[key]:
                fail(f"{where}: [terms] {key}", f"'{phrase}' is listed twice")
            terms[key].append(phrase)
    for i, rule in enumerate(table.get("context", [])):
        here = f"{where}: [terms] context #{i + 1}"
        check_keys(rule, here, ("phrase", "tag"), ("unless",))
        phrase, tag = text(rule, "phrase", here), text(rule, "tag", here)
        if phrase != phrase.lower() or not KEY_RE.match(tag):
            fail(here, "phrase and tag are lower case, the tag with underscores")
        if any(r["phrase"] == phrase and r["tag"] == tag for r in terms["context"]):
            fail(here, f"the rule '{phrase}' -> '{tag}' is listed twice")
        entry = {"phrase": phrase, "tag": tag}
        if "unless" in rule:
            unless = text_list(rule, "unless", here)
            if any(p != p.lower() for p in unless):
                fail(here, "the phrases of 'unless' are lower case")
            entry["unless"] = unless
        terms["context"].append(entry)
    for i, entry in enumerate(table.get("implied", [])):
        here = f"{where}: [terms] implied #{i + 1}"
        check_keys(entry, here, ("phrase", "kind", "role", "value", "unit"), ("only", "travels"))
        kind = text(entry, "kind", here)
        if kind not in model.kinds:
            fail(here, f"unknown kind '{kind}'")
        value = entry["value"]
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            fail(here, "'value' must be a number")
        unit = unit_of(text(entry, "unit", here), here)
        if unit.dims != model.kinds[kind].dims:
            fail(here, f"unit '{entry['unit']}' is not a unit of {kind}")
        implied = {"kind": kind, "phrase": text(entry, "phrase", here),
                   "role": text(entry, "role", here), "unit": entry["unit"], "value": value}
        # The capabilities whose inputs alone take the value (all when absent).
        if "only" in entry:
            only = text_list(entry, "only", here)
            if not only:
                fail(here, "'only' names at least one capability")
            implied["only"] = only
        # A thing that travels ("sunlight"): it counts only as what moves.
        if "travels" in entry:
            if not isinstance(entry["travels"], bool):
                fail(here, "travels is true or false")
            if entry["travels"]:
                implied["travels"] = True
        terms["implied"].append(implied)
    for i, entry in enumerate(table.get("negative", [])):
        here = f"{where}: [terms] negative #{i + 1}"
        check_keys(entry, here, ("phrase", "kind", "role"), ("one_body", "sized"))
        kind, phrase = text(entry, "kind", here), text(entry, "phrase", here)
        role = text(entry, "role", here)
        one_body = entry.get("one_body", False)
        sized = entry.get("sized", False)
        if not isinstance(one_body, bool) or not isinstance(sized, bool):
            fail(here, "one_body and sized are true or false")
        if kind not in model.kinds:
            fail(here, f"unknown kind '{kind}'")
        if phrase != phrase.lower() or not KEY_RE.match(role):
            fail(here, "phrase and role are lower case, the role with underscores")
        rule = {"kind": kind, "phrase": phrase, "role": role}
        if one_body:
            rule["one_body"] = True
        if sized:
            rule["sized"] = True
        if rule in terms["negative"]:
            fail(here, "the rule is listed twice")
        terms["negative"].append(rule)
    for i, entry in enumerate(table.get("incidental", [])):
        here = f"{where}: [terms] incidental #{i + 1}"
        check_keys(entry, here, ("word", "kind", "tag"), ("next_only",))
        kind, word, tag = text(entry, "kind", here), text(entry, "word", here), text(entry, "tag", here)
        next_only = entry.get("next_only", False)
        if not isinstance(next_only, bool):
            fail(here, "next_only is true or false")
        if kind not in model.kinds:
            fail(here, f"unknown kind '{kind}'")
        if word != word.lower() or " " in word or not KEY_RE.match(tag):
            fail(here, "one lower-case word, and a tag with underscores")
        rule = {"kind": kind, "tag": tag, "word": word}
        if next_only:
            rule["next_only"] = True
        if rule in terms["incidental"]:
            fail(here, "the rule is listed twice")
        terms["incidental"].append(rule)
    for i, entry in enumerate(table.get("unaffected", [])):
        here = f"{where}: [terms] unaffected #{i + 1}"
        check_keys(entry, here, ("kind", "only"), ("at_most", "phrase", "unless"))
        kind = text(entry, "kind", here)
        if kind not in model.kinds:
            fail(here, f"unknown kind '{kind}'")
        if all(d == 0 for d in model.kinds[kind].dims):
            fail(here, "a bare number describes nothing: name a kind with a unit")
        only = text_list(entry, "only", here)
        if not only:
            fail(here, "'only' names at least one capability")
        rule = {"kind": kind, "only": only}
        # The largest value (in the kind's SI unit) that still changes nothing.
        if "at_most" in entry:
            most = entry["at_most"]
            if isinstance(most, bool) or not isinstance(most, (int, float)) or not most > 0:
                fail(here, "'at_most' must be a positive number")
            rule["at_most"] = most
        # Only where the question holds the phrase ("electric force": the force
        # stated or asked is the field's, not a tension or a net force).
        if "phrase" in entry:
            phrase = text(entry, "phrase", here)
            if phrase != phrase.lower():
                fail(here, "the phrase is lower case")
            rule["phrase"] = phrase
        # Never where the question holds one of these ("then", "removed": a later
        # stage, which the value may bound).
        if "unless" in entry:
            unless = text_list(entry, "unless", here)
            if any(p != p.lower() for p in unless):
                fail(here, "the phrases of 'unless' are lower case")
            rule["unless"] = unless
        if any(r["kind"] == kind and set(r["only"]) & set(only) for r in terms["unaffected"]):
            fail(here, "a capability is listed twice for this kind")
        terms["unaffected"].append(rule)
    if "kind_tags" in table:
        for kind, tag in table["kind_tags"].items():
            here = f"{where}: [terms] kind_tags '{kind}'"
            if kind not in model.kinds or not isinstance(tag, str) or not KEY_RE.match(tag):
                fail(here, "maps a known kind to a tag")
            if all(d == 0 for d in model.kinds[kind].dims):
                fail(here, "a dimensionless kind never sets a tag")
            terms["kind_tags"][kind] = tag


# ---- Capabilities ----------------------------------------------------------------------

def read_default(entry, where: str, kind: Kind) -> Default:
    check_keys(entry, where, ("value", "unit", "assumption"), ("unless",))
    value = entry["value"]
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        fail(where, "a default's 'value' must be a number")
    unit_text = text(entry, "unit", where)
    if unit_of(unit_text, where).dims != kind.dims:
        fail(where, f"default unit '{unit_text}' is not a unit of {kind.name}")
    return Default(float(value), unit_text, text(entry, "assumption", where), tag_list(entry, "unless", where))


def bound(entry, key: str, where: str) -> float | None:
    if key not in entry:
        return None
    value = entry[key]
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        fail(where, f"'{key}' must be a finite number (in SI)")
    return float(value)


def read_symbols(table, where: str, kinds: dict) -> list:
    if not isinstance(table, dict) or not table:
        fail(where, "[relation.symbols] must list the symbols")
    symbols = []
    for name, entry in table.items():
        here = f"{where}: symbol '{name}'"
        if not SYMBOL_RE.match(name) or name in CONSTANTS or name in FUNCTIONS or name == "e" \
                or keyword.iskeyword(name):
            fail(here, "a symbol name is letters and digits, starting with a letter, and not a constant, "
                       "a function or a Python word (write lam for a wavelength λ)")
        check_keys(entry, here, ("kind", "desc"), ("role", "sign", "default", "display", "min", "max",
                                                   "integer", "odd"))
        kind = text(entry, "kind", here)
        if kind not in kinds:
            fail(here, f"unknown kind '{kind}'")
        role = text(entry, "role", here, "plain")
        if not KEY_RE.match(role):
            fail(here, f"role '{role}' must be lower case with underscores")
        sign = text(entry, "sign", here, "any")
        if sign not in SIGNS:
            fail(here, f"sign must be one of {', '.join(SIGNS)}")
        default = read_default(entry["default"], f"{here} default", kinds[kind]) if "default" in entry else None
        display = text(entry, "display", here, default_display(name))
        low, high = bound(entry, "min", here), bound(entry, "max", here)
        if low is not None and high is not None and not low < high:
            fail(here, "'min' must be below 'max'")
        if (low is not None and low < 0 and sign != "any") or (high is not None and high <= 0 and sign != "any"):
            fail(here, "'min' and 'max' must agree with the sign rule")
        odd = flag(entry, "odd", here, False)
        integer = flag(entry, "integer", here, False) or odd
        if integer and kinds[kind].dims != DIMENSIONLESS:
            fail(here, "only a dimensionless quantity can be a whole number")
        symbols.append(Symbol(name, kind, role, sign, text(entry, "desc", here), display, default,
                              low, high, integer, odd))
    descs = [s.desc for s in symbols]
    pairs = [(s.kind, s.role) for s in symbols]
    for s in symbols:
        if descs.count(s.desc) > 1:
            fail(where, f"two symbols are described as '{s.desc}'")
        if pairs.count((s.kind, s.role)) > 1:
            fail(where, f"two symbols have kind '{s.kind}' and role '{s.role}': give them different roles")
    return symbols


def read_example(entry, where: str, names: list, with_target: bool) -> Example:
    check_keys(entry, where, ("given", "answer"), ("question", "target"))
    target = None
    if with_target:
        target = text(entry, "target", where)
        if target not in names:
            fail(where, f"target '{target}' is not a symbol")
    elif "target" in entry:
        fail(where, "a procedure's example has no target")
    given, answer = {}, {}
    for key, out in (("given", given), ("answer", answer)):
        table = entry[key]
        if not isinstance(table, dict) or not table:
            fail(where, f"'{key}' must be a table of symbol = \"number unit\"")
        for name, value in table.items():
            if name not in names:
                fail(where, f"'{key}' names '{name}', which is not a quantity here")
            out[name] = quantity_text(value, f"{where} {key} {name}")
    question = text(entry, "question", where, "", allow_empty=True)
    return Example(question, target, given, answer)


def read_explain(entry, where: str) -> dict:
    check_keys(entry, where, (), ("short", "standard"))
    return {k: text(entry, k, where) for k in ("short", "standard") if k in entry}


def read_manual_forms(table, where: str, names: list) -> dict:
    manual = {}
    for name, entry in (table or {}).items():
        here = f"{where}: forms of '{name}'"
        if name not in names:
            fail(here, "not a symbol of this relation")
        check_keys(entry, here, (), ("forms", "variants", "alt"))
        solving = {}
        if "forms" in entry:
            forms = text_list(entry, "forms", here)
            if not 1 <= len(forms) <= 2:
                fail(here, "give one or two forms")
            solving["forms"] = [formula(f, here) for f in forms]
        solving["variants"] = [formula(v, here) for v in text_list(entry, "variants", here)]
        solving["alt"] = formula(text(entry, "alt", here), here) if "alt" in entry else None
        manual[name] = solving
    return manual


def read_relation(entry, where: str, topic: str, kinds: dict) -> Relation:
    check_keys(entry, where, ("key", "name", "equation", "symbols", "assumptions", "example"),
               ("conditions", "requires", "excludes", "examples", "purpose", "forms", "explain"))
    key = text(entry, "key", where)
    if not KEY_RE.match(key):
        fail(where, f"key '{key}' must be lower case with underscores")
    where = f"{where} '{key}'"
    equation = text(entry, "equation", where)
    lhs, rhs = formula(equation, where, parse_equation)
    symbols = read_symbols(entry["symbols"], where, kinds)
    names = [s.name for s in symbols]
    used = names_in(lhs) + [n for n in names_in(rhs) if n not in names_in(lhs)]
    if sorted(used) != sorted(names):
        fail(where, f"the equation uses {sorted(used)} but the symbols are {sorted(names)}")
    if not isinstance(lhs, ast.Name) and len(names_in(lhs)) != 1:
        fail(where, "the left side must hold one symbol")
    return Relation(
        where=where, key=key, name=text(entry, "name", where), topic=topic, equation=equation,
        lhs_tree=lhs, rhs_tree=rhs, symbols=symbols,
        assumptions=text_list(entry, "assumptions", where),
        conditions=text_list(entry, "conditions", where),
        requires=tag_list(entry, "requires", where), excludes=tag_list(entry, "excludes", where),
        examples=text_list(entry, "examples", where),
        purpose=text(entry, "purpose", where, "", allow_empty=True),
        manual_forms=read_manual_forms(entry.get("forms"), where, names),
        example=read_example(entry["example"], f"{where} example", names, True),
        explain=read_explain(entry["explain"], f"{where} explain") if "explain" in entry else None)


def read_comparison(text_value: str, where: str):
    parsed = parse_comparison(text_value)
    if parsed is None:
        fail(where, f"'{text_value}' is not a comparison such as 'r1 > 0'")
    return (text_value,) + parsed


def read_procedure(entry, where: str, kinds: dict, topics: list) -> Procedure:
    check_keys(entry, where, ("key", "name", "topic", "method", "primary", "inputs", "outputs",
                              "equations", "example"),
               ("conditions", "assumptions", "keywords", "templates", "questions", "purpose", "explain"))
    key = text(entry, "key", where)
    where = f"{where} '{key}'"
    topic = text(entry, "topic", where)
    if topic not in topics:
        fail(where, f"topic '{topic}' is not a topic of model.toml")
    inputs, outputs = [], []
    for i, item in enumerate(entry["inputs"]):
        here = f"{where} input #{i + 1}"
        check_keys(item, here, ("symbol", "kind", "meaning"), ("required",))
        if item["kind"] not in kinds:
            fail(here, f"unknown kind '{item['kind']}'")
        inputs.append(ProcInput(text(item, "symbol", here), item["kind"], text(item, "meaning", here),
                                flag(item, "required", here, True)))
    for i, item in enumerate(entry["outputs"]):
        here = f"{where} output #{i + 1}"
        check_keys(item, here, ("symbol", "kind", "meaning", "expr"))
        if item["kind"] not in kinds:
            fail(here, f"unknown kind '{item['kind']}'")
        outputs.append(ProcOutput(text(item, "symbol", here), item["kind"], text(item, "meaning", here),
                                  formula(text(item, "expr", here), here), item["expr"]))
    names = [i.symbol for i in inputs] + [o.symbol for o in outputs]
    if len(set(names)) != len(names):
        fail(where, "a symbol names two inputs or outputs")
    primary = text(entry, "primary", where)
    if primary not in [o.symbol for o in outputs]:
        fail(where, f"primary '{primary}' is not an output")
    equations = []
    for eq in text_list(entry, "equations", where):
        lhs, rhs = formula(eq, where, parse_equation)
        equations.append((eq, lhs, rhs))
    conditions = [read_comparison(c, where) for c in text_list(entry, "conditions", where)]
    return Procedure(
        where=where, key=key, name=text(entry, "name", where), topic=topic,
        method=text(entry, "method", where), primary=primary,
        purpose=text(entry, "purpose", where, "", allow_empty=True),
        inputs=inputs, outputs=outputs, conditions=conditions, equations=equations,
        assumptions=text_list(entry, "assumptions", where), keywords=text_list(entry, "keywords", where),
        templates=text_list(entry, "templates", where), questions=text_list(entry, "questions", where),
        example=read_example(entry["example"], f"{where} example", names, False),
        explain=read_explain(entry["explain"], f"{where} explain") if "explain" in entry else None)


def read_form(entry, where: str) -> FormItem:
    check_keys(entry, where, ("q", "key", "inputs"), ("target", "implied", "checks"))
    q = text(entry, "q", where)
    where = f"{where} \"{q[:50]}\""

    def values(table, source, here):
        if not isinstance(table, dict):
            fail(here, "values are a table of name = \"number unit\"")
        return {name: quantity_text(v, f"{here} {name}") + (source,) for name, v in table.items()}

    inputs = values(entry["inputs"], "given", where)
    inputs.update(values(entry.get("implied", {}), "implied", where))
    checks = []
    for i, check in enumerate(entry.get("checks", [])):
        here = f"{where} check #{i + 1}"
        check_keys(check, here, ("q", "inputs"))
        changed = values(check["inputs"], "given", here)
        unknown = [n for n in changed if n not in inputs]
        if unknown:
            fail(here, f"'{unknown[0]}' is not an input of the question")
        checks.append((text(check, "q", here), {**inputs, **{n: v[:2] + (inputs[n][2],) for n, v in changed.items()}}))
    return FormItem(where, q, text(entry, "key", where), entry.get("target"), inputs, checks)


# ---- The whole source ------------------------------------------------------------------

def read_source(root: Path) -> Model:
    model = read_model(root / "model.toml")
    model.kinds = read_kinds(root / "kinds.toml")
    model.terms = {k: [] for k in TERM_LISTS + ("context", "implied", "negative", "incidental", "unaffected")}
    model.terms["kind_tags"] = {}

    terms = load_toml(root / "terms.toml")
    check_keys(terms, shown(root / "terms.toml"), ("terms",))
    add_terms(model, terms["terms"], shown(root / "terms.toml"), base=True)
    labels = load_toml(root / "labels.toml")
    check_keys(labels, shown(root / "labels.toml"), ("labels",))
    add_labels(model, labels["labels"], shown(root / "labels.toml"))

    topic_dir = root / "topics"
    known_files = {slug(t) + ".toml" for t in model.topics}
    for path in sorted(topic_dir.glob("*.toml")):
        if path.name not in known_files:
            fail(shown(path), "no topic of model.toml has this file name (the file is the topic's name in "
                            "lower case with underscores, e.g. energy_and_work.toml)")
    for topic in model.topics:
        path = topic_dir / (slug(topic) + ".toml")
        if not path.exists():
            continue
        data = load_toml(path)
        where = shown(path)
        check_keys(data, where, ("topic",), ("labels", "terms", "relation", "forms"))
        if data["topic"] != topic:
            fail(where, f"topic is '{data['topic']}' but the file belongs to '{topic}'")
        add_labels(model, data.get("labels", {}), where)
        add_terms(model, data.get("terms", {}), where, base=False)
        for i, entry in enumerate(data.get("relation", [])):
            model.relations.append(read_relation(entry, f"{where}: relation #{i + 1}", topic, model.kinds))
        for i, entry in enumerate(data.get("forms", [])):
            model.forms.append(read_form(entry, f"{where}: forms #{i + 1}"))

    path = root / "procedures.toml"
    data = load_toml(path)
    check_keys(data, shown(path), ("procedure",), ("forms",))
    for i, entry in enumerate(data["procedure"]):
        model.procedures.append(read_procedure(entry, f"{shown(path)}: procedure #{i + 1}", model.kinds,
                                               model.topics))
    for i, entry in enumerate(data.get("forms", [])):
        model.forms.append(read_form(entry, f"{shown(path)}: forms #{i + 1}"))
    return model
