// The hall's main page: four room cards, whose figures come from the web service, and the ways to the other kinds of
// play.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "hall/rooms/room_figures.h"

class HallLogicUI_Main final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/MainHallWind";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static std::span<const WidgetField<HallLogicUI_Main>> DeclaredWidgets();

private:
    void OnCreate() override;
    void OnShow() override;

    void getFishRoomList();
    void InitCenterView();
    void JoinRoom(const Node& card);

    void OpenMatch();
    void FreeMatch();
    void OpenFishingPattern();
    void OpenSmallGames();
    void JionRoom();

    void NewFishGUID(u32 step);
    void FollowGuide(u32 nextStep);
    void SmallGameGUID(u32 step);

    FishRoomObj fishRoomObj;
    Ref<Node> m_EntertainmentButton;
    Ref<Node> m_Cards;
};
