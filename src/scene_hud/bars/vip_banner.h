// Announces players of a high VIP level as they sit down, one after another.
#pragma once

#include <deque>

#include "base/ref.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "sea/seats.h"

class AlphaTween;
class Label;
class PositionTween;
class Sprite;

class VipBanner {
public:
    static std::span<const WidgetField<VipBanner>> DeclaredWidgets();
    // Nothing is announced without a banner.
    void Init(Ref<Node> banner);
    void Update(f32 delta);

    void ShowGZEffect(ClientSeatId seat);
    // An uploaded head picture has arrived.
    void SetVIPEffectHeader(const Picture& head, ClientSeatId seat);

private:
    static constexpr f32 VIPMaxTimeCount = 3;

    void Start(ClientSeatId seat);
    bool SetVipEffectInfo(ClientSeatId seat);

    Ref<Node> mVipEffectObject;
    Ref<Sprite> m_Head;
    Ref<PositionTween> m_Slide;
    Ref<AlphaTween> m_Fade;
    Ref<Label> m_VipLevel;
    Ref<Label> m_Name;
    std::deque<ClientSeatId> mPlayVipSeatVip;
    std::array<Picture, SeatCount> mPlayTexture;
    std::optional<ClientSeatId> toPlaySeat;
    f32 mVipEffectTimeCount = 0;
    bool m_Leaving = false;
};
