import unittest

from torvengen.build import check_explain, check_explain_names_target
from torvengen.checks import (admitted_values, fill_template, outside_stated_values, significant_match,
                              states_value)
from torvengen.formula import parse_equation
from torvengen.errors import SourceError
from torvengen.solving import residual_terms, solved_forms, sympy_symbols
from torvengen.source import Default, Symbol


class StatedValues(unittest.TestCase):
    def test_bounds_and_whole_numbers(self):
        def symbol(**extra):
            return Symbol("n", "count", "harmonic", "positive", "harmonic number", "n", None, **extra)
        cases = [
            (symbol(max=1.0), 0.8, None), (symbol(max=1.0), 1.0, None), (symbol(max=1.0), 1.2, "above"),
            (symbol(min=1.0), 0.5, "below"), (symbol(integer=True), 3.0, None),
            (symbol(integer=True), 2.5, "not a whole number"), (symbol(integer=True, odd=True), 3.0, None),
            (symbol(integer=True, odd=True), 4.0, "not an odd number"), (symbol(), -7.25, None),
        ]
        for s, value, problem in cases:
            with self.subTest(value=value, symbol=s):
                got = outside_stated_values(value, s)
                if problem is None:
                    self.assertIsNone(got)
                else:
                    self.assertIn(problem, got)


class HandAnswers(unittest.TestCase):
    def test_last_written_digit(self):
        cases = [(11.0324813, "11.03", True), (11.0324813, "11.04", False), (6000.0, "6000", True),
                 (6.0, "7", False), (3.3333333, "3.333", True), (0.75, "0.75", True), (2e-6, "2e-6", True),
                 (19.6133, "19.6", True), (19.6133, "19.62", False)]
        for value, written, ok in cases:
            with self.subTest(written=written, value=value):
                self.assertEqual(significant_match(value, written), ok)

    def test_question_states_value(self):
        q = "A 3 kg object moves at 4 m/s. What is its kinetic energy?"
        self.assertTrue(states_value(q, "3", "kg"))
        self.assertTrue(states_value(q, "4", "m/s"))
        self.assertFalse(states_value(q, "4", "km/h"))
        self.assertFalse(states_value("at 60 degrees", "60", "deg"))


class Templates(unittest.TestCase):
    def test_fill(self):
        inputs = {"r1": (6, "ohm")}
        outputs = {"rs": (9.000000000000002, "ohm"), "n": (2.5, "1")}
        self.assertEqual(fill_template("Given {in:r1}, {out:rs}.", inputs, outputs), "Given 6 ohm, 9 ohm.")
        self.assertEqual(fill_template("{val:n} {unit:rs}", inputs, outputs), "2.5 ohm")
        self.assertIsNone(fill_template("{out:r1}", inputs, outputs))
        self.assertIsNone(fill_template("{unit:n}", inputs, outputs))
        self.assertEqual(fill_template("{x} {in:} {IN:r1}", inputs, outputs), "{x} {in:} {IN:r1}")


class ExplanationNamesTheComputedValue(unittest.TestCase):
    # W = m g, with g defaulting to standard gravity.
    SYMBOLS = [Symbol("W", "force", "plain", "any", "weight", "W", None),
               Symbol("m", "mass", "plain", "positive", "mass", "m", None),
               Symbol("g", "acceleration", "gravity", "positive", "gravity", "g",
                      Default(9.80665, "m/s^2", None, []))]

    def test_text_shown_for_each_target(self):
        cases = [
            # A short text naming only W fills from a typed W when m is computed.
            ({"short": "The weight is {val:W}."}, "when m is computed"),
            ({"standard": "{in:m} weighs {out:W}.", "short": "The weight is {val:W}."}, "when m is computed"),
            # Naming g, the full text fails while g is blank; nothing else fills.
            ({"standard": "{val:m} weighs {val:W} where g is {val:g}."}, "no text fills when W is computed"),
            # A short text naming g could never be shown with g blank.
            ({"standard": "{val:m} weighs {val:W} where g is {val:g}.",
              "short": "{val:m} weighs {val:W} where g is {val:g}."}, "no text fills"),
            # Leaving g out of both: solving for g shows no value of g.
            ({"standard": "{val:m} weighs {val:W}.", "short": "{val:m} weighs {val:W}."}, "when g is computed"),
            ({"standard": "{val:m} weighs {val:W} where g is {val:g}.", "short": "{val:m} weighs {val:W}."}, None),
        ]
        for explain, fault in cases:
            with self.subTest(explain=explain):
                if fault is None:
                    check_explain_names_target(explain, self.SYMBOLS, "here")
                else:
                    with self.assertRaises(SourceError) as raised:
                        check_explain_names_target(explain, self.SYMBOLS, "here")
                    self.assertIn(fault, raised.exception.message)

    def test_full_text_may_name_a_blank_constant_when_typed_in_it_fills(self):
        inputs, outputs = {"m": (2, "kg")}, {"W": (19.6133, "N")}
        blank = {"g": (9.80665, "m/s^2")}
        good = {"standard": "{val:m} weighs {val:W} where g is {val:g}.", "short": "{val:m} weighs {val:W}."}
        self.assertEqual(check_explain(good, inputs, outputs, "here", blank)["short"], good["short"])
        for bad in ({"standard": "{val:m} weighs {val:W} at {val:h}.", "short": "{val:m} weighs {val:W}."},
                    {"standard": "{val:m} weighs {val:W} where g is {val:g}.",
                     "short": "{val:m} weighs {val:W} where g is {val:g}."},
                    {"standard": "{val:m} weighs {val:W} where g is {val:g}."}):
            with self.subTest(bad=bad), self.assertRaises(SourceError):
                check_explain(bad, inputs, outputs, "here", blank)


class NumericSolving(unittest.TestCase):
    def test_sign_rule_selects_the_root(self):
        lhs, rhs = parse_equation("K = m*v^2/2")
        signs = {"K": "nonnegative", "m": "positive", "v": "nonnegative"}
        forms = solved_forms("v", lhs, rhs, sympy_symbols(signs), None)
        found = admitted_values(forms, residual_terms(lhs, rhs), "nonnegative", {"K": 8.0, "m": 1.0}, "v")
        self.assertEqual(len(found), 1)
        self.assertAlmostEqual(found[0], 4.0, places=12)
        found = admitted_values(forms, residual_terms(lhs, rhs), "any", {"K": 8.0, "m": 1.0}, "v")
        self.assertEqual([round(x, 9) for x in sorted(found)], [-4.0, 4.0])


if __name__ == "__main__":
    unittest.main()


class AskedLabels(unittest.TestCase):
    LABELS = {"energy": (("energy", "plain"), ""), "kinetic energy": (("energy", "kinetic"), ""),
              "how far": (("length", "distance"), ""), "speed": (("speed", "plain"), ""),
              "velocity": (("speed", "final"), "")}

    def test_longest_label_of_the_last_sentence(self):
        from torvengen.build import asked_label
        cases = [("A 3 kg object moves at 4 m/s. What is its kinetic energy?", ("energy", "kinetic")),
                 ("How far does it go?", ("length", "distance")),
                 ("Its kinetic energy is 5 J. How far does it go?", ("length", "distance")),
                 ("What is the speed or velocity?", None),
                 ("What is it?", None)]
        for question, expected in cases:
            with self.subTest(question):
                self.assertEqual(asked_label(question, self.LABELS), expected)
