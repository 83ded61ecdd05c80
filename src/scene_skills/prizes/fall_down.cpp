#include "scene_skills/prizes/fall_down.h"

#include "base/utility.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/render/vague.h"
#include "core/scene_main.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/message.h"
#include "player/roles/role_me.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/blurred_backdrop.h"
#include "scene_skills/prizes/lucky_wheels.h"
#include "scene_skills/prizes/prize.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

using namespace GameTools;

namespace {

constexpr u8 VIPBossCrystal = 3;  // The kind of box, in the reports.
constexpr f32 PatienceForPrize = 10;

Ref<Node> MakeBox(Vec3 place) {
    const Ref<Node> box = Instantiate(FallDown::LuckBox, SceneObjMgr::Instance().UIPanelTransform());
    if (box)
        box->SetWorldPosition(Vec3(Vec2(place), 0));
    return box;
}

std::string IconPath(std::size_t segment, std::string_view part) {
    return Format("ui/abroad/{0}/{1}", segment, part);
}

std::string AmountPath(std::size_t segment, std::string_view part) {
    return Format("ui/within/{0}/{1}", segment, part);
}

std::string AmountText(u32 amount) {
    if (amount == 0)
        return StringTable::GetString("ohtertext277");
    return "X" + (amount < LuckyWheels::Million ? ToText(amount)
                                                : StringTable::Fill("ohtertext275", amount / LuckyWheels::Million));
}

void SendGetMessage(const tagGetItem& item, u8 fishType) {
    CL_OpenRandomRateFinish finish;
    finish.Type = VIPBossCrystal;
    finish.Seat = SeatIndex(SceneRuntime::ClientToServerSeat(SceneRuntime::MyClientSeat()));
    finish.Items.push_back(item);
    SceneRuntime::Send(finish);

    LC_OpenRandomRateFinish_Broad announcement;
    announcement.Type = VIPBossCrystal;
    announcement.fishType = fishType;
    announcement.tableType = SceneRuntime::SceneLogic()->GetRoomTypeID();
    announcement.NickName = Me().GetNickName();
    announcement.Items.push_back(item);
    SceneRuntime::Send(announcement);
}

}  // namespace

REGISTER_WINDOW(FallDown);

std::span<const WidgetField<FallDown>> FallDown::DeclaredWidgets() {
    static constexpr WidgetField<FallDown> widgets[]{
        WidgetAt<&FallDown::m_Background>("BGTex"),
        WidgetAt<&FallDown::m_IconWheel>("ui/abroad"),
        WidgetAt<&FallDown::m_AmountWheel>("ui/within"),
    };
    return widgets;
}

void FallDown::OnCreate() {
    BindWidgets(*this);
    for (std::size_t segment = 0; segment < LuckyWheels::IconCount; ++segment)
        for (std::string_view part : {"Sprite", "Bankruptcy", "Label"})
            m_Upright.push_back(GetNode().Find(IconPath(segment, part)));
    for (std::size_t segment = 0; segment < LuckyWheels::AmountCount; ++segment)
        m_Upright.push_back(GetNode().Find(AmountPath(segment, "label")));
    if (Vague::Instance) {
        Vague::Instance->GetVagueTexture(
            {this, [this](TexturePtr blurred) { ShowBlurredSea(*m_Background, std::move(blurred)); }});
    }
}

// Like the seats of a big wheel: a prize is read the same way up wherever the wheel has stopped.
void FallDown::OnLateUpdate(f32 /*delta*/) {
    for (const Ref<Node>& node : m_Upright)
        if (node)
            node->SetWorldRotation(Quat{1, 0, 0, 0});
}

void FallDown::OnHide() {
    StopRoutines();
    m_Waiting.clear();
    SetActive(GetNode(), "ui", false);
    if (mLuckBox)
        mLuckBox->Destroy();
}

void FallDown::ShowOhterPlayerBox(ClientSeatId seat, Vec3 place) {
    ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(seat);
    if (player && player->Launcher.Box().RandomBoxOpen())
        player->Launcher.Box().ShowRandomRate(MakeBox(place), BossFallDownType::VIPCrystal);
}

void FallDown::ShowMyLuckBox(u8 fishType, Vec3 place) {
    m_Waiting.push_back({fishType, place});
    if (m_Waiting.size() == 1)
        StartRoutine(Play(m_Waiting.front()));
}

void FallDown::PlayNextOrClose() {
    m_Waiting.pop_front();
    if (mLuckBox)
        mLuckBox->Destroy();
    if (m_Waiting.empty())
        return WindowsManager::Instance().Close<FallDown>();
    SetActive(GetNode(), "ui", false);
    StartRoutine(Play(m_Waiting.front()));
}

Routine FallDown::StartShowLackBox() {
    co_await Seconds(3);
    if (const ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf(); me && mLuckBox) {
        CLineMove flight(mLuckBox->WorldPosition(), Vec3(me->Launcher.LauncherPos(), 0), 0, 0.5f);
        mLuckBox->Get<ScaleTween>()->Restart();
        while (!flight.IsEnd()) {
            co_await NextFrame();
            mLuckBox->SetWorldPosition(flight.Update(SceneMain::Delta()));
        }
    }
    co_await Seconds(1);
    for (f32 waited = 0; Result_RewardID.empty() && waited < PatienceForPrize; waited += SceneMain::Delta())
        co_await NextFrame();
}

Routine FallDown::Play(Catch boss) {
    mLuckBox = MakeBox(boss.Place);
    co_await StartShowLackBox();
    std::optional<u16> rewardId;
    if (!Result_RewardID.empty()) {
        rewardId = Result_RewardID.front();
        Result_RewardID.pop_front();
    }
    const std::optional<Prize> prize = rewardId ? Prize::Of(*rewardId) : std::nullopt;
    if (!prize && rewardId != 0) {  // Not the same as winning nothing, which costs the player their crystals.
        LogError("The lucky box got no reward that is known");
        PlayNextOrClose();
        co_return;
    }
    const auto item = prize ? std::optional(tagItemOnce(prize->Item.ItemID, prize->Count, 0)) : std::nullopt;
    const LuckyWheels wheels(FishConfig::Instance().DoubleFallDown, item);
    UpdateResult(wheels);

    co_await Seconds(2);
    const f32 iconAngle = wheels.IconStop == 0 ? -360 : -45 * static_cast<f32>(wheels.IconStop);
    co_await Spin(m_IconWheel, -1, iconAngle + Utility::Range(-6.0f, 6.0f));
    SetActive(GetNode(), IconPath(wheels.IconStop, "select"), true);
    co_await Seconds(2);
    if (!prize) {
        GoBankrupt();
        co_return;
    }

    co_await Seconds(1);
    const f32 amountAngle = wheels.AmountStop == 0 ? 360 : 30 * static_cast<f32>(wheels.AmountStop);
    co_await Spin(m_AmountWheel, 1, amountAngle + 360 + Utility::Range(-12.0f, 12.0f));
    SetActive(GetNode(), AmountPath(wheels.AmountStop, "Sprite"), true);
    co_await Seconds(2);
    ShowResult(wheels.Won(), boss.FishType);
}

// While the tween loops, its duration is the time of one turn.
Routine FallDown::Spin(Ref<RotationTween> wheel, f32 direction, f32 stopAngle) {
    static constexpr std::pair<f32, f32> TurnAndHoldSeconds[] = {{5, 0.6f}, {4, 0.6f}, {3, 0.6f}, {2, 0.6f}, {1, 0.6f},
                                                                 {0.4f, 2}, {1, 0.6f}, {2, 0.6f}, {3, 0.6f}, {4, 0.6f}};
    wheel->Repeats = Repeat::Loop;
    wheel->Curve = Ease::Linear;
    wheel->Start(wheel->Value(), wheel->Value() + Vec3(0, 0, 360 * direction), 5);
    for (const auto& [turn, hold] : TurnAndHoldSeconds) {
        wheel->Duration = turn;
        co_await Seconds(hold);
    }
    wheel->Repeats = Repeat::Once;
    wheel->Curve = Ease::Out;
    wheel->Start(wheel->Value(), {0, 0, stopAngle}, 5);
    co_await Seconds(5.2f);
}

void FallDown::UpdateResult(const LuckyWheels& wheels) {
    for (std::size_t k = 0; k < wheels.Icons.size(); ++k) {
        const tagFallDownIcon& icon = wheels.Icons[k];
        SetActive(GetNode(), IconPath(k, "select"), false);
        SetActive(GetNode(), IconPath(k, "Bankruptcy"), icon.itemID == 0);
        SetSpriteName(GetNode(), IconPath(k, "Sprite"), icon.itemID != 0 ? ToText(icon.itemID) : "");
        SetLabelText(GetNode(), IconPath(k, "Label"),
                     icon.itemID != 0 && icon.rate >= 2 ? Format("X{0}", icon.rate) : "");
    }
    for (std::size_t k = 0; k < wheels.Amounts.size(); ++k) {
        SetActive(GetNode(), AmountPath(k, "Sprite"), false);
        SetLabelText(GetNode(), AmountPath(k, "label"), AmountText(wheels.Amounts[k]));
    }
    SetActive(GetNode(), "ui", true);
}

void FallDown::GoBankrupt() {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("ohtertext276"), 2);
    Me().SetCrystal(0);
    SceneRuntime::PlayerMgr().UpdatePlayerGold(SceneRuntime::MyClientSeat(), 0);
    PlayNextOrClose();
}

void FallDown::ShowResult(const tagFallDownIcon& won, u8 fishType) {
    const tagGetItem item{won.itemID, won.number * std::max(won.rate, 1u)};
    SendGetMessage(item, fishType);
    if (ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf())
        me->Launcher.Box().ShowResult(0, {item});
    PlayNextOrClose();
}
