#pragma once

#include <string>

namespace lf {

// The side of the field at which a bomb's first column is lit.
enum class BombSweep { FromLeft, FromRight };

// A `ZivuvirBomb` whose columns together cover the field.
void AddBomb(std::string name, BombSweep sweep);

} // namespace lf
