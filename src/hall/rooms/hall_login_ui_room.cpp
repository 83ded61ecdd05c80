#include "hall/rooms/hall_login_ui_room.h"

#include <ranges>

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/logic/logic_manager.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "hall/hall_logic.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "hall/rooms/hall_select_room.h"
#include "platform/accounts/account_data.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "scene_hud/guide/guid.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/scrolling/spring.h"

namespace {

constexpr f32 Glide = 10;
constexpr f32 Jump = 10000;
// With no more than this left of the day's time, a visit to the VIP room is not worth starting.
constexpr i64 ShortestVipVisitSeconds = 8;

u8& RememberedPosition() {
    return AccountData::Instance().AutoInfo.SelectRoomIndex;
}

bool CheckVipTime() {
    const u8 level = Me().GetVipLevel();
    if (level == 0)
        return RefuseWithTip("ohtertext223", 4);
    const tagVipOnce* vip = Find(FishConfig::Instance().m_VipConfig.VipMap, level);
    if (!vip) {
        LogError("JoinRoom Error:VIP level {} is not configured", level);
        return false;
    }
    if (vip->GoldTableDayMin == 0)
        return RefuseWithTip("ohtertext223", 4);
    if (i64{vip->GoldTableDayMin} * 60 - ShortestVipVisitSeconds <= Me().GetGoldFishTime())
        return RefuseWithTip("ohtertext222", 4);
    return true;
}

void TouchCard(u8 type) {
    const TableInfo* table = FindTableType(type);
    if (table && (table->Group != GroupRoomType::EG_VIP_TABLE_GROUP || CheckVipTime()))
        JoinFromCard(type);
}

// Whether the join may still lead to a table: the hall waits for the answer, or the table has begun to load. A refusal,
// a line lost before the answer (the hall fails the join once it is back) and a log-off all end it.
bool IsJoinUnderWay() {
    if (const Ref<HallLogic> hall = HallRunTimeInfo::Login_())
        return hall->State() == HallState::HALL_JOIN_ROOM;
    const LogicType stage = LogicManager::Instance().ActiveLogicType();
    return stage == LogicType::LOGIC_SCENE || stage == LogicType::LOGIC_MAX;
}

void StepBack(u32 step) {
    HallLogicUI::JoinNewFishScene = false;
    if (GUID::NowGUID && WindowsManager::Instance().IsOpenState(HallLoginUI_Room::WindowPath))
        EventsManager::UINotificationEvents(UIEvent::NextGUID, step);
    else
        WindowsManager::Instance().Close<GUID>();
}

Routine ContinueGuideAtTable(u32 step, u32 nextStep) {
    while (!WindowsManager::Instance().IsOpenState("SceneRes/Prefab/UI/Skill/Skill_Bar")) {
        co_await NextFrame();
        if (!IsJoinUnderWay()) {
            StepBack(step);
            co_return;
        }
    }
    EventsManager::UINotificationEvents(UIEvent::NextGUID, nextStep);
}

}  // namespace

REGISTER_WINDOW(HallLoginUI_Room);

std::span<const WidgetField<HallLoginUI_Room>> HallLoginUI_Room::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_Room> widgets[]{
        WidgetAt<&HallLoginUI_Room::m_View>("Scroll View"),
        WidgetAt<&HallLoginUI_Room::m_Cards>("Scroll View/Item"),
        WidgetAt<&HallLoginUI_Room::m_FirstCard>("Scroll View/Item/0"),
    };
    return widgets;
}

void HallLoginUI_Room::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::NextGUID, [this](u32 step) { ShowGuideStep(step); });
    OnClick("Panel/GoPlayButton", [this] { QuickPlay(); });
    OnClick("Panel/Button/Left", [this] { Turn(-1); });
    OnClick("Panel/Button/Right", [this] { Turn(1); });
    m_View->DragEnded.Add(this, [this] { SnapAfterDrag(); });

    BuildCards();
    MoveTo(RememberedPosition(), Jump);
    GlobalAudioMgr::Instance().PlayerBGMusic(Audio::EffectBGType::EffectBGSound1);
}

void HallLoginUI_Room::OnHide() {
    AccountData::Instance().SavaeAutoLogin();
}

// From the last kind to the first, as the remembered position counts down past each kind that is not configured.
void HallLoginUI_Room::BuildCards() {
    for (const RoomType type : std::views::reverse(mRoomTypes)) {
        const Ref<Node> card = m_Cards->Find(std::to_string(ToUnderlying(type)));
        const TableInfo* table = FindTableType(ToUnderlying(type));
        card->SetActive(table != nullptr);
        if (table)
            FillCard(*card, *table);
        else if (RememberedPosition() > 0)
            --RememberedPosition();
    }
    std::erase_if(mRoomTypes, [](RoomType type) { return !FindTableType(ToUnderlying(type)); });
    m_Cards->Get<Grid>()->Arrange();
}

void HallLoginUI_Room::FillCard(Node& card, const TableInfo& table) {
    const u8 type = table.TableTypeID;
    OnClick(&card, [type] { TouchCard(type); });
    GameTools::SetLabelText(&card, "title", table.TableName);
    GameTools::SetLabelText(&card, "terms", table.ConditionDesc);

    const bool unlocked = UnlockedRateCount() > table.MinRate;
    GameTools::SetActive(&card, "tips", unlocked);
    GameTools::SetActive(&card, "rate", !unlocked);
    if (unlocked)
        GameTools::SetLabelText(&card, "tips", KeyText("TipsText4"));
    else
        GameTools::SetLabelText(&card, "rate", Format("Unlock {0} times cannon", BetAt(table.MinRate)));

    GameTools::SetActive(&card, "selectsitdown", table.SelectTable == 1);
    OnClick(&card, "selectsitdown", [this, type] { OpenPicker(type); });
}

i32 HallLoginUI_Room::PositionCount() const {
    return std::max(static_cast<i32>(mRoomTypes.size()) - 1, 1);
}

void HallLoginUI_Room::Turn(i32 step) {
    MoveTo((index + step + PositionCount()) % PositionCount(), Glide);
}

void HallLoginUI_Room::SnapAfterDrag() {
    // A turn of the wheel moves on by one card, though its step is shorter than a card.
    if (const f32 wheel = m_View->WheelWay(); wheel != 0) {
        m_View->StopMoving();
        return MoveTo(index + (wheel > 0 ? -1 : 1), Glide);
    }
    const f32 restingAt = m_View->Offset().x + m_View->CoastingWay().x;
    m_View->StopMoving();
    MoveTo(Truncate<i32>(std::round(-restingAt / InvWidth)), Glide);
}

void HallLoginUI_Room::MoveTo(i32 position, f32 strength) {
    index = static_cast<u8>(std::clamp(position, 0, PositionCount() - 1));
    Spring::Start(m_View->GetNode(), {-InvWidth * index, 0}, strength);
    RememberedPosition() = index;
}

void HallLoginUI_Room::QuickPlay() {
    const u8 unlocked = UnlockedRateCount();
    for (const auto& [type, table] : TableTypes()) {
        if (Has(mRoomTypes, RoomType{table.TableTypeID}) && table.MinRate <= unlocked && unlocked <= table.MaxRate)
            return JoinFromCard(type);
    }
    ShowKeyTip("ohtertext55", 2);
}

void HallLoginUI_Room::OpenPicker(u8 type) {
    WindowsManager::Instance().Open<HallSelectRoom>(this, [type](HallSelectRoom& picker) { picker.Init(type); });
}

void HallLoginUI_Room::ShowGuideStep(u32 step) {
    const auto model = static_cast<u32>(UIEventStringType::NewFishSceneGUID);
    const ModelConfig* guide = Find(FishConfig::Instance().m_GUIDConfig.tagGUIDConfig, model);
    const StepConfig* config = guide ? Find(guide->StepConfig, step) : nullptr;
    if (!config)
        return;
    // The copy covers the first card, so the carousel shows that card first.
    m_View->StopMoving();
    m_View->SetOffset({0, 0});
    MoveTo(0, Jump);
    const Ref<Node> card = m_FirstCard;
    GUID::UpdateSetShow(config, UIEventStringType::NewFishSceneGUID, card->Clone(),
                        {this, [step, next = config->NextStep] { FollowGuideStep(step, next); }},
                        GUID::PositionOver(*card), Vec3(1), true);
}

// The server keeps that the player has come this far, and the table asks it on arrival.
void HallLoginUI_Room::FollowGuideStep(u32 step, u32 nextStep) {
    GUID::ChangeGUID(UIEventStringType::NewFishSceneGUID, FishConfig::Instance().m_GUIDConfig.NewFishSceneStep);
    HallLogicUI::JoinNewFishScene = true;
    JoinFromCard(ToUnderlying(RoomType::One));
    SceneMain::StartInnerCoroutine(ContinueGuideAtTable(step, nextStep));
}
