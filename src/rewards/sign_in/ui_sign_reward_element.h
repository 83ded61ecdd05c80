// One day of the sign-in week: its name, its reward, the mark of a day signed and the glow of today.
#pragma once

#include <string>
#include <vector>

#include "config/tables/items.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"

class Label;
class Sprite;

class UISignRewardElement final : public Component {
public:
    void Bind(Bindings& bindings) override;

    // The first item of the day's reward; an item the configuration lacks shows nothing.
    void SetReward(const std::vector<tagItemOnce>& items);
    // Dims a day that is past.
    void SetMask(bool masked);
    void SetDayNumLabelColor(Color color);
    void SetRewardNumLabelColor(Color color);
    void SetBgSprite(std::string_view spriteName);
    void SetState(bool signed_);
    void SetDayLabel(i32 day);
    std::string getDayLabel() const;
    // Lights the day that a sign-in today takes.
    void SetToday(bool today);

private:
    void OnCreate() override;

    Ref<Sprite> m_BgSprite;
    Ref<Node> m_GetState;
    Ref<Label> m_DayLabel;
    Ref<Label> rewardNumText;
    Ref<Sprite> rewardIcon;
    Ref<Node> m_Today;
};
