// One cold start of libqalculate for comparison: the process starts, loads
// the definitions (no currencies, no exchange rates) and answers one
// calculation.
#include <libqalculate/qalculate.h>

int main() {
  new Calculator();
  CALCULATOR->loadGlobalPrefixes();
  CALCULATOR->loadGlobalUnits();
  CALCULATOR->loadGlobalVariables();
  CALCULATOR->loadGlobalFunctions();
  const EvaluationOptions eo;
  PrintOptions po;
  MathStructure m = CALCULATOR->calculate("0.5 * 1200 kg * (72 km/h)^2 to J", eo);
  m.format(po);
  return m.print(po) == "240000 J" ? 0 : 1;
}
