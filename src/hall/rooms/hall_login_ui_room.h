// The room carousel: a card for each kind of room, two on screen at a time. The position outlasts a restart.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "hall/table_types.h"

class Label;
class ScrollView;

// What a card shows of its room, found under the card's node.
struct CarouselCardParts {
    static std::span<const WidgetField<CarouselCardParts>> DeclaredWidgets();

    Ref<Label> m_Title;
    Ref<Label> m_Terms;
    Ref<Label> m_Tips;  // Once the room's bets are unlocked.
    Ref<Label> m_Rate;  // Until then: the bet that unlocks them.
    Ref<Node> m_PickTable;
};

class HallLoginUI_Room final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/HallRoomWind";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static inline Ref<HallLoginUI_Room> Instance;
    static std::span<const WidgetField<HallLoginUI_Room>> DeclaredWidgets();

    // What the guide does when the player follows its step: joins the first room, and goes on there. When the join
    // comes to nothing, the guide shows `step` again while the rooms are shown, and ends otherwise.
    static void FollowGuideStep(u32 step, u32 nextStep);

private:
    static constexpr f32 InvWidth = 600;  // From one card to the next.
    static constexpr f32 Glide = 10;      // The spring's strength for a turn.
    static constexpr f32 Jump = 10000;    // And for a move that is seen at once.

    // The carousel's position, kept in the device's account file.
    static u8& RememberedPosition();

    void OnCreate() override;
    void OnHide() override;

    void BuildCards();
    void FillCard(Node& card, const TableInfo& table);

    i32 PositionCount() const;
    void Turn(i32 step);
    void TurnLeft();
    void TurnRight();
    void SnapAfterDrag();
    void MoveTo(i32 position, f32 strength);

    void QuickPlay();
    void OpenPicker(u8 type);
    void ShowGuideStep(u32 step);

    std::vector<RoomType> mRoomTypes{RoomType::One, RoomType::Two, RoomType::Three, RoomType::Foure,
                                     RoomType::VIP, RoomType::Six, RoomType::BOOM};
    Ref<ScrollView> m_View;
    u8 index = 0;
    Ref<Node> m_Cards;
    Ref<Node> m_FirstCard;
};
