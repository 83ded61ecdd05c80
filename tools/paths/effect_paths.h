// The paths that skills and the scene clear put a fish on. Each starts at the origin.
#pragma once

#include "sea/path_linear_interpolator.h"
#include "tools/paths/element.h"

namespace paths {

// Tossed along +x on the crests of a wave.
PathLinearInterpolator ReadWave(const Element& wave);
// Up and down on the spot, dying away.
PathLinearInterpolator ReadShake(const Element& shake);
// Upwards in a widening spiral.
PathLinearInterpolator ReadTornado(const Element& tornado);

}  // namespace paths
