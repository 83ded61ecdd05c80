/*
 * Gives the benchmarks their common start, their clocks and quantiles, and a count of what a scene
 * branch would draw. RunBenchmark prepares the process and turns an exception into a failing exit
 * code. Cover records a branch into a draw list of its own, projects the triangles to pixels, and
 * passes each to ClippedArea for its exact area and to BlockPixels for its area in 4 x 4 blocks.
 */
#include "bench/measure.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "base/random.h"
#include "bench/allocations.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

int RunBenchmark(const char* name, const std::function<int()>& run) {
    // Must run on the thread that will do the measuring, before any counting.
    allocations::MarkMainThread();
    // A fixed seed makes the shared generator give the same sequence in every run.
    Random::Shared().Seed(1);
    if (const char* budget = std::getenv("BENCH_PICTURE_BUDGET_MB"))
        Renderer::SetPictureBudget(size_t(std::atoll(budget)) << 20);
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}

f64 MillisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<f64, std::milli>(BenchClock::now() - start).count();
}

f64 ProcessCpuMs() {
    // Processor time of all the process's threads together, so waiting adds nothing and parallel
    // work can exceed the wall clock.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return f64(now.tv_sec) * 1e3 + f64(now.tv_nsec) * 1e-6;
}

f64 Quantile(std::vector<f64> values, f64 share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // Takes a sorted value without interpolating: of 60 values, 0.5 picks index 30 and 0.99 index
    // 59. The cap is for a share of 1, which would point past the end. Sorting works on a copy, so
    // the caller's order is kept.
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<f64>(values.size())))];
}

f32 ClippedArea(std::span<const Vec2, 3> corners, const Rect& area) {
    std::vector<Vec2> polygon(corners.begin(), corners.end());
    // Cuts the polygon along one side of the rectangle: corners inside stay, and an edge that
    // crosses the limit adds the crossing point. The division is reached only when the ends lie on
    // different sides, so they differ on that axis.
    const auto clip = [&](int axis, f32 limit, bool keepAbove) {
        std::vector<Vec2> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const bool aIn = keepAbove ? a[axis] >= limit : a[axis] <= limit;
            const bool bIn = keepAbove ? b[axis] >= limit : b[axis] <= limit;
            if (aIn)
                kept.push_back(a);
            if (aIn != bIn)
                kept.push_back(a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis])));
        }
        polygon = std::move(kept);
    };
    clip(0, area.x, true);
    clip(0, area.Max().x, false);
    clip(1, area.y, true);
    clip(1, area.Max().y, false);
    // The shoelace sum, twice the signed area; the absolute value makes the winding irrelevant.
    // The triangle (0,0), (4,0), (0,4) cut at x = 2 sums to 12, so its area is 6.
    f32 twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

f32 BlockPixels(std::span<const Vec2, 3> corners, const Rect& area) {
    constexpr f32 Block = 4;
    Vec2 min = glm::max(glm::min(glm::min(corners[0], corners[1]), corners[2]), area.Min());
    Vec2 max = glm::min(glm::max(glm::max(corners[0], corners[1]), corners[2]), area.Max());
    if (min.x >= max.x || min.y >= max.y)
        return 0;
    // Blocks lie on a fixed grid, so a start at 5 moves back to 4.
    min = glm::floor(min / Block) * Block;
    // Its sign is the winding; multiplied into the edge test, it makes negative mean outside for
    // either direction.
    const f32 turn = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                     (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x);
    f32 blocks = 0;
    for (f32 y = min.y; y < max.y; y += Block) {
        for (f32 x = min.x; x < max.x; x += Block) {
            bool outside = false;
            for (int edge = 0; edge < 3 && !outside; ++edge) {
                const Vec2 a = corners[size_t(edge)], b = corners[size_t(edge + 1) % 3];
                // A block is dropped only if all four corners are beyond the same edge. A triangle
                // of area 2 within one block therefore costs 16 pixels.
                outside = true;
                for (const Vec2& corner :
                     {Vec2(x, y), Vec2(x + Block, y), Vec2(x, y + Block), Vec2(x + Block, y + Block)})
                    outside &= ((b.x - a.x) * (corner.y - a.y) - (b.y - a.y) * (corner.x - a.x)) * turn < 0;
            }
            blocks += outside ? 0 : 1;
        }
    }
    return blocks * Block * Block;
}

Coverage Cover(Node& branch, bool wholeRectangles) {
    // Kept between calls, and the list refers to the cache, so calls must not overlap.
    static GlyphCache glyphs;
    static DrawList list(glyphs);
    list.WholeRectangles = wholeRectangles;
    const Camera* camera = nullptr;
    for (const Camera* shown : Camera::Shown()) {
        // The last matching camera that draws to no target wins; with none, the coverage stays
        // empty.
        if (!shown->Target && shown->Sees(branch.GetLayer()))
            camera = shown;
    }
    Coverage coverage;
    if (!camera)
        return coverage;
    const Rect viewport = camera->PixelRect();
    list.Begin(camera->CameraToWorld(), camera->WorldToClip(), viewport);
    VisitDrawn(branch, [&](Node& node, const DrawState& state) {
        for (const auto& component : node.Components()) {
            if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && drawable->IsShown()) {
                list.SetTransform(node.WorldMatrix());
                list.SetState(state);
                drawable->Draw(list);
            }
        }
    });
    const auto pixel = [&](u32 index) {
        const Vec4& clip = list.Vertices()[index].position;
        // Divides by w and maps -1 to 1 onto the viewport, so clip (0, 0) lands in its middle.
        return viewport.At(Vec2(clip.x, clip.y) / clip.w * 0.5f + 0.5f);
    };
    for (const DrawItem& item : list.Items()) {
        const Rect shown = item.bounds.Intersection(item.scissor.value_or(viewport));
        coverage.rects.push_back(shown);
        const std::span<const u32> indices = list.Indices().subspan(item.firstIndex, item.indexCount);
        coverage.triangles += int(indices.size() / 3);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // A corner with w at or below zero has no usable projection, so the triangle adds no
            // area, though it is already in the triangle count. The negated test catches NaN too.
            if (std::ranges::any_of(indices.subspan(i, 3),
                                    [&](u32 index) { return !(list.Vertices()[index].position.w > 0); }))
                continue;
            const std::array corners{pixel(indices[i]), pixel(indices[i + 1]), pixel(indices[i + 2])};
            coverage.pixels += ClippedArea(corners, shown);
            coverage.blockPixels += BlockPixels(corners, shown);
        }
    }
    return coverage;
}
