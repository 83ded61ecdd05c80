#include "hall/rooms/hall_logic_ui_main.h"

#include "base/containers.h"
#include "config/channel/platfrom_channel.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/matches/hall_login_ui_contest.h"
#include "hall/rooms/hall_login_ui_room.h"
#include "hall/table_types.h"
#include "platform/analytics_instance.h"
#include "platform/web/web_parameters.h"
#include "platform/web/web_service.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "scene_hud/convert_fish_coin.h"
#include "scene_hud/guide/guid.h"

std::string InThousands(i32 number) {
    return number < 1000 ? std::to_string(number) : std::to_string(number / 1000) + "K";
}

FishRoomObj ReadRoomList(const Json& data) {
    FishRoomObj list;
    for (const Json& room : data["fishroomconfig"].Items()) {
        list.fishroomconfig.push_back(
            {room["mingold"].Number<i32>(), room["gunmin"].Number<i32>(), room["gunmax"].Number<i32>()});
    }
    return list;
}

namespace {

constexpr std::array mRoomTypes{RoomType::One, RoomType::Two, RoomType::Three, RoomType::Foure};

void IntroducePlayerToAnalytics() {
    if (const Ref<AnalyticsInstance> analytics = AnalyticsInstance::Instance) {
        analytics->SetAccount(std::to_string(Me().GetUserID()));
        analytics->SetLevel(Me().GetLevel());
        analytics->SetAccountName(Me().GetNickName());
    }
}

void TurnPage(Hall_State page) {
    if (const Ref<HallLogicUI> hall = HallRunTimeInfo::Login_UI())
        hall->ChangeHallWind(page);
}

// A guide model has the number of the event that it raises.
const ModelConfig* FindGuide(UIEventStringType event) {
    return Find(FishConfig::Instance().m_GUIDConfig.tagGUIDConfig, static_cast<u32>(event));
}

// The rooms' page may take a few frames to open. The guide may end meanwhile: a skip, or the hall's end.
Routine ContinueGuideInRooms(u32 nextStep) {
    while (GUID::NowGUID && !WindowsManager::Instance().IsOpenState(HallLoginUI_Room::WindowPath))
        co_await NextFrame();
    if (GUID::NowGUID)
        EventsManager::UINotificationEvents(UIEvent::NextGUID, nextStep);
}

}  // namespace

REGISTER_WINDOW(HallLogicUI_Main);

// The guides HallMatchGUID and FishSceneGUID have no step on this page.
std::span<const WidgetField<HallLogicUI_Main>> HallLogicUI_Main::DeclaredWidgets() {
    static constexpr WidgetField<HallLogicUI_Main> widgets[]{
        WidgetAt<&HallLogicUI_Main::m_EntertainmentButton>("ButtonEntertainment"),
    };
    return widgets;
}

void HallLogicUI_Main::OnCreate() {
    BindWidgets(*this);
    OnClick("ButtonEntertainment", [this] { OpenFishingPattern(); });
    OnClick("ButtonMatch", [this] { OpenMatch(); });
    OnClick("ButtonFreeMatch", [this] { FreeMatch(); });
    OnClick("ButtonFishCoin", [this] { JionRoom(); });
    OnClick("ButtonSmallGames", [this] { OpenSmallGames(); });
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

void HallLogicUI_Main::InitCenterView() {
    for (const RoomType type : mRoomTypes) {
        const std::string path = "Scroll View/Item/" + std::to_string(ToUnderlying(type));
        OnClick(path, [this](Node& card) { JoinRoom(card); });
        if (const FishRoomListItemData* room = At(fishRoomObj.fishroomconfig, ToUnderlying(type))) {
            const Ref<Node> card = GetNode().Find(path);
            GameTools::SetLabelText(card, "goldIcon/GoldValue", InThousands(room->mingold));
            GameTools::SetLabelText(card, "GunNum/Value",
                                    InThousands(room->gunmin) + " - " + InThousands(room->gunmax));
        }
    }
}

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

void HallLogicUI_Main::JionRoom() {
    WindowsManager::Instance().Open<ConvertFishCoin>();
}

// The walk to the first table starts here, whichever step the server has kept: the later steps need the rooms and the
// table, which lie beyond this page. The guide covers the button with its copy.
void HallLogicUI_Main::NewFishGUID(u32 step) {
    const ModelConfig* guide = FindGuide(UIEventStringType::NewFishSceneGUID);
    if (!guide || !guide->StepConfig.contains(step))
        return;
    const StepConfig& first = guide->StepConfig.begin()->second;
    const Ref<Node> button = m_EntertainmentButton;
    GUID::UpdateSetShow(&first, UIEventStringType::NewFishSceneGUID, button->Clone(),
                        {this, [this, next = first.NextStep] { FollowGuide(next); }}, GUID::PositionOver(*button),
                        Vec3(1), true);
}

void HallLogicUI_Main::FollowGuide(u32 nextStep) {
    OpenFishingPattern();
    SceneMain::StartInnerCoroutine(ContinueGuideInRooms(nextStep));
}

void HallLogicUI_Main::SmallGameGUID(u32 step) {
    const ModelConfig* guide = FindGuide(UIEventStringType::SmallGameGUID);
    if (!guide)
        LogError("New GUID Config Error->{}", step);
    else if (!guide->StepConfig.contains(step))
        LogError("New GUID Step Config Error->{}", step);
}
