import unittest

from torvengen.display import MathWriter, PieceWriter, default_display, merge_pieces
from torvengen.formula import parse_comparison, parse_equation


def math_of(equation, displays):
    return MathWriter(displays).equation(*parse_equation(equation))


def pieces_of(equation, displays):
    return merge_pieces(PieceWriter(displays).equation(*parse_equation(equation)))


class DisplayForms(unittest.TestCase):
    def test_reactance_tree(self):
        self.assertEqual(math_of("X = 1/(2*pi*f*C)", {"X": "X", "f": "f", "C": "C"}),
                         ["g", [["i", "X"], ["o", "="],
                                ["f", ["g", [["n", "1"]]], ["g", [["n", "2"], ["i", "π"], ["i", "f"], ["i", "C"]]]]]])

    def test_capacitor_energy_pieces(self):
        self.assertEqual(pieces_of("Ecap = C*V^2/2", {"Ecap": "E_cap", "C": "C", "V": "V"}),
                         [["Ecap = (C V", 0], ["2", 1], [")/2", 0]])

    def test_subscripts(self):
        self.assertEqual(MathWriter({"r1": "r_1"}).equation(*parse_comparison("r1 > 0")[::2], ">"),
                         ["g", [["_", ["i", "r"], ["g", [["n", "1"]]]], ["o", ">"], ["n", "0"]]])
        self.assertEqual(math_of("y = v0^2", {"y": "y", "v0": "v_0"})[1][2],
                         ["^_", ["i", "v"], ["g", [["n", "0"]]], ["g", [["n", "2"]]]])
        self.assertEqual(pieces_of("y = v0^2", {"y": "y", "v0": "v_0"}),
                         [["y = v", 0], ["0", 2], ["2", 1]])

    def test_default_displays(self):
        cases = {"v": "v", "v0": "v_0", "theta": "θ", "theta1": "θ_1", "Ecap": "E_cap", "Irms": "I_rms",
                 "omega0": "ω_0", "r12": "r_12"}
        for name, expected in cases.items():
            with self.subTest(name):
                self.assertEqual(default_display(name), expected)

    def test_operators_and_parentheses(self):
        tree = math_of("s = (u + v)*t/2", {"s": "s", "u": "u", "v": "v", "t": "t"})
        self.assertEqual(tree[1][2][0], "f")
        self.assertEqual(tree[1][2][1][1][0][0], "d")
        self.assertEqual(pieces_of("y = a - (b - c)", dict(y="y", a="a", b="b", c="c")),
                         [["y = a − (b − c)", 0]])

    def test_decadic_logarithm(self):
        d = {"beta": "β", "I": "I", "I0": "I_0"}
        tree = math_of("beta = 10*log(I/I0)/log(10)", d)
        self.assertEqual(tree[1][2:5], [["n", "10"], ["s", 0.17], ["_", ["r", "log"], ["g", [["n", "10"]]]]])
        self.assertEqual(pieces_of("beta = 10*log(I/I0)/log(10)", d),
                         [["β = 10 log", 0], ["10", 2], ["(I/I", 0], ["0", 2], [")", 0]])
        # Only a division by ln 10 is the decadic logarithm.
        self.assertEqual(math_of("y = log(x)/log(2)", {"y": "y", "x": "x"})[1][2][0], "f")

    def test_radical_after_a_letter(self):
        tree = math_of("T = 2*pi*sqrt(L/g)", {"T": "T", "L": "L", "g": "g"})
        self.assertEqual([n[0] for n in tree[1]], ["i", "o", "n", "i", "s", "q"])


if __name__ == "__main__":
    unittest.main()
