// A value stated of one body is not the value of another body the request
// asks about: the mass of a pan is not the mass of the water in it, a
// woman's mass is not her dog's, a car's speed is not the lorry's it
// follows. Such readings are declined; the same values asked of their own
// body, of "it", or of a body named once by another word, are answered.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

// The container's or vehicle's mass for what it holds or carries.
TEST(AskOtherBody, ContainerOrVehicleMassIsNotTheLoads) {
  expect_declined({
      "A 5 kg box contains 2 L of water. What is the density of the water?",
      "A 200 g beaker holds 50 cm^3 of a liquid. What is the density of the liquid?",
      "An empty 150 g flask has a volume of 250 cm^3. What is the density of the liquid that fills it?",
      "A 3 kg bucket holds 10 L of sand. What is the density of the sand?",
      "A 1 kg copper pan holds water and is heated by 10 K. c = 4200 J/kg K. How much heat does the "
      "water absorb?",
      "A 0.5 kg aluminium kettle contains water. The water's temperature rises by 80 K; c = 4200 J/kg "
      "K. How much heat does the water gain?",
      "A 500 g glass contains lemonade at 20 °C. It is cooled by 15 K; c = 4000 J/kg K. How much heat "
      "does the lemonade lose?",
      "A 0.8 kg saucepan contains soup. The soup is heated from 20 °C to 90 °C; c = 3800 J/kg K. How "
      "much heat does the soup take in?",
      "A 300 g pan contains ice at 0 °C. The latent heat of fusion is 334 kJ/kg. How much energy is "
      "needed to melt the ice?",
      "A 1.2 kg kettle is filled with water at 100 °C. Latent heat of vaporisation 2.26 MJ/kg. How "
      "much energy is needed to boil all the water away?",
      "A 2 kg basket holds apples and is carried up stairs 3 m high. How much potential energy do the "
      "apples gain?",
      "A 1500 kg car carries passengers at 20 m/s. What is the kinetic energy of the passengers?",
      "A 5 kg trolley carries a load and accelerates at 2 m/s^2. What net force acts on the load?",
      "A 10 kg crate containing books is lifted 2 m. How much potential energy do the books gain?",
      "A 0.5 kg jar holds honey. What is the weight of the honey?",
      "A 1000 kg car with a driver goes round a bend of radius 50 m at 20 m/s. What centripetal force "
      "acts on the driver?",
      "A 1200 kg car carries a child round a bend of radius 40 m at 12 m/s. What is the centripetal "
      "force on the child?",
      "A 3 kg bag of shopping contains a carton of milk. The bag is lifted at 2 m/s^2. What net force "
      "acts on the milk?",
      "A 70 kg man carries a child on his shoulders while running at 4 m/s. What is the child's "
      "kinetic energy?",
      "A 2000 kg truck carrying sand moves at 15 m/s. What is the momentum of the sand?",
      "A horse pulls a 300 kg cart with a rider at 3 m/s. What is the kinetic energy of the rider?",
      "A 1000 kg lift carries a passenger and accelerates upward at 1 m/s^2. What is the normal force "
      "on the passenger?",
      // other containers, verbs and quantities
      "A 250 g mug holds 300 cm^3 of tea. What is the density of the tea?",
      "A 0.6 kg pot contains soup and is heated by 50 K; c = 3900 J/kg K. How much heat does the soup "
      "absorb?",
      "A 1.5 kg bucket full of sand is lifted 4 m. How much potential energy does the sand gain?",
      "A 400 g tray holds a cake. What is the weight of the cake?",
  });
}

// One body's mass or speed for another body of the story.
TEST(AskOtherBody, AnotherBodysMassOrSpeedIsNotTheAskedOnes) {
  expect_declined({
      "A 60 kg woman walks her dog at 2 m/s. What is the kinetic energy of the dog?",
      "A 60 kg woman walks her dog at 2 m/s. What is the dog's momentum?",
      "A 1500 kg car overtakes a cyclist moving at 8 m/s. What is the cyclist's kinetic energy?",
      "A 5 kg dog chases a ball rolling at 3 m/s. What is the ball's momentum?",
      "A 2 kg hammer hits a nail at 5 m/s. What is the momentum of the nail?",
      "A 70 kg goalkeeper catches a ball moving at 20 m/s. What was the ball's kinetic energy?",
      "A 60 kg mother pushes a pram at 1.5 m/s. What is the kinetic energy of the pram?",
      "A 900 kg boat tows a water-skier at 12 m/s. What is the momentum of the skier?",
      "A bus waits at a stop while a 1200 kg car passes it at 15 m/s. What is the kinetic energy of the "
      "bus?",
      "A parked 2000 kg van is passed by a cyclist at 6 m/s. What is the momentum of the van?",
      "A 2 kg book rests on a table. What is the weight of the table?",
      "A 70 kg worker uses a crane to lift a beam 20 m in 40 s. What power does the crane develop?",
      "A 75 kg man operates a winch that raises a bucket 10 m in 5 s. What power does the winch "
      "develop?",
      "A 50 kg boy pulls a sledge with a force of 60 N. What is the acceleration of the sledge?",
      "A 50 kg boy pushes a trolley with a net force of 60 N. What is the trolley's acceleration?",
      "A 1200 kg car tows a caravan at 25 m/s. What is the momentum of the caravan?",
      "A car at 20 m/s follows a lorry. How far does the lorry travel in 10 s?",
      "A police car at 30 m/s chases a thief's car. How far does the thief's car travel in 20 s?",
      "A bird flies at 10 m/s above a merry-go-round of radius 3 m. What is the centripetal "
      "acceleration of a child on the edge?",
      "A 2 kg ball is tied to a string and whirled in a circle of radius 1 m while the thrower walks "
      "at 1.5 m/s. What is the centripetal force on the ball?",
      "A jet flies at 250 m/s while a passenger walks down the aisle. How far does the passenger walk "
      "in 10 s?",
      "A helicopter hovers while a car below drives at 25 m/s. How far does the helicopter move in "
      "10 s?",
      // other stories
      "A 65 kg jogger runs beside a dog at 4 m/s. What is the dog's kinetic energy?",
      "A cyclist at 7 m/s follows a bus. How far does the bus travel in 30 s?",
      "A 3 kg cat watches a mouse running at 2 m/s. What is the mouse's kinetic energy?",
      "A 1.5 kg hammer strikes a chisel at 6 m/s. What is the momentum of the chisel?",
      "A 80 kg father pushes a pushchair with a net force of 40 N. What is the acceleration of the "
      "pushchair?",
      "A 65 kg man rides a horse at 6 m/s. What is the kinetic energy of the horse?",
      "A 500 kg horse pulls a rider at 4 m/s. What is the kinetic energy of the rider?",
      "A 2 kg puppy and its owner walk at 1.5 m/s. What is the kinetic energy of the owner?",
  });
}

// The values of the body asked about, however it is named.
TEST(AskOtherBody, TheAskedBodysOwnValuesAreRead) {
  const std::vector<Case> cases = {
      {"A 3 kg ball moves at 4 m/s. What is the kinetic energy of the ball?", "kinetic_energy", 24.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 24.0},
      {"A car of mass 1200 kg travels at 15 m/s. What is the momentum of the car?", "momentum", 18000.0},
      {"2 kg of water is heated by 10 K. c = 4200 J/kg K. How much heat does the water absorb?",
       "heat_temperature_change", 84000.0},
      {"A 500 g block of ice at 0 °C melts. The latent heat of fusion is 334 kJ/kg. How much energy "
       "is needed to melt the ice?",
       "latent_heat", 167000.0},
      // a synonym named once is the same body
      {"A 1200 kg vehicle moves at 20 m/s. What is the car's kinetic energy?", "kinetic_energy", 240000.0},
      // a body that rides in another moves with it
      {"A 70 kg passenger sits in a car moving at 20 m/s. What is the kinetic energy of the passenger?",
       "kinetic_energy", 14000.0},
      // a machine's power is worked out from its load
      {"A crane lifts a 500 kg load through 20 m in 10 s. What power does the crane develop?",
       "lifting_power", 500.0 * g0 * 20.0 / 10.0},
      {"A tractor pulling a plough at 2 m/s exerts 5000 N on the plough. What is the tractor's power?",
       "power_force_speed", 10000.0},
      {"A woman of mass 60 kg walks her dog at 2 m/s. What is the woman's kinetic energy?",
       "kinetic_energy", 120.0},
      {"A dog of mass 8 kg runs at 5 m/s beside its owner. What is the kinetic energy of the dog?",
       "kinetic_energy", 100.0},
      {"A 5 kg dog chases a ball. The dog runs at 6 m/s. What is the kinetic energy of the dog?",
       "kinetic_energy", 90.0},
      {"A 1000 kg car goes round a bend of radius 50 m at 20 m/s. What centripetal force acts on the "
       "car?",
       "centripetal_force", 8000.0},
      {"A 0.45 kg football is kicked by a player at 20 m/s. What is the kinetic energy of the "
       "football?",
       "kinetic_energy", 90.0},
      {"A gun fires a 10 g bullet at 400 m/s. What is the momentum of the bullet?", "momentum", 4.0},
      {"A 2 kg block of wood has a volume of 0.0025 m^3. What is the density of the wood?", "density",
       800.0},
      {"A truck moves at 15 m/s. How far does the truck travel in 10 s?", "uniform_motion", 150.0},
      // a speed shared with what the body rides, or given it by another
      {"A 50 kg girl rides a bike at 5 m/s. What is the kinetic energy of the girl?", "kinetic_energy",
       625.0},
      {"A 3 kg toy car is pulled by a child at 2 m/s. What is the kinetic energy of the toy car?",
       "kinetic_energy", 6.0},
      {"A 1000 kg car is pushed by a tow truck at 5 m/s. What is the momentum of the car?", "momentum",
       5000.0},
      {"A 0.6 kg basketball is thrown to a player at 8 m/s. What is the momentum of the basketball?",
       "momentum", 4.8},
      // a speed after the object of a verb is the subject's
      {"A runner of mass 65 kg overtakes a walker at 6 m/s. What is the kinetic energy of the runner?",
       "kinetic_energy", 1170.0},
      {"A 15 kg dog runs after a stick at 6 m/s. What is the kinetic energy of the dog?",
       "kinetic_energy", 270.0},
      {"A 70 kg man stands in a lift that accelerates upward at 2 m/s^2. What is the normal force on "
       "the man?",
       "apparent_weight_lift", 70.0 * (g0 + 2.0)},
  };
  expect_answered(cases);
}

// "Bullet mass?", "What is the car mass?": a body's name before the asked
// quantity says whose it is, as "the bullet's mass" does; the body is then
// told from the others as it is there. A word that names another quantity
// with the asked one ("skid distance", "gravity force") is no body's name.
TEST(AskOtherBody, ABodysNameBeforeTheAskedQuantity) {
  expect_answered({
      {"Ballistics datasheet: muzzle velocity 8.0 x 10^2 m/s, muzzle energy 3.2e3 J. Bullet mass?",
       "kinetic_energy", 0.01},
      {"A car has speed 20 m/s and kinetic energy 300000 J. What is the car mass?", "kinetic_energy",
       1500.0},
      {"Centrifuge data: rotor tip speed 60 m/s, centripetal acceleration at the tip 3.6e4 m/s^2. "
       "Rotor radius?",
       "centripetal_acceleration", 0.1},
      {"Exoplanet data sheet: orbital period 3.0e6 s, orbit radius 7.5e9 m. Star mass?",
       "kepler_third_law", 4 * 3.14159265358979 * 3.14159265358979 * 7.5e9 * 7.5e9 * 7.5e9 /
                               (6.6743e-11 * 3.0e6 * 3.0e6)},
      {"A 1200 kg car tows a 300 kg trailer at 20 m/s. Trailer kinetic energy?", "kinetic_energy",
       0.5 * 300 * 20 * 20},
  }, 1e-4);
  expect_declined({
      // the body asked about is not the one the mass is stated of
      "A 3 kg ball hits a block at 4 m/s. Block kinetic energy?",
      "A 3 kg ball hits a block at 4 m/s. What is the block kinetic energy?",
      "A 60 kg woman walks her dog at 2 m/s. Dog kinetic energy?",
      // another quantity, not an owner
      "A car skids to rest from 20 m/s with a deceleration of 5 m/s^2. Skid distance?",
      "gravity force earth moon 6e24 kg 7.35e22 kg distance 3.84e8 m",
  });
}

}  // namespace
}  // namespace torven::reader

namespace torven::reader {
namespace {

// The form a declined reading opens holds no value of another body: filled
// in, the next Compute would answer for the wrong body.
TEST(AskOtherBody, TheFormLeavesOutAnotherBodysValue) {
  ask_cases::expect_needs({
      {"A 60 kg woman walks her dog at 2 m/s. What is the kinetic energy of the dog?",
       "kinetic_energy", "v=2 m/s"},
      {"A 1500 kg car carries passengers at 20 m/s. What is the kinetic energy of the "
       "passengers?",
       "kinetic_energy", "v=20 m/s"},
      {"A 200 g beaker holds 50 cm^3 of a liquid. What is the density of the liquid?", "density",
       "V=50 cm^3"},
      {"A car at 20 m/s sounds a 400 Hz horn. What is the wavelength?", "wave_speed", "f=400 Hz"},
      {"An iron ball (7800 kg/m^3) of volume 0.001 m^3 is in a pool. What is the upthrust on it?",
       "buoyant_force", "V=0.001 m^3"},
  });
}

}  // namespace
}  // namespace torven::reader
