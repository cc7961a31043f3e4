"""The whole model: every capability built and checked, the cross-references checked,
and the three documents written as deterministic JSON text."""

from __future__ import annotations

import json

from .build import ProcedureBuilder, RelationBuilder, si_value, sorted_object
from .checks import states_value
from .errors import fail
from .source import FormItem, Model

PACK_FILE = "classical_physics.pack.json"
DISPLAY_FILE = "classical_physics.display.json"
CATALOGUE_FILE = "catalogue.json"


def check_unique(model: Model) -> None:
    seen_keys, seen_names = {}, {}
    for cap in model.relations + model.procedures:
        if cap.key in seen_keys:
            fail(cap.where, f"the key '{cap.key}' is also used in {seen_keys[cap.key]}")
        if cap.name in seen_names:
            fail(cap.where, f"the title '{cap.name}' is also used in {seen_names[cap.name]}")
        seen_keys[cap.key] = cap.where
        seen_names[cap.name] = cap.where


def check_tags(model: Model) -> None:
    """Every tag a capability tests can be set by some reader rule."""
    settable = {r["tag"] for r in model.terms["context"]} | set(model.terms["kind_tags"].values())
    for tag in model.terms["role_default_tags"]:
        if tag not in settable:
            fail("terms role_default_tags", f"no context rule or kind tag sets '{tag}'")
    for rule in model.terms["incidental"]:
        if rule["tag"] not in settable:
            fail("terms incidental", f"no context rule or kind tag sets '{rule['tag']}'")
    for rel in model.relations:
        tags = rel.requires + rel.excludes + [t for s in rel.symbols if s.default for t in s.default.unless]
        for tag in tags:
            if tag not in settable:
                fail(rel.where, f"no context rule or kind tag sets the situation '{tag}'")


def check_negative(model: Model) -> None:
    """A sign rule names a quantity some formula has."""
    pairs = {(s.kind, s.role) for r in model.relations for s in r.symbols}
    for rule in model.terms["negative"]:
        if (rule["kind"], rule["role"]) not in pairs:
            fail("terms negative", f"no formula has a {rule['kind']} of role '{rule['role']}'")


def check_implied(model: Model) -> None:
    """An implied value kept to some capabilities names formulas with such an input."""
    relations = {r.key: r for r in model.relations}
    for rule in model.terms["implied"]:
        for key in rule.get("only", []):
            rel = relations.get(key)
            if rel is None or not any(s.kind == rule["kind"] and s.role == rule["role"] for s in rel.symbols):
                fail(f"terms implied '{rule['phrase']}'",
                     f"'{key}' is no formula with a {rule['kind']} of role '{rule['role']}'")


def check_unaffected(model: Model) -> None:
    """A value passed over as changing nothing is of a dimension no input of its formulas has."""
    relations = {r.key: r for r in model.relations}
    for rule in model.terms["unaffected"]:
        dims = model.kinds[rule["kind"]].dims
        for key in rule["only"]:
            rel = relations.get(key)
            if rel is None:
                fail(f"terms unaffected '{rule['kind']}'", f"'{key}' is no formula")
            if any(model.kinds[s.kind].dims == dims for s in rel.symbols):
                fail(f"terms unaffected '{rule['kind']}'",
                     f"'{key}' has a quantity of the dimension of {rule['kind']}")


def check_labels(model: Model) -> None:
    """A label names a quantity some formula has."""
    pairs = {(s.kind, s.role) for r in model.relations for s in r.symbols}
    kinds = {k for k, _ in pairs}
    for phrase, ((kind, role), where) in model.labels.items():
        if (role == "plain" and kind not in kinds) or (role != "plain" and (kind, role) not in pairs):
            fail(f"{where}: label '{phrase}'", f"no formula has a quantity of kind '{kind}' and role '{role}'")


def form_item(item: FormItem, model: Model, relations: dict, procedures: dict) -> dict:
    """One documented question, checked: its capability computes from what it states."""
    where = item.where
    if item.key in relations:
        builder = relations[item.key]
        rel = builder.rel
        if item.target is None or rel.symbol(item.target) is None:
            fail(where, "a question about a formula names its target symbol")

        def stated(inputs, here):
            out, known = {}, {}
            for name, (number, unit, source) in inputs.items():
                symbol = rel.symbol(name)
                if symbol is None or name == item.target:
                    fail(here, f"'{name}' is not an input of {rel.key}")
                kind = model.kinds[symbol.kind]
                known[name] = si_value(number, unit, kind, f"{here} {name}")
                out[name] = {"si": known[name], "source": source, "unit": kind.unit}
            builder.fill_defaults(known, item.target, here, "states no value for '{name}'")
            found = builder.solve_numeric(item.target, known)
            if len(found) != 1:
                fail(here, f"'{item.target}' computes to {len(found)} values {found}")
            return sorted_object(out)
    elif item.key in procedures:
        proc = procedures[item.key].proc
        if item.target is not None and item.target not in [o.symbol for o in proc.outputs]:
            fail(where, f"target '{item.target}' is not an output of {proc.key}")

        def stated(inputs, here):
            out = {}
            for name, (number, unit, _) in inputs.items():
                inp = next((i for i in proc.inputs if i.symbol == name), None)
                if inp is None:
                    fail(here, f"'{name}' is not an input of {proc.key}")
                si_value(number, unit, model.kinds[inp.kind], f"{here} {name}")
                out[name] = f"{number} {unit}" if unit else number
            return sorted_object(out)
    else:
        fail(where, f"no capability has the key '{item.key}'")

    for q, inputs in [(item.q, item.inputs)] + item.checks:
        numbers = [number.lstrip("-") for number, _, source in inputs.values() if source == "given"]
        words = [w.rstrip(".,;:?!") for w in q.split()]
        for number in numbers:
            if words.count(number) > 1:
                fail(where, f"\"{q}\" writes {number} twice, so the reader cannot tell where the value "
                            f"stands; choose distinct numbers")
        for name, (number, unit, source) in inputs.items():
            # A negative value may be written as its size ("decelerates at 4 m/s^2").
            if source == "given" and not states_value(q, number.lstrip("-"), unit):
                fail(where, f"\"{q}\" does not state {name} as '{number} {unit}'")
    words = item.q.split()
    checks = []
    for q, inputs in item.checks:
        here = f"{where} check \"{q[:50]}\""
        other = q.split()
        if len(other) != len(words) or sum(a != b for a, b in zip(words, other)) != 1:
            fail(here, "a check differs from the question in exactly one word (the changed value)")
        checks.append({"inputs": stated(inputs, here), "q": q})
    result = {"checks": checks, "inputs": stated(item.inputs, where), "key": item.key,
              "outcome": "SOLVED", "q": item.q}
    if item.target is not None:
        result["target"] = item.target
    return result


def build_documents(model: Model) -> dict:
    """File name -> JSON text of each generated document."""
    check_unique(model)
    check_tags(model)
    check_labels(model)
    check_negative(model)
    check_implied(model)
    check_unaffected(model)

    relations, procedures = {}, {}
    caps, explain = {}, {}
    for rel in model.relations:
        builder = RelationBuilder(rel, model)
        builder.check_dimensions()
        builder.solve()
        known, value = builder.example_values()
        builder.round_trip({**known, rel.example.target: value})
        relations[rel.key] = builder
        caps[rel.key], explain[rel.key] = builder.display(known, value)
    for proc in model.procedures:
        builder = ProcedureBuilder(proc, model)
        _, outputs = builder.check()
        procedures[proc.key] = builder
        caps[proc.key], explain[proc.key] = builder.display(outputs)

    topics = []
    for topic in sorted(model.topics):
        members = [(c.key, c.name, "formula") for c in model.relations if c.topic == topic]
        members += [(c.key, c.name, "procedure") for c in model.procedures if c.topic == topic]
        if members:
            topics.append({"name": topic, "caps": [list(m) for m in sorted(members, key=lambda m: m[1])]})

    kinds = {name: {"difference": k.difference, "dim": [_exponent_text(d) for d in k.dims], "unit": k.unit}
             for name, k in sorted(model.kinds.items())}
    terms = model.terms
    pack = {
        "kinds": kinds,
        "relations": [b.pack() for b in relations.values()],
        "procedures": [b.pack() for b in procedures.values()],
        "labels": {phrase: list(model.labels[phrase][0]) for phrase in sorted(model.labels)},
        "model": model.id, "distribution": model.distribution, "version": model.version,
        "terms": {"unsupported": terms["unsupported"], "sign": terms["sign"], "refine": terms["refine"],
                  "context": terms["context"], "kind_tags": terms["kind_tags"],
                  "role_default_tags": terms["role_default_tags"],
                  "implied": [sorted_object(e) for e in terms["implied"]],
                  "negative": [sorted_object(e) for e in terms["negative"]],
                  "incidental": [sorted_object(e) for e in terms["incidental"]],
                  "unaffected": [sorted_object(e) for e in terms["unaffected"]]},
        "forms": [form_item(f, model, relations, procedures) for f in model.forms],
        "skipped": [],
    }
    display = {
        "id": model.id, "dist": model.distribution, "display": model.display, "version": model.version,
        "caps": caps,
        "explain": {k: v for k, v in explain.items() if v is not None},
        "field": model.field, "summary": model.summary,
        "topics": [{"name": t["name"], "caps": [c[0] for c in t["caps"]]} for t in topics],
    }
    catalogue = [{"id": model.id, "display": model.display, "field": model.field,
                  "summary": model.summary, "version": model.version, "topics": topics}]
    return {
        PACK_FILE: json.dumps(pack, ensure_ascii=False) + "\n",
        DISPLAY_FILE: json.dumps(display, ensure_ascii=False, separators=(",", ":")) + "\n",
        CATALOGUE_FILE: json.dumps(catalogue, ensure_ascii=False, separators=(",", ":")) + "\n",
    }


def _exponent_text(d) -> str:
    return str(d.numerator) if d.denominator == 1 else f"{d.numerator}/{d.denominator}"
