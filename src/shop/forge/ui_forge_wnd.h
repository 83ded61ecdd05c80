// The forge, which unlocks the player's next cannon rate: four gems and diamonds, and rough stones that make success
// certain if the player switches them on. The server decides the outcome, which one of two effects then shows.
#pragma once

#include <array>

#include "core/windows/view.h"
#include "engine/routine.h"
#include "shop/bag/bag_rules.h"

class Label;
class Slider;
class Sprite;

// A success or failure effect of the forge: it pops up, says how many stones came back, and goes by itself.
class UIForgeEffect final : public Component {
public:
    void ShowEffect(f32 _time, u8 returnStoneNum);
    void HidenSelf();

private:
    RoutineHandle m_Hiding;
};

class UIForgeWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "ForgeRes/UIForgeWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<UIForgeWnd> Instance;

    void UpdateForgeData();
    void HandleForgeResult(bool result, u8 rateIndex, u8 returnStoneNum);
    void OnForgeClick();

    bool UsesStones() const;

private:
    void OnCreate() override;
    void OnUseStone();
    void SetUsesStones(bool used);
    static BagRules::ForgeTables Tables();

    u8 m_rateIndex = 0;
    u32 m_stoneNum = 0;
    std::array<u32, 5> OnlyID{};
    std::string needMaterial;

    std::array<Ref<Label>, 5> m_MaterialLabels;
    Ref<Label> GunLabel, PriceLabel, ScoreLabel;
    Ref<Sprite> CheckMark, GunPos;
    Ref<Slider> m_ProgressBar;
    Ref<UIForgeEffect> failed, successed;
};
