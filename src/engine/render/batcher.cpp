#include "engine/render/batcher.h"

#include <algorithm>
#include <utility>

namespace {

// An item without an overlay has zero amounts, so it looks the same under any overlay.
bool Suits(const Batch& batch, const DrawItem& item) {
    if (batch.texture != item.texture || (item.overlay && batch.overlay != item.overlay))
        return false;
    return batch.scissor == item.scissor || (!item.scissor && batch.scissor->Contains(item.bounds));
}

}  // namespace

void Batcher::Merge(const DrawList& list) {
    m_TopBatch.fill(0);
    m_Batches.clear();
    m_BatchOfItem.clear();
    for (const DrawItem& item : list.Items())
        m_BatchOfItem.push_back(Assign(item, list.Viewport()));
    GatherIndices(list);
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
        batch = m_Batches.insert(batch, {item.texture, item.overlay, item.shaded, item.solid, false, item.scissor});
    batch->shaded |= item.shaded;
    batch->solid &= item.solid;
    batch->shrunk |= item.shrunk;
    batch->indexCount += item.indexCount;
    return u32(batch - m_Batches.begin());
}

void Batcher::GatherIndices(const DrawList& list) {
    u32 total = 0;
    for (Batch& batch : m_Batches) {
        batch.firstIndex = total;
        total += std::exchange(batch.indexCount, 0);
    }
    m_Indices.resize(total);
    for (size_t i = 0; i < m_BatchOfItem.size(); ++i) {
        const DrawItem& item = list.Items()[i];
        Batch& batch = m_Batches[m_BatchOfItem[i]];
        std::ranges::copy(list.Indices().subspan(item.firstIndex, item.indexCount),
                          &m_Indices[batch.firstIndex + batch.indexCount]);
        batch.indexCount += item.indexCount;
    }
}
