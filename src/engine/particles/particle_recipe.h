// Everything that the <Particles> element says about an emitter; docs/rendering.md describes it. Lengths are in the
// units of the emitter's node, angles in degrees, times in seconds.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/picture.h"

class Markup;

// Each particle draws its own value between the two. Written as one number or two.
struct RandomRange {
    f32 min = 0;
    f32 max = min;
};

bool ParseValue(std::string_view text, RandomRange& value);

struct ParticleRecipe {
    static ParticleRecipe Read(Markup& element);

    // The most particles that can be alive at once.
    size_t Capacity() const;
    bool IsEndless() const { return repeat > 0 || (rate > 0 && duration <= 0); }

    // When.
    int burst = 0;
    f32 rate = 0;
    f32 duration = 0;  // Of the rate; 0 is for ever.
    f32 delay = 0;
    f32 repeat = 0;  // The burst and the duration start again after this long.
    bool prewarm = false;
    bool playOnShow = true;

    // Where and whither.
    RandomRange radius;
    Vec2 box{0};
    f32 direction = 90;
    f32 spread = 360;
    bool even = false;     // A burst fans out at equal angles.
    bool inWorld = false;  // Particles stay behind when the emitter moves.

    // Motion.
    RandomRange life{1};
    RandomRange speed;
    Vec2 gravity{0};
    f32 drag = 0;
    f32 wobble = 0;
    RandomRange turn;
    RandomRange spin;
    bool align = false;  // The picture's +x points along the flight.

    // Look.
    std::vector<const Picture*> pictures;
    f32 frameRate = 0;  // 0: each particle keeps one of the pictures.
    RandomRange size{32};
    f32 stretch = 1;
    f32 additive = 0;
    std::vector<Color> palette{Color::White};
    Curve color{Vec4(1)};
    Curve alpha{Vec4(1)};
    Curve grow{Vec4(1)};
};
