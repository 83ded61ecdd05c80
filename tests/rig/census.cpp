/*
 * Counts nodes by walking the tree, and pairs that with routine and listener totals, which stay
 * global even when the nodes are limited to one subtree.
 */
#include "tests/rig/census.h"

#include "core/windows/events_manager.h"
#include "engine/routine.h"

std::size_t CountNodes(const Node& top) {
    // Starts at one for `top` itself: a leaf gives 1, a node with two leaves 3.
    std::size_t count = 1;
    for (const Node* child : top.ChildSpan())
        count += CountNodes(*child);
    return count;
}

namespace {

Census CountTheRest(std::size_t nodes) {
    return {.Nodes = nodes, .Routines = Routines::Count(), .Listeners = EventsManager::ListenerCount()};
}

}  // namespace

Census TakeCensus() {
    std::size_t nodes = 0;
    for (const Node* root : Node::Roots())
        nodes += CountNodes(*root);
    return CountTheRest(nodes);
}

Census TakeCensus(const Node& under) {
    return CountTheRest(CountNodes(under));
}

std::ostream& operator<<(std::ostream& out, const Census& census) {
    return out << census.Nodes << " nodes, " << census.Routines << " routines and " << census.Listeners << " listeners";
}
