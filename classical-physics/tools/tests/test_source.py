import copy
import unittest

from torvengen.errors import SourceError
from torvengen.source import TERM_LISTS, Kind, Model, add_terms, read_relation, slug
from torvengen.units import parse_unit

KINDS = {name: Kind(name, unit, parse_unit(unit).dims, False)
         for name, unit in [("length", "m"), ("speed", "m/s"), ("time", "s")]}

RELATION = {
    "key": "uniform_motion", "name": "Motion at constant velocity", "equation": "d = v*t",
    "assumptions": ["constant velocity"],
    "symbols": {"d": {"kind": "length", "role": "distance", "desc": "distance travelled"},
                "v": {"kind": "speed", "desc": "constant speed"},
                "t": {"kind": "time", "desc": "elapsed time"}},
    "example": {"target": "d", "given": {"v": "18 km/h", "t": "20 min"}, "answer": {"d": "6 km"}},
}


def changed(path, value):
    entry = copy.deepcopy(RELATION)
    target = entry
    for key in path[:-1]:
        target = target[key]
    if value is None:
        del target[path[-1]]
    else:
        target[path[-1]] = value
    return entry


class RelationSource(unittest.TestCase):
    def test_reads(self):
        rel = read_relation(RELATION, "kinematics.toml: relation #1", "Kinematics", KINDS)
        self.assertEqual([s.name for s in rel.symbols], ["d", "v", "t"])
        self.assertEqual(rel.symbols[1].role, "plain")
        self.assertEqual(rel.symbols[1].sign, "any")
        self.assertEqual(rel.example.given["v"], ("18", "km/h"))

    def test_faults_name_the_relation(self):
        cases = [
            (("colour",), "red", "unknown key 'colour'"),
            (("name",), None, "missing key 'name'"),
            (("equation",), "d = v*t*x", "the equation uses"),
            (("equation",), "d = v*", "cannot read"),
            (("symbols", "v", "kind"), "velocity", "unknown kind 'velocity'"),
            (("symbols", "v", "sign"), "negative", "sign must be one of"),
            (("symbols", "t", "desc"), "constant speed", "two symbols are described as 'constant speed'"),
            (("symbols", "t", "kind"), "speed", "two symbols have kind 'speed' and role 'plain'"),
            (("symbols", "v", "default"), {"value": 3, "unit": "s", "assumption": "x"}, "not a unit of speed"),
            (("symbols", "v", "max"), "fast", "'max' must be a finite number"),
            (("symbols", "v", "min"), True, "'min' must be a finite number"),
            (("symbols", "v", "integer"), "yes", "'integer' must be true or false"),
            (("symbols", "t", "integer"), True, "only a dimensionless quantity can be a whole number"),
            (("example", "target"), "x", "target 'x' is not a symbol"),
            (("example", "given", "v"), "fast", "is not a number followed by a unit"),
        ]
        for path, value, message in cases:
            with self.subTest(message):
                with self.assertRaises(SourceError) as caught:
                    read_relation(changed(path, value), "kinematics.toml: relation #1", "Kinematics", KINDS)
                self.assertIn("kinematics.toml: relation #1", str(caught.exception))
                self.assertIn(message, str(caught.exception))

    def test_stated_values(self):
        entry = changed(("symbols", "v", "min"), 2)
        entry["symbols"]["v"]["max"] = 5.5
        rel = read_relation(entry, "kinematics.toml: relation #1", "Kinematics", KINDS)
        self.assertEqual((rel.symbols[1].min, rel.symbols[1].max), (2.0, 5.5))
        self.assertEqual((rel.symbols[0].min, rel.symbols[0].max, rel.symbols[0].integer), (None, None, False))
        entry["symbols"]["v"]["max"] = 2
        with self.assertRaisesRegex(SourceError, "'min' must be below 'max'"):
            read_relation(entry, "kinematics.toml: relation #1", "Kinematics", KINDS)

    def test_topic_file_names(self):
        self.assertEqual(slug("Energy and work"), "energy_and_work")
        self.assertEqual(slug("AC circuits"), "ac_circuits")


class NegativeTerms(unittest.TestCase):
    def model(self):
        m = Model("m", "M", "1", "d", "f", "s", [], kinds=dict(KINDS))
        m.terms = {k: [] for k in TERM_LISTS + ("context", "implied", "negative", "incidental", "unaffected")}
        m.terms["kind_tags"] = {}
        return m

    def test_reads(self):
        m = self.model()
        add_terms(m, {"negative": [{"phrase": "diverging", "kind": "length", "role": "focal"}]},
                  "optics.toml", False)
        self.assertEqual(m.terms["negative"], [{"kind": "length", "phrase": "diverging", "role": "focal"}])

    def test_faults(self):
        cases = [
            ({"phrase": "diverging", "kind": "focus", "role": "focal"}, "unknown kind 'focus'"),
            ({"phrase": "Diverging", "kind": "length", "role": "focal"}, "lower case"),
            ({"phrase": "diverging", "kind": "length"}, "missing key 'role'"),
            ({"phrase": "diverging", "kind": "length", "role": "focal", "value": 1}, "unknown key 'value'"),
        ]
        for entry, message in cases:
            with self.subTest(message):
                with self.assertRaises(SourceError) as caught:
                    add_terms(self.model(), {"negative": [entry]}, "optics.toml", False)
                self.assertIn("negative #1", str(caught.exception))
                self.assertIn(message, str(caught.exception))
        with self.assertRaises(SourceError) as caught:
            add_terms(self.model(), {"incidental": [{"word": "very tall", "kind": "length", "tag": "lens"}]},
                      "optics.toml", False)
        self.assertIn("incidental #1", str(caught.exception))
        twice = {"phrase": "diverging", "kind": "length", "role": "focal"}
        with self.assertRaises(SourceError):
            add_terms(self.model(), {"negative": [twice, dict(twice)]}, "optics.toml", False)


class UnaffectedTerms(unittest.TestCase):
    model = NegativeTerms.model

    def test_reads(self):
        m = self.model()
        add_terms(m, {"unaffected": [{"kind": "time", "only": ["kinetic_energy"]},
                                     {"kind": "length", "only": ["weight"], "at_most": 100,
                                      "phrase": "weight", "unless": ["then"]}]}, "dynamics.toml", False)
        self.assertEqual(m.terms["unaffected"][0], {"kind": "time", "only": ["kinetic_energy"]})
        self.assertEqual(m.terms["unaffected"][1], {"kind": "length", "only": ["weight"], "at_most": 100,
                                                    "phrase": "weight", "unless": ["then"]})

    def test_faults(self):
        cases = [
            ({"kind": "time"}, "missing key 'only'"),
            ({"kind": "time", "only": []}, "at least one capability"),
            ({"kind": "heft", "only": ["weight"]}, "unknown kind 'heft'"),
            ({"kind": "time", "only": ["weight"], "at_most": -1}, "positive number"),
            ({"kind": "time", "only": ["weight"], "at_most": True}, "positive number"),
            ({"kind": "time", "only": ["weight"], "phrase": "Weight"}, "lower case"),
            ({"kind": "time", "only": ["weight"], "unless": ["Then"]}, "lower case"),
            ({"kind": "time", "only": ["weight"], "tag": "x"}, "unknown key 'tag'"),
        ]
        for entry, message in cases:
            with self.subTest(message):
                with self.assertRaises(SourceError) as caught:
                    add_terms(self.model(), {"unaffected": [entry]}, "dynamics.toml", False)
                self.assertIn("unaffected #1", str(caught.exception))
                self.assertIn(message, str(caught.exception))
        with self.assertRaisesRegex(SourceError, "listed twice"):
            add_terms(self.model(), {"unaffected": [{"kind": "time", "only": ["a", "b"]},
                                                    {"kind": "time", "only": ["b"]}]}, "dynamics.toml", False)


class ImpliedTerms(unittest.TestCase):
    model = NegativeTerms.model
    LIGHT = {"phrase": "red light", "kind": "speed", "role": "plain", "unit": "m/s", "value": 299792458}

    def test_reads_the_capabilities_and_travel(self):
        m = self.model()
        add_terms(m, {"implied": [dict(self.LIGHT, only=["wave_speed"]), dict(self.LIGHT, phrase="sunlight",
                                                                              travels=True)]},
                  "waves.toml", False)
        self.assertEqual(m.terms["implied"][0]["only"], ["wave_speed"])
        self.assertNotIn("travels", m.terms["implied"][0])
        self.assertTrue(m.terms["implied"][1]["travels"])
        self.assertNotIn("only", m.terms["implied"][1])

    def test_faults(self):
        cases = [
            (dict(self.LIGHT, only=[]), "at least one capability"),
            (dict(self.LIGHT, only="wave_speed"), "list of non-empty texts"),
            (dict(self.LIGHT, travels="yes"), "true or false"),
            (dict(self.LIGHT, body="car"), "unknown key 'body'"),
        ]
        for entry, message in cases:
            with self.subTest(message):
                with self.assertRaises(SourceError) as caught:
                    add_terms(self.model(), {"implied": [entry]}, "waves.toml", False)
                self.assertIn("implied #1", str(caught.exception))
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
