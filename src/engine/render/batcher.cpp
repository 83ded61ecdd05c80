#include "engine/render/batcher.h"

#include <algorithm>
#include <utility>

namespace {

// An item without an overlay has zero amounts, so it looks the same under any overlay.
bool Suits(const Batch& batch, const DrawItem& item) {
    if (batch.texture != item.texture || (item.overlay && batch.overlay != item.overlay))
        return false;
    if (batch.indexCount + item.indexCount > Batcher::MostIndices ||
        batch.vertexCount + item.vertexCount > DrawList::MostVertices)
        return false;
    return batch.scissor == item.scissor || (!item.scissor && batch.scissor->Contains(item.bounds));
}

// The whole pixels of the view that opaque pixels over `covered` leave open, when it runs across the view from one
// edge; a pixel is covered when its centre lies inside. Nothing when it covers no whole row or column from an edge.
std::optional<Rect> LeftOpen(const Rect& view, const Rect& covered) {
    constexpr f32 Slack = 0.01f;
    const auto reaches = [&](f32 edge, f32 viewEdge, f32 inward) { return (edge - viewEdge) * inward <= 0.5f - Slack; };
    std::optional<Rect> open;
    for (const int axis : {0, 1}) {
        const int other = 1 - axis;
        if (!reaches(covered.Min()[other], view.Min()[other], 1) ||
            !reaches(covered.Max()[other], view.Max()[other], -1))
            continue;
        Vec2 min = view.Min(), max = view.Max();
        if (reaches(covered.Min()[axis], view.Min()[axis], 1))
            min[axis] = std::ceil(covered.Max()[axis] - 0.5f - Slack);  // The first row whose centre is not inside.
        else if (reaches(covered.Max()[axis], view.Max()[axis], -1))
            max[axis] = std::floor(covered.Min()[axis] + 0.5f + Slack);
        else
            continue;
        const Rect left = Rect::FromCorners(min, glm::max(min, max));
        if (!open || left.width * left.height < open->width * open->height)
            open = left;
    }
    return open;
}

}  // namespace

void Batcher::Merge(const DrawList& list) {
    m_TopBatch.fill(0);
    m_Batches.clear();
    m_BatchOfItem.clear();
    for (const DrawItem& item : list.Items())
        m_BatchOfItem.push_back(Assign(item, list.Viewport()));
    Gather(list);
    CutUnderOpaqueBands(list);
}

// A batch of one item that paints over a band across the whole view from one of its edges with opaque pixels, as the
// near reef does along the bottom of the sea, hides the rows (or columns) that it covers from every batch before it.
// Those batches are scissored to what it leaves open, and dropped if nothing is left, so that the driver does not fill
// pixels that are drawn over. An item that was put into a batch before the band although it comes after it in the order
// lies clear of the band, since it overlaps none of the band's cells.
void Batcher::CutUnderOpaqueBands(const DrawList& list) {
    std::vector<u32>& items = m_ItemsOfBatch;
    items.assign(m_Batches.size(), 0);
    for (const u32 batch : m_BatchOfItem)
        ++items[batch];
    const Rect& view = list.Viewport();
    for (size_t i = 0; i < m_BatchOfItem.size(); ++i) {
        const u32 band = m_BatchOfItem[i];
        const DrawItem& item = list.Items()[i];
        if (band == 0 || items[band] != 1 || item.hides.IsEmpty() || item.scissor)
            continue;
        const std::optional<Rect> open = LeftOpen(view, item.hides);
        if (!open)
            continue;
        for (Batch& below : std::span(m_Batches).first(band)) {
            if (open->Contains(below.bounds))
                continue;
            below.bounds = below.bounds.Intersection(*open);
            below.scissor = below.scissor.value_or(view).Intersection(*open);
        }
    }
    std::erase_if(m_Batches, [](const Batch& batch) { return batch.bounds.IsEmpty(); });
}

u32 Batcher::Assign(const DrawItem& item, const Rect& viewport) {
    const auto cell = [&](Vec2 pixel) {
        const Vec2 at = (pixel - viewport.Min()) / viewport.Size();
        return glm::ivec2(std::clamp(int(at.x * Columns), 0, Columns - 1), std::clamp(int(at.y * Rows), 0, Rows - 1));
    };
    const glm::ivec2 min = cell(item.bounds.Min());
    const glm::ivec2 max = cell(item.bounds.Max());
    const auto row = [&](int y) { return std::span(m_TopBatch).subspan(y * Columns + min.x, max.x - min.x + 1); };

    u32 earliest = 0;
    for (int y = min.y; y <= max.y; ++y)
        earliest = std::max(earliest, std::ranges::max(row(y)));
    const u32 batch = Join(item, earliest);
    for (int y = min.y; y <= max.y; ++y)
        std::ranges::fill(row(y), batch);
    return batch;
}

u32 Batcher::Join(const DrawItem& item, u32 earliest) {
    auto batch =
        std::find_if(m_Batches.begin() + earliest, m_Batches.end(), [&](const Batch& b) { return Suits(b, item); });
    if (batch == m_Batches.end())
        batch = m_Batches.insert(
            batch, {item.texture, item.overlay, item.shaded, item.solid, false, 0, false, item.scissor, item.bounds});
    batch->shaded |= item.shaded;
    batch->tinted |= item.tinted;
    batch->solid &= item.solid;
    batch->shrunk |= item.shrunk;
    batch->levels |= item.levels;
    batch->bounds = batch->bounds.Union(item.bounds);
    batch->indexCount += item.indexCount;
    batch->vertexCount += item.vertexCount;
    return u32(batch - m_Batches.begin());
}

void Batcher::Gather(const DrawList& list) {
    u32 indices = 0, vertices = 0;
    for (Batch& batch : m_Batches) {
        batch.firstIndex = indices;
        batch.firstVertex = vertices;
        indices += std::exchange(batch.indexCount, 0);
        vertices += std::exchange(batch.vertexCount, 0);
    }
    m_Indices.resize(indices);
    m_Vertices.resize(vertices);
    for (size_t i = 0; i < m_BatchOfItem.size(); ++i) {
        const DrawItem& item = list.Items()[i];
        Batch& batch = m_Batches[m_BatchOfItem[i]];
        std::ranges::copy(list.Vertices().subspan(item.firstVertex, item.vertexCount),
                          &m_Vertices[batch.firstVertex + batch.vertexCount]);
        // The item's vertices now start at this place in the batch's.
        const u32 shift = batch.vertexCount - item.firstVertex;
        u16* out = &m_Indices[batch.firstIndex + batch.indexCount];
        for (const u32 index : list.Indices().subspan(item.firstIndex, item.indexCount))
            *out++ = u16(index + shift);
        batch.indexCount += item.indexCount;
        batch.vertexCount += item.vertexCount;
    }
}
