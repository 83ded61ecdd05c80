// The full-screen effect of reaching a new VIP level: the level's big number and a fanfare, gone after five seconds
// or at a tap. Its share button shares a picture of the screen.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;
class Sprite;

class UIEffectPlayWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "EffectRes/UIEffectPlayWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Player};
    static constexpr f32 ShowSeconds = 5;
    static std::span<const WidgetField<UIEffectPlayWnd>> DeclaredWidgets();

    enum class PlayEffectType : i8 { None = -1, VIPUpgrate = 0 };

    void SetVipLevel(u8 viplevel);
    void OnClickBreak();
    void OnClickShare();

    PlayEffectType type = PlayEffectType::None;

private:
    void OnCreate() override;

    Ref<Sprite> m_LevelNumber;
    Ref<Label> m_Caption;
    Ref<Node> m_Mask;
};
