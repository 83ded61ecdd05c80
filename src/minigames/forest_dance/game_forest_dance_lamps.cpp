// The wheel's ring of lamps: each painted red, yellow or green from a byte of the wheel game's layout, at once or one
// lamp at a time, and read back for the owner and the tests.
#include <algorithm>

#include "engine/render/picture_mesh.h"
#include "minigames/forest_dance/game_forest_dance_wnd.h"

void GameForestDanceWnd::InitPoint() {
    pointObj.clear();
    const Ref<Node> lamps = m_BaseWndObject->Child(0)->Child(0);
    for (int i = 0; i < static_cast<int>(LampCount); ++i) {
        const Ref<Node> lamp = lamps->Child(i);
        pointObj.push_back(lamp ? lamp->Child(0)->Get<PictureMesh>() : Ref<PictureMesh>{});
    }
}

const Material& GameForestDanceWnd::DatetoMaterial(u8 byDate) const {
    if (byDate < 4)
        return material[0];
    return byDate < 8 ? material[1] : material[2];
}

void GameForestDanceWnd::SetTableAreaDate(std::span<const u8> areaData, bool bShowAnimation) {
    const size_t painted = std::min(areaData.size(), LampCount);
    if (painted == 0)
        return;
    ColorFillList.push_back({0, &DatetoMaterial(areaData[0])});
    for (size_t i = 1; i < painted; ++i)
        ColorFillList.push_back({static_cast<u8>(i), &DatetoMaterial(areaData[painted - i])});
    if (bShowAnimation)
        return;
    for (const ColorFill& fill : ColorFillList)
        Paint(fill);
    ColorFillList.clear();
}

void GameForestDanceWnd::Paint(const ColorFill& fill) {
    if (fill.byIndex < pointObj.size() && pointObj[fill.byIndex])
        pointObj[fill.byIndex]->Paint = *fill.FillMaterial;
}

const Material* GameForestDanceWnd::LampMaterial(size_t lamp) const {
    if (lamp >= pointObj.size() || !pointObj[lamp])
        return nullptr;
    const Picture& shown = pointObj[lamp]->Paint.MainTex;
    for (const Material& kind : material) {
        if (kind.MainTex == shown)
            return &kind;
    }
    return nullptr;
}
