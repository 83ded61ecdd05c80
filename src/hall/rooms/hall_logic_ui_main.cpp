/*
 * Runs the hall's main page: it asks the web service for the rooms' figures, shows them on four
 * cards, and turns presses into page changes, windows or joins. OnCreate binds the widgets,
 * registers two guide handlers and posts the request; the reply fills fishRoomObj, and only then
 * does InitCenterView make the cards answer. A card's press goes through JoinRoom, which reads the
 * same fishRoomObj, to JoinFromCard. The other buttons do not wait for the reply.
 */
#include "hall/rooms/hall_logic_ui_main.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/log.h"
#include "config/channel/platfrom_channel.h"
#include "core/audio/global_audio_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/table_types.h"
#include "platform/analytics_instance.h"
#include "platform/web/web_parameters.h"
#include "platform/web/web_service.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "scene_hud/convert_fish_coin.h"
#include "scene_hud/guide/guid.h"

namespace {

constexpr std::array mRoomTypes{RoomType::One, RoomType::Two, RoomType::Three, RoomType::Foure};

void IntroducePlayerToAnalytics() {
    if (const Ref<AnalyticsInstance> analytics = AnalyticsInstance::Instance) {
        analytics->SetAccount(std::to_string(Me().GetUserID()));
        analytics->SetLevel(Me().GetLevel());
        analytics->SetAccountName(Me().GetNickName());
    }
}

// Does nothing when Login_UI() gives no hall page, so a press that comes too late is dropped.
void TurnPage(Hall_State page) {
    if (const Ref<HallLogicUI> hall = HallRunTimeInfo::Login_UI())
        hall->ChangeHallWind(page);
}

}  // namespace

REGISTER_WINDOW(HallLogicUI_Main);

// The guides HallMatchGUID and FishSceneGUID have no step on this page.
std::span<const WidgetField<HallLogicUI_Main>> HallLogicUI_Main::DeclaredWidgets() {
    // Static, as the returned span points into the table and would dangle with a plain local.
    // ButtonEntertainment stands in it twice, once as the node that the guide copies and once for
    // its click, so a renamed node needs both rows changed.
    static constexpr WidgetField<HallLogicUI_Main> widgets[]{
        WidgetAt<&HallLogicUI_Main::m_EntertainmentButton>("ButtonEntertainment"),
        WidgetAt<&HallLogicUI_Main::m_Cards>("Scroll View/Item"),
        ClickAt<&HallLogicUI_Main::OpenFishingPattern>("ButtonEntertainment"),
        ClickAt<&HallLogicUI_Main::OpenMatch>("ButtonMatch"),
        ClickAt<&HallLogicUI_Main::FreeMatch>("ButtonFreeMatch"),
        ClickAt<&HallLogicUI_Main::JionRoom>("ButtonFishCoin"),
        ClickAt<&HallLogicUI_Main::OpenSmallGames>("ButtonSmallGames"),
    };
    return widgets;
}

void HallLogicUI_Main::OnCreate() {
    // Comes first: the reply's InitCenterView reads m_Cards, and NewFishGUID copies
    // m_EntertainmentButton.
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::SmallGameGUID, [this](u32 step) { SmallGameGUID(step); });
    UIRegistrationEvent(UIEvent::NewFishSceneGUID, [this](u32 step) { NewFishGUID(step); });
    getFishRoomList();
    SceneObjMgr::Instance().SetWaterEffect(true);
    IntroducePlayerToAnalytics();
}

// Each guide begins on this page, if the server says that it has not ended.
void HallLogicUI_Main::OnShow() {
    for (const UIEventStringType guide :
         {UIEventStringType::NewFishSceneGUID, UIEventStringType::HallMatchGUID, UIEventStringType::FishSceneGUID})
        GUID::GetModleGUID(guide);
    if (PlatfromChannel::Is_ON_OFF(PlatfromSwitch_ON_OFF::SmallSelect))
        GUID::GetModleGUID(UIEventStringType::SmallGameGUID);
}

void HallLogicUI_Main::getFishRoomList() {
    WebService::Post(this, "V1_A_001A", FishRoomHttpParams{}, [this](const Json& data) {
        fishRoomObj = ReadRoomList(data);
        InitCenterView();
    });
}

// A card answers only once the figures have come, as its join needs them.
void HallLogicUI_Main::InitCenterView() {
    for (const RoomType type : mRoomTypes) {
        // The node's name is the type's number, "0" for One to "3" for Foure, and JoinRoom reads
        // the type back from it.
        const Ref<Node> card = m_Cards->Find(ToText(ToUnderlying(type)));
        ::OnClick(this, card, {}, HeldPress("the loading view, which covers the screen at once"),
                  [this](Node& clicked) { JoinRoom(clicked); });
        // A list shorter than four leaves the later cards without figures, yet they keep their
        // click, and JoinRoom then logs the gap.
        if (const FishRoomListItemData* room = At(fishRoomObj.fishroomconfig, ToUnderlying(type))) {
            RoomCardFigures figures;
            BindWidgets(figures, *card);
            figures.Show(*room);
        }
    }
}

// The number in the card's name serves twice, as the index into fishroomconfig and as the table
// type to join. With a mingold of 5000, a GetGlobel() of 4999 gets the report and 5000 goes on to
// the join.
void HallLogicUI_Main::JoinRoom(const Node& card) {
    const std::optional<u8> type = Parse<u8>(card.Name());
    if (!type)
        return;
    const FishRoomListItemData* room = At(fishRoomObj.fishroomconfig, *type);
    if (!room)
        LogError("JoinRoom Error:the room list has no entry {}", *type);
    else if (Me().GetGlobel() < room->mingold)
        Report(UOM_FISHROOM_NO_VALUE_1);
    else
        JoinFromCard(*type);
}

void HallLogicUI_Main::OpenMatch() {
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound1);
    TurnPage(Hall_State::Hall_FreeRach);
}

void HallLogicUI_Main::FreeMatch() {
    if (Me().GetLevel() < HallLoginUI_Contest::FirstLevel)
        return ShowKeyTip("MatchButtonText16", 2);
    WindowsManager::Instance().Open<HallLoginUI_Contest>();
    HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_Contest);
}

void HallLogicUI_Main::OpenFishingPattern() {
    TurnPage(Hall_State::Hall_SelectRoom);
}

void HallLogicUI_Main::OpenSmallGames() {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint("功能暂未开放");
}

// Opens the ConvertFishCoin window and joins nothing; joining from a card is JoinRoom's work.
void HallLogicUI_Main::JionRoom() {
    WindowsManager::Instance().Open<ConvertFishCoin>();
}
