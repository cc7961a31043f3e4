// Values that are not what the formula takes, though their unit fits: a
// peak for a steady value, an average speed for the speed at one moment, an
// rms value for an amplitude, a lens or mirror named by what it is (its
// sign), a material between plates, a liquid in a gas law, a load that is no
// resistor, sound kept in a corridor, a level in bels, one molecule's speed,
// a field near a tip.
// Each trap declines; the plain wording beside it still reads.

#include <cmath>
#include <numbers>

#include "ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

TEST(AskKindOfValue, ValuesOfAnotherKindDecline) {
  expect_declined({
      // a peak is the value of one moment
      "The peak force on a ball during a kick is 500 N; the contact lasts 0.01 s. What is the impulse?",
      "A car's peak acceleration is 4 m/s^2. Starting from rest, what is its speed after 5 s?",
      "The peak power of a sprinter is 2000 W. The sprint lasts 10 s. How much energy does she use?",
      "In a pipe of area 0.01 m^2 the water's maximum speed is 3 m/s. What is the volume flow rate?",
      "A sprinter's acceleration is 8 m/s^2 at the start. How fast is she moving 2 s later, from rest?",
      // an average speed is no speed at one end
      "The average speed of a 2 kg ball during its fall from rest is 5 m/s. What is its kinetic energy just "
      "before it lands?",
      "A wheel with I = 2 kg m^2 speeds up uniformly from rest; its average angular speed is 10 rad/s. What is "
      "its rotational kinetic energy at the end?",
      "A constant force of 500 N accelerates a cart from rest to 8 m/s. What is the average power delivered by "
      "the force?",
      "A horse pulls a cart from rest to 3 m/s with a steady force of 600 N. What is the horse's average power "
      "output?",
      // an rms value of an oscillation is no amplitude
      "A mass on a spring of k = 200 N/m oscillates with an rms amplitude of 4 cm. What is its energy?",
      // lenses and mirrors named by what they are
      "A car's wing mirror has a focal length of 50 cm. A car is 10 m behind it. Where is the image?",
      "A door peephole lens has a focal length of 5 cm. A visitor stands 1 m away. Where is the image?",
      "A biconcave lens has a focal length of 20 cm. An object is 30 cm from it. Where is the image?",
      // a plane mirror has no focal length
      "A person stands 2 m in front of a plane mirror and walks 0.5 m towards it. How far is she from "
      "her image now?",
      "A boy stands 2 m in front of a plane mirror and steps 0.5 m back. How far is he from his image "
      "now?",
      "An object is 30 cm from a flat mirror. Where is its image?",
      // a material between the plates, around the charges
      "A capacitor has plates of 0.01 m^2 with a 1 mm sheet of paper between them. What is its capacitance?",
      "Two charges of 2 uC and 3 uC are 0.1 m apart in glycerine. What is the force between them?",
      // liquids keep their volume
      "1 L of water at 100 kPa is squeezed until the pressure is 2 MPa at constant temperature. What is its new "
      "volume?",
      "1 mol of liquid water at 300 K fills 18 cm^3. What is its pressure?",
      // loads that are no resistors
      "A pure inductor draws 2 A from 230 V AC mains. What power does it consume?",
      "A running motor takes 3 A from a 12 V supply. What is the resistance of its windings?",
      "A 1.5 V cell with internal resistance drives 0.5 A through a bulb. What is the bulb's resistance?",
      // sound kept to a corridor; a level in bels; one molecule
      "A 2 W horn loudspeaker points down a long narrow corridor. What is the intensity 10 m away?",
      "A sound has a level of 6 bels. What is its intensity?",
      "What is the speed of the fastest nitrogen molecule (M = 0.028 kg/mol) at 300 K?",
      // a field near a tip or a point charge is no field between plates
      "A needle tip is 2 cm from a metal plate with 100 V between them. What is the field at the tip?",
      // a speed near light's, from a formula for slow speeds
      "A rocket accelerates at 30 m/s^2 from rest for one year. What is its final speed?",
  });
}

TEST(AskKindOfValue, PlainWordingBesideThemReads) {
  expect_answered({
      {"A 12 V battery with internal resistance 0.5 ohm is short-circuited. What current flows?", "ohms_law", 24.0},
      {"During a rowing-machine test an athlete pulls the handle with an average force of 500 N at an average "
       "speed of 2.2 m/s. Work out her mean power output.",
       "power_force_speed", 1100.0},
      {"An optician prescribes a diverging lens of focal length -40 cm for a short-sighted patient. What is the "
       "power of the lens in dioptres, with its sign?",
       "lens_power", -2.5},
      {"A bubble of gas has a volume of 2 cm^3 at the bottom of a water tank where the pressure is 300 kPa. What "
       "is its volume at the surface where the pressure is 100 kPa, if the temperature stays the same?",
       "boyles_law", 6e-6},
      {"A car accelerates at 2 m/s^2 from rest. What is its speed after 5 s?", "constant_acceleration_velocity",
       10.0},
      {"Two parallel plates 2 cm apart have 100 V across them. What is the field between them?",
       "uniform_field_between_plates", 5000.0},
  });
}

// Settings whose lengths, counts or angles are not the formula's: a point
// across a square or a cube from the charge (the side is told, the distance
// is not), nodes counted for a harmonic number, a rod turning about a point
// (its speed changes along it), parts in parallel beside the series
// impedance, an angle from a surface or between two rays, a force told as
// the weight of a mass beside the Atwood machine.
TEST(AskKindOfValue, SettingsOfAnotherShapeDecline) {
  expect_declined({
      "A charge of 1 nC sits at one corner of a square of side 10 cm. What is the potential at the opposite "
      "corner?",
      "A 100 W lamp is at the centre of a cubic room of side 4 m. What is the intensity at a corner of the room?",
      "A long wire runs along one edge of a square table of side 1 m and carries 20 A. What is the field at the "
      "middle of the table?",
      "A string 1.2 m long vibrates with 4 nodes, counting the ends. Tension 50 N, mass per unit length 2 g/m. "
      "What is the frequency?",
      "A pipe 0.5 m long, open at both ends, resonates with 3 antinodes. Speed of sound 340 m/s. What is the "
      "frequency?",
      "A rod of length 0.5 m rotates about one end perpendicular to a 0.2 T magnetic field. The speed of the free "
      "end is 5 m/s. Find the induced emf.",
      "A 30 ohm resistor and an inductor of reactance 40 ohm are connected in parallel. What is the impedance?",
      "Light enters glass (n = 1.5) from air at 40 degrees to the normal. What is the angle between the reflected "
      "and refracted rays?",
      "A ray of light travels from air into water (n = 1.33) at 50 degrees to the normal. What angle does the "
      "refracted ray make with the water surface?",
      "A coil of area 0.04 m^2 is in a 0.5 T field and the flux through it is 0.01 Wb. What angle does the field "
      "make with the coil's plane?",
      "A force of 6 kg wt acts on a mass of 2 kg. What is the acceleration?",
      "A force equal to the weight of 3 kg pulls a 5 kg box along a smooth floor. What is its acceleration?",
      // a direction across the ground, a slope beside the body, an angle turned through
      "A ball is kicked at 20 m/s in the direction 40° east of north. What is its range on level ground?",
      "A golf ball is hit at 30 m/s on a bearing of 060°. What is its range on level ground?",
      // a wind carries the ball: the formulas take still air
      "A ball is thrown at 20 m/s into a wind blowing at 30° to the pitch. What is its range on level ground?",
      "A 10 kg box rests on a level floor next to a 30° ramp. What is the normal force on the box?",
      "A car turns through 60° on a curve banked for 20 m/s. What is the radius of the curve?",
      "A door is pushed open through 60° by a 20 N force applied 0.8 m from the hinge. What is the torque?",
      // currents go as the turns the other way round
      "In an ideal transformer the current ratio Ip:Is is 1:4 and the secondary voltage is 60 V. What is the "
      "primary voltage?",
      // numbers naming a glass, not its index
      "Glass type 7 has a refractive index of 1.5. What is its critical angle?",
      "Block number 4 is made of glass with refractive index 1.5. What is the critical angle?",
      "A glass prism with 3 faces has a refractive index of 1.5. What is the critical angle?",
      // a focal length beside the magnification: two steps
      "A lens with a magnification of 2 has a focal length of 10 cm. What is the image distance?",
  });
  expect_answered({
      {"A charge of 1 nC is 10 cm from a point P. What is the potential at P?", "point_charge_potential",
       8.9875517923e9 * 1e-9 / 0.1},
      {"A flat coil of area 0.050 m^2 is placed with the magnetic field of 0.40 T perpendicular to its plane. "
       "Calculate the magnetic flux through it.",
       "magnetic_flux", 0.02},
      {"An Atwood machine has masses of 6 kg and 2 kg. What is the acceleration?", "atwood_machine_acceleration",
       4 * ask_cases::g0 / 8},
      // an image behind a mirror, or on the object's side of a lens, is virtual
      {"A concave mirror forms an image 30 cm behind it of an object 10 cm in front of it. What is the focal "
       "length?",
       "thin_lens_equation", 0.15},
      {"A candle is 0.4 m from a concave mirror of focal length 0.1 m. Where is its image?", "thin_lens_equation",
       0.4 / 3.0},
      {"An object is 10 cm in front of a lens; the image is 30 cm in front of the lens. What is the focal "
       "length?",
       "thin_lens_equation", 0.15},
      {"A ball is kicked at 20 m/s at 30° above the horizontal. What is its range on level ground?",
       "projectile_range", 400 * std::sin(std::numbers::pi / 3) / ask_cases::g0},
      {"On a windless day a ball is kicked at 20 m/s at 30° above the horizontal. What is its range on level "
       "ground?",
       "projectile_range", 400 * std::sin(std::numbers::pi / 3) / ask_cases::g0},
      // a turns ratio in the order its names are written
      {"A transformer has a turns ratio Np:Ns = 20:1 and its primary is on 240 V. What is the secondary "
       "voltage?",
       "transformer_turns_ratio", 12.0},
      {"A transformer has a turns ratio Ns:Np of 20:1 and its primary is on 12 V. What is the secondary voltage?",
       "transformer_turns_ratio", 240.0},
      {"A transformer with N1:N2 = 1:4 has a primary voltage of 50 V. What is the secondary voltage?",
       "transformer_turns_ratio", 200.0},
      {"For a transformer the ratio Ns/Np = 1:20 and Vp = 240 V. Find Vs.", "transformer_turns_ratio", 12.0},
      {"The ratio of primary turns to secondary turns is 20 to 1. The primary is on 240 V. What is the secondary "
       "voltage?",
       "transformer_turns_ratio", 12.0},
      {"The ratio of secondary turns to primary turns is 1 to 20. The primary is on 240 V. What is the secondary "
       "voltage?",
       "transformer_turns_ratio", 12.0},
      // the secondary named after the ratio is no order of its terms
      {"A transformer has a primary to secondary turns ratio of 1:4. The secondary gives 48 V. What is the "
       "primary voltage?",
       "transformer_turns_ratio", 12.0},
      {"The voltage ratio Vs:Vp of a transformer is 1:20. The primary voltage is 240 V. What is the secondary "
       "voltage?",
       "transformer_turns_ratio", 12.0},
      // the far side of a mirror, the near side of a lens: a virtual image
      {"An object is 5 cm in front of a concave mirror and the image appears 10 cm on the other side of the "
       "mirror. What is the focal length?",
       "thin_lens_equation", 0.1},
      {"An image forms 30 cm from a converging lens on the object's side; the object is 10 cm from the lens. "
       "What is the focal length?",
       "thin_lens_equation", 0.15},
      // behind a lens is its far side: a real image
      {"A converging lens forms an image 20 cm behind the lens; the object is 10 cm in front of the lens. What "
       "is the focal length?",
       "thin_lens_equation", 0.2 / 3},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
