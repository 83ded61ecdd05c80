// The shapes that the fish of a formation can take.
#pragma once

#include <vector>

#include "tools/paths/element.h"

namespace paths {

// The places described by <One>, <Line>, <Wedge>, <Ring> or <Cloud>, with +x towards the front.
std::vector<Vec3> ReadPlaces(const Element& shape);

}  // namespace paths
