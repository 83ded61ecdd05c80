// Lightning that jumps from a struck fish to the others of its catch.
#pragma once

#include <span>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"
#include "base/vector_math.h"

class Fish;
class Node;

// A fish of a chain. Should it leave before the chain plays, the bolt goes to where it was caught.
class ChainedFish {
public:
    explicit ChainedFish(Fish& fish);
    Vec3 ScreenPos() const;

private:
    Ref<Fish> m_Fish;
    Vec3 m_CaughtAt;
};

struct CatchLithingData {
    ChainedFish MainFish;
    std::vector<ChainedFish> SubFish;
};

struct CatchLithingList {
    CatchLithingData& AddMainFish(Fish& mainFish);
    // Adds nothing without a main fish.
    void AddSubFish(Fish* mainFish, Fish& subFish);

    f32 DelayTime = 0;
    OrderedMap<u16, CatchLithingData> LithingList;  // By the main fish's id.
};

// Lays a chain shot's chain from the first point to each of the others in turn, link by link outwards. The points are
// on the screen.
void ShowShotChain(std::span<const Vec3> screenPoints);

// A spark on its way along a bolt.
struct LightingMoveData {
    Ref<Node> Trans;
    Vec3 StartPos{0};
    Vec3 EndPos{0};
    f32 Delta = 0;
};
