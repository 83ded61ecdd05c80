/*
 * Animates a picture in the world and adds it to the draw list. `OnUpdate` advances the phase,
 * scroll and frame, writing the last two into `Paint`; `Draw` then reads them to make a flat
 * rectangle, a polygon or a bent grid.
 */
#include "engine/render/picture_mesh.h"

#include "base/numbers.h"

namespace {

// Takes the camera's axes, scaled by the lengths of the object's own, and keeps its position.
// Lengths are never negative, so mirroring is lost along with rotation.
Mat4 FacingCamera(const Mat4& toWorld, const Mat4& cameraToWorld) {
    const auto axis = [&](int i) { return cameraToWorld[i] * glm::length(toWorld[i]); };
    return {axis(0), axis(1), axis(2), toWorld[3]};
}

// A software driver pays dearly for narrow triangles, so a mesh is only as fine as its size on the screen needs. The
// gap between a curve and its chords falls with the square of their number.
glm::ivec2 CellsFor(std::span<const Bend> bends, Vec2 pixels) {
    glm::ivec2 full(1);
    for (const Bend& bend : bends)
        full = glm::max(full, bend.Cells());
    const auto share = [](int cells, f32 length) {
        // With 16 cells wanted, a side a quarter of `FullDetailPixels` long gets 16 * sqrt(1/4) =
        // 8. At least 1 is kept because `DrawBent` divides by the count.
        return std::clamp(Truncate<int>(std::ceil(f32(cells) * std::sqrt(length / Bend::FullDetailPixels))), 1, cells);
    };
    return {share(full.x, pixels.x), share(full.y, pixels.y)};
}

}  // namespace

void PictureMesh::ShowFrame(f32 fraction) {
    // Of 4 frames, a fraction of 0.5 shows frame 2; a fraction of 1 would give 4, past the end,
    // hence the limit.
    if (!Frames.empty())
        Paint.MainTex = *Frames[std::min(size_t(Clamp01(fraction) * f32(Frames.size())), Frames.size() - 1)];
}

void PictureMesh::OnShow() {
    m_FrameClock = 0;
}

void PictureMesh::OnUpdate(f32 delta) {
    // Wrapping at 12 cycles keeps bends seamless whose beats are halves, thirds or quarters.
    if (PhaseRate != 0)
        Phase = std::fmod(Phase + PhaseRate * delta, 12.0f);
    if (Scroll != Vec2(0))
        Paint.Offset = glm::fract(Paint.Offset + Scroll * delta);
    if (FrameRate > 0 && !Frames.empty()) {
        // The clock runs from 0 to 1 over the whole sequence: at 10 frames a second, 5 frames take
        // half a second.
        m_FrameClock = glm::fract(m_FrameClock + delta * FrameRate / f32(Frames.size()));
        ShowFrame(m_FrameClock);
    }
}

void PictureMesh::Draw(DrawList& list) {
    if (Upright)
        list.SetTransform(FacingCamera(list.Transform(), list.CameraToWorld()));
    const Rect rect = Rect::FromCorners(-Pivot * Size, (1.0f - Pivot) * Size);
    if (Bends.empty() || BendStrength == 0)
        DrawFlat(list, rect);
    else if (list.MaySee(glm::length(rect.Center()) + glm::length(Size)))
        DrawBent(list, rect);
}

// A sprite with a shape is drawn as that polygon, unless the picture is tiled or scrolled, which moves its pixels.
void PictureMesh::DrawFlat(DrawList& list, const Rect& rect) const {
    const std::span<const Vec2> shape = Paint.MainTex.shape;
    const Rect uv = Paint.Uv();
    const Color color = Paint.VertexColor();
    constexpr size_t MostCorners = 8;
    if (shape.size() < 3 || shape.size() > MostCorners || uv != Paint.MainTex.uv || list.WholeRectangles) {
        list.AddRect(Paint.MakeBrush(), rect, uv, color);
        return;
    }
    std::array<Vertex, MostCorners> corners;
    std::array<u16, 3 * (MostCorners - 2)> indices;
    for (size_t i = 0; i < shape.size(); ++i)
        corners[i] = {Vec3(rect.At(shape[i]), 0), uv.At(shape[i]), color};
    // A fan round corner 0: four corners give 0 1 2 and 0 2 3. This covers the polygon correctly
    // only if it is convex.
    for (size_t i = 2; i < shape.size(); ++i) {
        indices[3 * (i - 2)] = 0;
        indices[3 * (i - 2) + 1] = u16(i - 1);
        indices[3 * (i - 2) + 2] = u16(i);
    }
    list.AddTriangles(Paint.MakeBrush(), std::span(corners).first(shape.size()),
                      std::span(indices).first(3 * (shape.size() - 2)));
}

void PictureMesh::DrawBent(DrawList& list, const Rect& rect) const {
    // Kept between calls to reuse their memory, hence the clearing.
    static std::vector<Vertex> vertices;
    static std::vector<u16> indices;
    vertices.clear();
    indices.clear();

    const glm::ivec2 cells = CellsFor(Bends, glm::abs(Size) * list.PixelsPerUnit());
    const Rect uv = Paint.Uv();
    const Color color = Paint.VertexColor();
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 point = Vec2(column, row) / Vec2(cells);
            Vec2 shift(0);
            for (const Bend& bend : Bends)
                shift += bend.Shift(point, Phase);
            if (row > 0 && column > 0) {
                // This vertex is pushed only further down, so the current size is its index. With
                // 2 cells across, the first cell has `here` 4 and `below` 1, giving the triangles
                // 0 3 4 and 0 4 1.
                const u16 here = u16(vertices.size());
                const u16 below = u16(here - cells.x - 1);
                indices.insert(indices.end(), {u16(below - 1), u16(here - 1), here, u16(below - 1), here, below});
            }
            // Only the position is bent; uv comes from the unshifted point, so the picture follows
            // the bend.
            vertices.push_back({Vec3(rect.At(point + shift * BendStrength), 0), uv.At(point), color});
        }
    }
    list.AddTriangles(Paint.MakeBrush(), vertices, indices);
}
