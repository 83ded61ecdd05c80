/*
 * Builds three paths from recipe elements. Each reader supplies a formula for the position, and
 * SampleCycles turns a number of repeats into a sample count and a running phase for it. The
 * attributes are captured by value in the formula.
 */
#include "tools/paths/effect_paths.h"

#include <cmath>

#include "tools/paths/sampling.h"

namespace paths {
namespace {

// A shape that repeats `cycles` times, given its time and its phase.
PathLinearInterpolator SampleCycles(int cycles, int samplesPerCycle, const std::function<Vec3(f32, f32)>& shape) {
    // The extra sample closes the last cycle: 2 crests of 12 samples ask for 25.
    return SampleShape(cycles * samplesPerCycle + 1,
                       [&](f32 t) { return shape(t, t * 2 * Pi * static_cast<f32>(cycles)); });
}

}  // namespace

PathLinearInterpolator ReadWave(const Element& wave) {
    const f32 length = wave.Positive("length");
    const f32 height = wave.Positive("height");
    return SampleCycles(wave.Whole("crests", 1, 20), 12,
                        [=](f32 t, f32 phase) { return Vec3(length * t, height * std::sin(phase), 0); });
}

PathLinearInterpolator ReadShake(const Element& shake) {
    const f32 height = shake.Positive("height");
    // Four samples to a cycle fall on the middle, the top, the middle and the bottom of the swing.
    // The factor shrinks from 1 to a half at t = 1.
    return SampleCycles(shake.Whole("count", 1, 50), 4,
                        [=](f32 t, f32 phase) { return Vec3(0, height * (1 - t / 2) * std::sin(phase), 0); });
}

PathLinearInterpolator ReadTornado(const Element& tornado) {
    const f32 radius = tornado.Number("radius");
    const f32 rise = tornado.Positive("rise");
    return SampleCycles(tornado.Whole("turns", 1, 20), 12, [=](f32 t, f32 phase) {
        // The root widens the spiral quickly at first: half the radius is reached at a quarter of
        // the time. At t = 0 the reach is 0, which puts the start at the origin whatever the
        // cosine.
        const f32 reach = radius * std::sqrt(t);
        return Vec3(reach * std::sin(phase), rise * t, reach * std::cos(phase));
    });
}

}  // namespace paths
