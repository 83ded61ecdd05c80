// The forge, which unlocks the player's next cannon rate: four gems and diamonds, and rough stones that make success
// certain if the player switches them on. The server decides the outcome, which one of two effects then shows.
#pragma once

#include <array>
#include <optional>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "shop/bag/bag_rules.h"
#include "shop/forge/ui_forge_effect.h"

class Label;
class Slider;
class Sprite;

class UIForgeWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "ForgeRes/UIForgeWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<UIForgeWnd> Instance;
    static std::span<const WidgetField<UIForgeWnd>> DeclaredWidgets();

    void UpdateForgeData();
    void HandleForgeResult(bool result, u8 rateIndex, u8 returnStoneNum);
    void OnForgeClick();

    bool UsesStones() const;

private:
    void OnCreate() override;
    static BagRules::ForgeTables Tables();
    static constexpr std::size_t MaterialCount = 4;

    // The materials and the rough stones.
    void ShowGemIcons();
    // The bag's stack of each material, in OnlyID.
    void FindMaterialStacks();
    void ShowMaterials();
    void ShowStones(const BagRules::ForgeTables& tables, bool allUnlocked);
    // How many the bag holds of the material in this slot (the last is the rough stones); nothing without a stack.
    std::optional<u32> Held(std::size_t slot) const;
    void OnUseStone();
    void SetUsesStones(bool used);
    // The count of each gem, and last of the rough stones.
    Ref<Label>& MaterialLabel(std::size_t index);
    Ref<Sprite>& GemIcon(std::size_t index);

    u8 m_rateIndex = 0;
    u32 m_stoneNum = 0;
    std::array<u32, 5> OnlyID{};
    std::string needMaterial;

    Ref<Label> m_Material1Label, m_Material2Label, m_Material3Label, m_Material4Label, m_StonesLabel;
    Ref<Sprite> m_Gem1Icon, m_Gem2Icon, m_Gem3Icon, m_Gem4Icon;
    Ref<Label> GunLabel, PriceLabel, ScoreLabel;
    Ref<Sprite> CheckMark, GunPos;
    Ref<Slider> m_ProgressBar;
    Ref<UIForgeEffect> failed, successed;
    SpendGuard m_Spend{"A forging"};
};
