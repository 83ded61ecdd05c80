// What the client holds at a moment, for tests that look for leaks: what is left after a visit must not grow from
// one visit to the next.
#pragma once

#include <cstddef>
#include <ostream>

#include "engine/scene/node.h"

struct Census {
    std::size_t Nodes = 0;
    std::size_t Routines = 0;
    std::size_t Listeners = 0;  // Of UI and network events.

    bool operator==(const Census&) const = default;
};

// The node and all below it.
std::size_t CountNodes(const Node& top);

// Counts the nodes under every root: the sea, the UI and whatever hangs elsewhere.
Census TakeCensus();
// Counts only those under that node, as where fish come and go beside it.
Census TakeCensus(const Node& under);

std::ostream& operator<<(std::ostream& out, const Census& census);
