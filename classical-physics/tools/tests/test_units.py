import unittest
from fractions import Fraction

from torvengen.units import UnitError, parse_rational, parse_unit


def dims(*pairs):
    order = ["mass", "length", "time", "current", "temperature", "amount", "luminous", "angle"]
    out = [Fraction(0)] * 8
    for name, power in pairs:
        out[order.index(name)] = Fraction(power)
    return tuple(out)


class UnitTexts(unittest.TestCase):
    def test_dimensions_and_factors(self):
        cases = [
            ("m/s²", dims(("length", 1), ("time", -2)), 1.0),
            ("km/h", dims(("length", 1), ("time", -1)), 1000 / 3600),
            ("kWh", dims(("mass", 1), ("length", 2), ("time", -2)), 3.6e6),
            ("mg", dims(("mass", 1)), 1e-6),
            ("µs", dims(("time", 1)), 1e-6),
            ("kΩ", dims(("mass", 1), ("length", 2), ("time", -3), ("current", -2)), 1000.0),
            ("J/(mol*K)", dims(("mass", 1), ("length", 2), ("time", -2), ("temperature", -1), ("amount", -1)), 1.0),
            ("J/mol*K", dims(("mass", 1), ("length", 2), ("time", -2), ("temperature", 1), ("amount", -1)), 1.0),
            ("m^(1/2)", dims(("length", Fraction(1, 2))), 1.0),
            ("(m/s)^2", dims(("length", 2), ("time", -2)), 1.0),
            ("rpm", dims(("time", -1), ("angle", 1)), 0.10471975511965977),
            ("1/K", dims(("temperature", -1)), 1.0),
            ("1", dims(), 1.0),
        ]
        for text, expected_dims, factor in cases:
            with self.subTest(text):
                unit = parse_unit(text)
                self.assertEqual(unit.dims, expected_dims)
                self.assertAlmostEqual(unit.factor, factor, delta=1e-15 * factor)

    def test_celsius_has_an_offset(self):
        self.assertEqual(parse_unit("degC").offset, 273.15)
        self.assertEqual(parse_unit("°C").factor, 1.0)

    def test_errors(self):
        cases = [("°C/s", "an offset unit cannot be combined with another unit"),
                 ("degC^2", "an offset unit cannot be raised to a power"),
                 ("2/s", "not a unit: 2/s"), ("N m", "not a unit: N m"), ("10", "not a unit: 10"),
                 ("dm", "unknown unit: dm"), ("mkg", "unknown unit: mkg"), ("(m", "unbalanced parenthesis"),
                 ("   ", "empty or oversized unit"), ("m" * 61, "empty or oversized unit")]
        for text, message in cases:
            with self.subTest(text):
                with self.assertRaises(UnitError) as caught:
                    parse_unit(text)
                self.assertEqual(str(caught.exception), message)

    def test_rationals(self):
        cases = [("3", Fraction(3)), (" -2 ", Fraction(-2)), ("2/4", Fraction(1, 2)), ("1/-2", Fraction(-1, 2)),
                 ("6 / 3", Fraction(2)), ("0.25", Fraction(1, 4)), (".5", Fraction(1, 2)), ("1/0", None),
                 ("+", None), ("1e3", None)]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(parse_rational(text), expected)


if __name__ == "__main__":
    unittest.main()
