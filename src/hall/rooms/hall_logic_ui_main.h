// The hall's main page: four room cards, whose figures come from the web service, and the ways to the other kinds of
// play.
#pragma once

#include <string>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Json;

struct FishRoomListItemData {
    i32 mingold = 0;
    i32 gunmin = 0;  // The lowest and the highest bet.
    i32 gunmax = 0;
};

struct FishRoomObj {
    std::vector<FishRoomListItemData> fishroomconfig;  // By table type.
};

// The reply's "fishroomconfig"; a figure that is missing or not a number reads as 0.
FishRoomObj ReadRoomList(const Json& data);
// A card's figure: "950", or "12K" from 1000 on.
std::string InThousands(i32 number);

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
};
