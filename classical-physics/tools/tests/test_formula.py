import unittest

from torvengen.formula import FormulaError, author_node, parse_comparison, parse_equation
from torvengen.nodes import NodeError, dimensions, evaluate, from_sympy
from torvengen.solving import residual_terms, solved_forms, sympy_symbols
from torvengen.units import parse_unit

import sympy


class AuthorNodes(unittest.TestCase):
    """The pack nodes keep the author's order, with numbers folded into a coefficient."""

    def test_residual_of_uniform_motion(self):
        lhs, rhs = parse_equation("d = v*t")
        self.assertEqual(residual_terms(lhs, rhs),
                         [{"s": "d"}, {"*": [{"n": -1.0}, {"s": "v"}, {"s": "t"}]}])

    def test_nodes(self):
        cases = [
            ("a*t^2/2", {"*": [{"q": [1, 2]}, {"s": "a"}, {"^": [{"s": "t"}, {"n": 2.0}]}]}),
            ("d/v", {"*": [{"s": "d"}, {"^": [{"s": "v"}, {"n": -1.0}]}]}),
            ("-x", {"*": [{"n": -1.0}, {"s": "x"}]}),
            ("u - 2*a", {"+": [{"s": "u"}, {"*": [{"n": -2.0}, {"s": "a"}]}]}),
            ("sqrt(x)", {"^": [{"s": "x"}, {"q": [1, 2]}]}),
            ("2*pi*r", {"*": [{"n": 2.0}, {"k": "pi"}, {"s": "r"}]}),
            ("cos(theta)", {"f": "cos", "a": [{"s": "theta"}]}),
            ("abs(x)", {"f": "Abs", "a": [{"s": "x"}]}),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(author_node(parse_equation("y = " + text)[1]), expected)

    def test_rejected_formulas(self):
        for text in ["y = x % 2", "y = f(x)", "y = x == 2", "y = 'a'", "y = sin(x, 2)", "y == x", "y = "]:
            with self.subTest(text):
                with self.assertRaises(FormulaError):
                    parse_equation(text)

    def test_comparisons(self):
        self.assertEqual(parse_comparison("t >= 0")[1], ">=")
        self.assertIsNone(parse_comparison("constant velocity"))
        self.assertIsNone(parse_comparison("0 <= theta <= 180"))


class SympyNodes(unittest.TestCase):
    def test_solved_form_of_uniform_motion(self):
        lhs, rhs = parse_equation("d = v*t")
        forms = solved_forms("t", lhs, rhs, sympy_symbols({"d": "any", "v": "any", "t": "any"}), None)
        self.assertEqual(forms[0]["form"], {"*": [{"s": "d"}, {"^": [{"s": "v"}, {"n": -1.0}]}]})
        self.assertEqual(forms[0]["terms"], [forms[0]["form"]])

    def test_constants(self):
        self.assertEqual(from_sympy(sympy.pi), {"k": "pi"})
        self.assertEqual(from_sympy(sympy.I), {"c": [0, 1]})
        self.assertEqual(from_sympy(sympy.Rational(-3, 4)), {"q": [-3, 4]})

    def test_quadratic_root_gets_a_stable_rewriting(self):
        lhs, rhs = parse_equation("s = u*t + a*t^2/2")
        symbols = sympy_symbols({"s": "any", "u": "any", "a": "any", "t": "nonnegative"})
        forms = solved_forms("t", lhs, rhs, symbols, None)
        self.assertEqual(len(forms), 2)
        # With a = 0 the form is 0/0; the alt still gives t = s/u for the root that exists.
        values = {"s": 10.0, "u": 2.0, "a": 0.0}
        finite = [evaluate(f["alt"], values) for f in forms if f["alt"]]
        self.assertIn(complex(5.0, 0.0), finite)
        # Where both are finite they agree.
        values = {"s": 32.0, "u": 2.0, "a": 0.5}
        for form in forms:
            self.assertAlmostEqual(evaluate(form["form"], values), evaluate(form["variants"][0], values))

    def test_log1p_rewriting(self):
        lhs, rhs = parse_equation("V = V0*(1 - exp(-t/tau))")
        symbols = sympy_symbols({"V": "any", "V0": "any", "t": "nonnegative", "tau": "positive"})
        form = solved_forms("t", lhs, rhs, symbols, None)[0]
        self.assertTrue(any("log1p" in str(v) for v in form["variants"]))


class Dimensions(unittest.TestCase):
    def test_consistency(self):
        length, time, speed = (parse_unit(u).dims for u in ("m", "s", "m/s"))
        dims = {"d": length, "t": time, "v": speed}
        lhs, rhs = parse_equation("d = v*t")
        results = [dimensions(t, dims) for t in residual_terms(lhs, rhs)]
        self.assertEqual(results[0], results[1])
        with self.assertRaises(NodeError):
            dimensions(author_node(parse_equation("y = d + t")[1]), dims)
        with self.assertRaises(NodeError):
            dimensions(author_node(parse_equation("y = exp(d)")[1]), dims)

    def test_angles_count_as_dimensionless(self):
        dims = {"w": parse_unit("rad/s").dims, "r": parse_unit("m").dims, "theta": parse_unit("rad").dims}
        self.assertEqual(dimensions(author_node(parse_equation("y = sin(theta)")[1]), dims),
                         parse_unit("1").dims)


if __name__ == "__main__":
    unittest.main()
