// The bar of the torpedo table: its two torpedoes, which are never bought here, and the way out.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "scene_hud/bars/closing_watch.h"
#include "scene_hud/bars/skill_buttons.h"
#include "scene_hud/bars/vip_banner.h"

class BulletFishUI final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/Skill/BulletFishUI";
    static constexpr WindowLifetime WindowLife{LivesWith::Table};
    static inline Ref<BulletFishUI> Instance;
    static std::span<const WidgetField<BulletFishUI>> DeclaredWidgets();

    void UpdateData();
    void UseSkill(SkillType type);
    // Either torpedo cools both buttons down.
    void PlayCD();

    void ShowGZEffect(ClientSeatId seat) { m_Banner.ShowGZEffect(seat); }
    void SetVIPEffectHeader(const Picture& head, ClientSeatId seat) { m_Banner.SetVIPEffectHeader(head, seat); }

private:
    void OnCreate() override;
    void OnUpdate(f32 delta) override;
    void UpdateBombTime();
    void UseGoldTorpedo();
    void UseWhiteTorpedo();
    void LeaveTable();

    SkillButtons m_Buttons;
    VipBanner m_Banner;
    ClosingWatch m_Closing;
    Ref<Node> m_BannerNode;
    Ref<Node> m_GoldTorpedoButton;
    Ref<Node> m_WhiteTorpedoButton;
    // A torpedo fired is a torpedo taken from the bag: until the server has fired it, or refused, a second press of
    // its button, as of a double click, asks for no other, which the server would refuse as cooling down.
    SpendGuard m_FiringGold{"A gold torpedo"};
    SpendGuard m_FiringWhite{"A platinum torpedo"};
};
