// Merges sorted items into few draw calls without changing the picture. An item joins the earliest batch that has its
// texture and is not below anything the item overlaps; overlap is judged on a coarse grid over the viewport. So icons
// and labels that alternate down a list still take two calls.
//
// Each batch gets its items' vertices together, in a list of the batcher's own, and 16-bit indices that count from its
// first vertex: a software driver looks for rectangles among the triangles of a draw call, which it fills by a faster
// path, only when the call has 16-bit indices that start at zero and no more of them than it takes in one go.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

struct Batch {
    Texture* texture;
    Texture* overlay;
    bool shaded;
    bool solid;
    bool shrunk;        // Somewhere one of its items reads a smaller mipmap level than the first.
    LevelsRead levels;  // Which levels its items read.
    bool tinted;        // Some vertex of its items is not opaque white.
    std::optional<Rect> scissor;
    Rect bounds;  // Of its items, in pixels.
    u32 firstIndex = 0;
    u32 indexCount = 0;
    u32 firstVertex = 0;
    u32 vertexCount = 0;
};

class Batcher {
public:
    // The list must be sorted.
    void Merge(const DrawList& list);

    std::span<const Batch> Batches() const { return m_Batches; }
    std::span<const DeviceVertex> Vertices() const { return m_Vertices; }
    std::span<const u16> Indices() const { return m_Indices; }

    // A batch takes no more indices than this, unless one item has more, nor more vertices than 16 bits count.
    static constexpr u32 MostIndices = 4096;

private:
    static constexpr int Columns = 96;
    static constexpr int Rows = 54;

    u32 Assign(const DrawItem& item, const Rect& viewport);
    void CutUnderOpaqueBands(const DrawList& list);
    u32 Join(const DrawItem& item, u32 earliest);
    void Gather(const DrawList& list);

    std::array<u32, Columns * Rows> m_TopBatch{};
    std::vector<Batch> m_Batches;
    std::vector<u32> m_BatchOfItem;
    std::vector<DeviceVertex> m_Vertices;
    std::vector<u16> m_Indices;
    std::vector<u32> m_ItemsOfBatch;
};
