// The offer, made once per player and sea, to move on to the next sea when the player has unlocked a bet high enough
// for it. Accepting leaves the table, and the hall takes the player on at once.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;

class FishPush final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/Skill/FishPush";
    static constexpr WindowLifetime WindowLife{LivesWith::Table};
    static constexpr u8 NoRoom = 255;
    // The four seas of the hall's cards.
    static constexpr i32 LastSea = 3;
    static std::span<const WidgetField<FishPush>> DeclaredWidgets();

    // After an unlock at a table.
    static void PushFishNextScene();
    // The preference that records an offer.
    static std::string OfferKey(u32 userId, i32 roomType);

    void SetULockSceneFish(u8 type);

    u8 PushFishSceneType = NoRoom;

private:
    void OnCreate() override;
    void OnNextFishScene();
    void OnClose();

    Ref<Label> m_Rate;
    Ref<Label> m_Sea;
};
