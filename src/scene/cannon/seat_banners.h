// The banners with which a seat announces a rich catch. Their numbers count up in one second.
#pragma once

#include <vector>

#include "base/vector_math.h"
#include "core/windows/widget_table.h"
#include "scene/seats/seat_templates.h"

class Label;
class Sprite;

struct SceneFishUIEffect {
    static std::span<const WidgetField<SceneFishUIEffect>> DeclaredWidgets();
    void SetCloseTime(f32 time);
    // True, and hidden, once its time is over.
    bool Update(f32 delta);
    void DestroySelf();

    Ref<Node> effect;
    EffectFishType type{};
    Ref<Label> label;
    Ref<Sprite> m_Icon;  // The boss's, on a boss's banner.
    u32 maxGlod = 0;
    f32 toGlod = 0;
    f32 totime = 0;
    f32 maxtime = 0;
};

class SeatBanners {
public:
    void Show(EffectFishType type, i64 gold, ClientSeatId seat, Vec2 anchor, bool isExBOSS, u16 fishType);
    void Update(f32 delta);
    void Clear();

private:
    std::vector<SceneFishUIEffect> cloneEffect;
    i32 mShowEffectCount = 9;  // The depth of the newest.
};
