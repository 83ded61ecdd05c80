// The sign-in window: the seven days of the sign-in week, each with its reward, the days signed so far marked, and
// today's waiting for a tap. The state and the request are the sign-in manager's; the window only shows them.
#pragma once

#include <vector>

#include "config/tables/items.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/color.h"

class Label;
class Sprite;

// One day of the week.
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

private:
    void OnCreate() override;

    Ref<Sprite> m_BgSprite;
    Ref<Node> m_GetState;
    Ref<Label> m_DayLabel;
    Ref<Label> rewardNumText;
    Ref<Sprite> rewardIcon;
};

class UISignWnd final : public View {
public:
    static std::span<const WidgetField<UISignWnd>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "SignRes/UISignWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static constexpr u8 DaysInWeek = 7;
    static inline Ref<UISignWnd> Instance;
    static inline u32 PlayerID = 0;

    // Shows the week again and binds the days' taps. The sign-in events call it while the window is open.
    void UpdateSignData();

    // The day of the week, from 1, that a sign-in today counts as: the next after those signed in a row, or the one
    // signed today. A full week starts again.
    static u8 TodayInWeek(u8 daysSigned, bool signedToday);

private:
    void OnCreate() override;
    void OnTapDay(u8 day);

    Ref<Node> CloseBtn;
};
