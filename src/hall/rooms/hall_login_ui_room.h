// The room carousel: a card for each kind of room, two on screen at a time. The position outlasts a restart.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "hall/table_types.h"

class ScrollView;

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

    void OnCreate() override;
    void OnHide() override;

    void BuildCards();
    void FillCard(Node& card, const TableInfo& table);

    i32 PositionCount() const;
    void Turn(i32 step);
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
