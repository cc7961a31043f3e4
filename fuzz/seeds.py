#!/usr/bin/env python3
"""Writes the fuzz harnesses' seed corpora (fuzz/corpus/<harness>/) from the
model's own data: worked examples, documented questions, units, forms,
explanation templates, plus the inputs that once found a fault.

    /usr/bin/python3 fuzz/seeds.py

Files are named by the SHA-1 of their bytes, as libFuzzer names them, so
that inputs a fuzzer finds can be added beside them."""

import hashlib
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "classical-physics" / "data"
CORPUS = ROOT / "fuzz" / "corpus"


def write(harness: str, items) -> None:
    folder = CORPUS / harness
    folder.mkdir(parents=True, exist_ok=True)
    for item in items:
        data = item.encode("utf-8") if isinstance(item, str) else item
        (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def compact(value) -> str:
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def main() -> None:
    display = json.loads((DATA / "classical_physics.display.json").read_text("utf-8"))
    pack = json.loads((DATA / "classical_physics.pack.json").read_text("utf-8"))
    caps = display["caps"]

    requests = []
    for key, cap in caps.items():
        inputs = {s: (v if u in ("", "1") else f"{v} {u}") for s, (v, u) in cap.get("example", {}).items()}
        requests.append({"key": key, "inputs": inputs, "target": cap.get("target")})
    # Inputs that once found a fault: domain edges, extreme magnitudes.
    found = [
        {"key": "force_on_current_wire", "inputs": {"B": "0.2 T", "I": "5 A", "L": "0.3 m", "F": "0.3 N"}, "target": "theta"},
        {"key": "energy_conservation_speed", "inputs": {"v": "29.4 m/s", "g": "9.8 m/s^2", "h": "44.1 m"}, "target": "u"},
        {"key": "constant_acceleration_speed_distance", "inputs": {"u": "0.3 m/s", "a": "-0.1 m/s^2", "s": "0.45 m"}, "target": "v"},
        {"key": "first_law_thermodynamics", "inputs": {"Q": "1e16 J", "W": "9999999999999998 J"}, "target": "dU"},
        {"key": "kinetic_energy", "inputs": {"K": "1e300 J", "m": "1e-300 kg"}, "target": "v"},
        {"key": "two_resistors_series_parallel", "inputs": {"r1": "1e155 ohm", "r2": "1e155 ohm"}},
        {"key": "two_resistors_series_parallel", "inputs": {"r1": "1e308 ohm", "r2": "1 kohm"}},
        {"key": "rms_current", "inputs": {"Irms": "1.2e308 A"}},
        {"key": "first_law_thermodynamics", "inputs": {"Q": "1.5 kJ", "W": "1.7e308 J"}, "target": "dU"},
        {"key": "electrical_power", "inputs": {"I": -1.0, "P": 5.618683917329494e+307}, "target": "V"},
    ]
    write("compute", [compact(r) for r in requests + found])
    write("figures", [compact(dict(r, budget=40)) for r in requests[::3] + found])

    questions = [cap["question"] for cap in caps.values() if cap.get("question")]
    write("ask", questions[::3] + ["What are the series and parallel equivalents of 1e155 ohm and 1e155 ohm resistors?"])
    write("search", [cap["name"] for cap in list(caps.values())[::4]] + ["energy", "speed of sound", "ohm"])

    units = sorted({k["unit"] for k in pack["kinds"].values()} |
                   {u for cap in caps.values() for _, u in cap.get("example", {}).values() if u})
    write("units", units + ["km/h", "m/s^2", "kg*m^2/s^2", "1/s", "degC", "uC", "mm^-1", "(m/s)^2"])

    forms = []
    for relation in pack["relations"][::4]:
        for symbol_forms in list(relation["forms"].values())[:2]:
            forms.append(compact(symbol_forms[0]["form"]))
    write("expr", forms)

    small = dict(pack)
    small["relations"] = pack["relations"][:2]
    small["procedures"] = pack["procedures"][:1]
    small["forms"] = []
    small_text = compact(small)
    write("pack", [small_text, small_text[: len(small_text) // 2]])

    write("json", [compact(cap.get("example", {})) for cap in list(caps.values())[::6]] +
          ['{"a":[1,2.50,-0.5e-3,true,null,"x\\u00e9"]}', "[[[]]]", '"\\ud800"', "1e999"])

    explain = display["explain"]
    record = {"inputs": {"v": {"value": 3, "unit": "m/s"}, "t": {"value": 4.5, "unit": "s"}},
              "outputs": {"d": {"value": 13.5, "unit": "m"}}}
    templates = [t for e in list(explain.values())[::5] for t in e.values()]
    write("explain", [t + "\0" + compact(record) for t in templates])

    patterns = [r"\s*,\s*", r"(\w+)\s*-\s*(\w+)(?:\s+(\S+))?", r"[A-Za-z]+", r"(?P<n>\d+)(?:\.\d*)?",
                r"^\s*\[(.*)\]\s*$", r"a|b|(c)", r"(?i)ohm"]
    texts = ["1, 2, 3", "A-B 4; B-C 2", "Ohm", "[[1, 2], [3, 4]]", ""]
    write("pyre", [bytes([flags]) + p.encode() + b"\0" + t.encode()
                   for flags, (p, t) in enumerate(zip(patterns, texts * 2))])

    values = ["1, 2, 3", "[1, 2, 3]", "[[1, 2], [3, 4]]", "A-B 4; B-C 2", "yes", "no", "12",
              "-3", "a", "\"long choice\"", "true", "[1e999]"]
    write("coerce", [bytes([i]) + v.encode() for i, v in enumerate(values)])


if __name__ == "__main__":
    main()
