#pragma once
// "What is its kinetic energy per kilogram?", "How much heat is needed per
// degree?", "the force per metre of stretch": a request for an amount for
// each unit of mass, length, temperature... A formula whose result is the
// whole body's amount gives no such rate, so a reading is answered only
// where the quantity it gives is that rate already (a specific heat capacity
// "per kilogram per kelvin", a spring constant "per metre").

#include <span>
#include <string>
#include <vector>

#include "engine/model/pack.hpp"
#include "engine/reader/reading.hpp"
#include "engine/reader/words.hpp"

namespace torven::reader {

// The SI unit atoms the request asks the answer per ("kg", "m", "K",
// "m^2"...), in order; "?" stands for a unit no quantity of the model is
// taken per here (a gram, a centimetre, a particle). A "per" of a unit the
// request names for the answer ("in J per kg") asks for no rate.
std::vector<std::string> asked_per_units(std::span<const Token> tokens);

// Doubts each reading whose asked quantity's unit is not divided by every
// unit the request asks the answer per.
void mark_per_unit_asked(const model::ModelPack& pack, std::span<const Token> tokens,
                         std::vector<Reading>& readings);

}  // namespace torven::reader
