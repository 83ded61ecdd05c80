#include "rewards/lucky/hall_lucky.h"

#include <algorithm>
#include <cmath>

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/render/vague.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "platform/game_appliction.h"
#include "platform/host/host_reports.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "ui/pointer/hit_area.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

REGISTER_WINDOW(HallLucky);

namespace {

constexpr u16 CouponsConsumeType = 1;
constexpr u16 RedPacketConsumeType = 2;
constexpr u16 CouponItem = 2300;
constexpr u16 RedPacketItem = 200;
constexpr u32 TenThousand = 10000;
constexpr f32 RowSpacing = 60;               // Between the rows of the first batch.
constexpr f32 RefillSpacing = 90;            // A refilled row goes this much per row below the top line.
constexpr Vec3 GoodsBadgeCorner{34, 30, 0};  // From the prize's picture, upper right.
constexpr f32 ShortTip = 2;
constexpr f32 LongTip = 3;

// The first phase: one backward turn per tween, each faster than the last, then a pause at full speed.
struct Turn {
    f32 Seconds;  // Per turn.
    f32 Then;     // Waited before the next.
};
constexpr std::array<Turn, 10> SpeedingUp{{{10, 0.2f},
                                           {5, 0.2f},
                                           {4.5f, 0.2f},
                                           {4, 0.2f},
                                           {3.5f, 0.2f},
                                           {3, 0.2f},
                                           {2.5f, 0.2f},
                                           {2, 0.2f},
                                           {1.5f, 0.2f},
                                           {1, 3}}};
// The second phase: the last stretch to the stop angle grows longer as it goes, so the wheel slows down.
constexpr std::array<f32, 5> SlowingDown{1.5f, 2.5f, 3.5f, 4.5f, 5.5f};
constexpr f32 SlowingStep = 0.2f;
constexpr f32 SettleSeconds = 5.5f;

const tagItemConfig* ItemOf(u32 itemId) {
    return Find(FishConfig::Instance().m_ItemInfo.m_ItemMap, itemId);
}

// The first item of a reward, which is all that the wheel shows of it; none for a reward that is missing or empty.
std::optional<tagItemOnce> FirstItemOf(u16 rewardId) {
    const std::optional<tagRewardOnce> reward = FishConfig::Instance().GetRewardOnceByID(rewardId);
    if (!reward || reward->RewardItemVec.empty())
        return std::nullopt;
    return reward->RewardItemVec.front();
}

std::string IconOf(u32 itemId) {
    const tagItemConfig* config = ItemOf(itemId);
    return config && !config->ItemIcon.empty() ? config->ItemIcon : std::to_string(itemId);
}

// The angle round the screen's axis, from 0 up to 360.
f32 Normalized(f32 degrees) {
    const f32 angle = std::fmod(degrees, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

const RoleLuackConfig& Wheel() {
    return FishConfig::Instance().m_LuackyConfig;
}

void Tip(std::string_view key, f32 seconds) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString(key), seconds);
}

void SetCollider(Node& root, std::string_view path, bool enabled) {
    if (const Ref<Node> node = root.TryFind(path))
        if (const Ref<HitArea> collider = node->Get<HitArea>())
            collider->SetEnabled(enabled);
}

void StopTween(Node& root, std::string_view path) {
    if (const Ref<Node> node = root.TryFind(path))
        if (const Ref<Tween> tween = node->Get<Tween>())
            tween->Stop();
}

void RestartTween(Node& root, std::string_view path) {
    if (const Ref<Node> node = root.TryFind(path))
        if (const Ref<Tween> tween = node->Get<Tween>())
            tween->Restart();
}

}  // namespace

u16 HallLucky::CouponItemOf(u16 consumeType) {
    switch (consumeType) {
        case CouponsConsumeType:
            return CouponItem;
        case RedPacketConsumeType:
            return RedPacketItem;
        default:
            return consumeType;
    }
}

u16 HallLucky::LuackyID() {
    // The button bar asks before the wheel has ever been opened, and its red dot must not wait for that.
    if (mLuackyID == 0)
        mLuackyID = CouponItemOf(Wheel().ConustItem);
    return mLuackyID;
}

std::string HallLucky::RecordAmount(u32 amount) {
    return amount < TenThousand ? Format("X{0}", amount) : Format("X{0}W", amount / TenThousand);
}

bool HallLucky::IsRedbagCoupons() {
    return Wheel().ConustItem == CouponsConsumeType;
}

u32 HallLucky::Balance() {
    return IsRedbagCoupons() ? PlayerRole::Instance().ItemManager().GetItemSum(mLuackyID, true) : Me().GetMedal();
}

std::span<const WidgetField<HallLucky>> HallLucky::DeclaredWidgets() {
    static constexpr WidgetField<HallLucky> widgets[]{
        WidgetAt<&HallLucky::m_Wheel>("point/item/point"),
        WidgetAt<&HallLucky::mTweenRotation>("point/item/point"),
        WidgetAt<&HallLucky::m_SlotsNode>("point/item/point/point"),
        WidgetAt<&HallLucky::m_Mask>("mask"),
        WidgetAt<&HallLucky::item>("Record/point/Records/item"),
        WidgetAt<&HallLucky::clone>("Record/point/Records/clone"),
        WidgetAt<&HallLucky::m_RecordWindow>("Record/point"),
        WidgetAt<&HallLucky::m_RecordRows>("Record/point/Records"),
        WidgetAt<&HallLucky::m_ResultFlash>("inptr/point/ef"),
        WidgetAt<&HallLucky::m_SpinIcon>("inptr/Luacky/Sprite"),
        WidgetAt<&HallLucky::m_BalanceIcon>("MySum/Sprite"),
        OptionalWidgetAt<&HallLucky::m_ResultBackdrop>("Result/bg"),
        OptionalWidgetAt<&HallLucky::m_ResultCancel>("Result/Cancel"),
    };
    return widgets;
}

std::span<const WidgetField<HallLucky::PrizeParts>> HallLucky::PrizeParts::DeclaredWidgets() {
    static constexpr WidgetField<PrizeParts> widgets[]{
        WidgetAt<&PrizeParts::icon>("icon"),
        WidgetAt<&PrizeParts::badge>("entity"),
    };
    return widgets;
}

void HallLucky::OnCreate() {
    Instance = this;
    Node& root = GetNode();
    mTween = root.Get<Tween>();
    mLuackyID = CouponItemOf(Wheel().ConustItem);

    BindWidgets(*this);
    if (Vague::Instance) {
        Vague::Instance->GetVagueTexture({this, [this](TexturePtr blurred) {
                                              m_Mask->SetPicture(std::move(blurred));
                                              m_Mask->SetColor(Color::White);
                                          }});
    }

    clone->SetActive(false);
    const f32 rowsAt = m_RecordRows->Position().y;
    m_TickerWindow = {m_RecordWindow->Height() / 2 - rowsAt, -m_RecordWindow->Height() / 2 - rowsAt};
    PlayerRole::Instance().RoleInfo().SendRecord();
    mRecordIndex = 0;
    UpdateRecords({});

    OnClick("mask", [this] { OnClose(); });
    OnClick("0/Close", [this] { OnClose(); });
    OnClick("inptr/Luacky", [this] { StartLuacky(); });
    mResultScale = m_ResultFlash->Get<ScaleTween>();
    mResultAlpha = m_ResultFlash->Get<AlphaTween>();

    for (const auto& [slotId, slot] : Wheel().m_Lucky)
        m_Keys.push_back(slotId);
    for (std::size_t position = 0; position < SlotCount; ++position) {
        m_Slots[position] = m_SlotsNode->Find(std::to_string(position + 1));
        BindWidgets(m_Prizes[position], *m_Slots[position]);
        // A wheel configured with fewer slots shows the rest empty; no id is made up for them.
        if (const u16* slotId = At(m_Keys, position))
            luck[*slotId] = m_Slots[position];
        DrawSlot(position);
    }

    const f32 side = IsRedbagCoupons() ? 60 : 36;
    const f32 balanceSide = IsRedbagCoupons() ? 60 : 45;
    const std::string money = IsRedbagCoupons() ? IconOf(mLuackyID) : std::string("medal");
    for (const auto& [icon, size] : {std::pair{m_SpinIcon, side}, {m_BalanceIcon, balanceSide}}) {
        icon->SetSprite(money);
        icon->SetSize({size, size});
    }
    ShowLabel();
    OnClick("Result/Share", [this] { OnShare(); });
    OnClick("Result/Cancel", [this] { OnCancel(); });
    OnClick("Result", [this] { OnResultTapped(); });
}

void HallLucky::OnShow() {
    if (mTween)
        mTween->Restart();
}

void HallLucky::ShowLabel() {
    GameTools::SetLabelText(GetNode(), "inptr/Luacky/Label", Format("X{0}", Wheel().ConustNum));
    GameTools::SetLabelText(GetNode(), "MySum/Label", Format("X{0}", Balance()));
}

void HallLucky::DrawSlot(std::size_t position) {
    const Ref<Node> slot = m_Slots[position];
    const u16* slotId = At(m_Keys, position);
    const tagLuckyRoullete* config = slotId ? Find(Wheel().m_Lucky, *slotId) : nullptr;
    const std::optional<tagItemOnce> prize = config ? FirstItemOf(config->RewardID) : std::nullopt;
    // A slot whose reward the configuration does not hold shows as empty, like one that is not configured.
    GameTools::SetActive(slot, "icon", prize.has_value());
    GameTools::SetActive(slot, "none", !prize);
    GameTools::SetActive(slot, "entity", prize && config->Type != static_cast<u8>(LuackyType::Reward));
    if (prize) {
        GameTools::SetSpriteName(slot, "icon", IconOf(prize->ItemID));
        GameTools::SetLabelText(slot, "icon/num", Format("X{0}", prize->ItemSum));
    }
}

void HallLucky::StartLuacky() {
    if (toStart)
        return;
    std::string question;
    if (IsRedbagCoupons()) {
        if (Balance() == 0)
            return Tip("ohtertext192", ShortTip);
        question = StringTable::GetString("Prompt01");
    } else {
        if (Balance() < Wheel().ConustNum)
            return Tip("Prompt03", ShortTip);
        question = StringTable::Fill("Prompt02", Wheel().ConustNum);
    }
    const Ref<HallLogicUI> hall = HallRunTimeInfo::Login_UI();
    if (!hall || hall->PLuckdraw)
        return callback();
    GlobalHallUIMgr::Instance().GetHintWnd().SetHintWithToggle("", question,
                                                               {.Clicked = {this, [this] { callback(); }}}, {});
}

void HallLucky::callback() {
    PlayerRole::Instance().RoleInfo().SendLucky(mLuackyID);
}

void HallLucky::EndStartLuacky(u16 relust) {
    if (relust == 0 || relust > rataion.size())
        return Tip("ohtertext225", LongTip);
    if (const Ref<HallLoginUI_Btns> bar = HallLoginUI_Btns::Instance)
        bar->RefreshAllWarningState();
    ResetLuacky();
    toStart = true;
    GameTools::SetActive(GetNode(), "inptr/start", false);
    GameTools::SetActive(GetNode(), "inptr/start", true);
    // On the window, not on a persistent object, so that a window closed by the hall takes its spin with it.
    StartRoutine(WaitDelay(relust));
    SetCollider(GetNode(), "inptr/Luacky", false);
    ShowLabel();
}

void HallLucky::ResetLuacky() {
    for (std::size_t position = 0; position < SlotCount; ++position) {
        DrawSlot(position);
        Node& slot = *m_Slots[position];
        StopTween(slot, "icon");
        StopTween(slot, "entity");
        StopTween(slot, "s");
        GameTools::SetActive(m_Slots[position], "s", false);
    }
    GameTools::SetActive(GetNode(), "ef", false);
    GameTools::SetActive(GetNode(), "big", false);
    GameTools::SetActive(GetNode(), "inptr/point/ef", false);
}

Routine HallLucky::WaitDelay(u16 relust) {
    const f32 from = Normalized(m_Wheel->Angle());
    mTweenRotation->From = {0, 0, from};
    mTweenRotation->To = {0, 0, from - 360};
    mTweenRotation->Repeats = Repeat::Loop;
    mTweenRotation->Curve = Ease::Linear;
    mTweenRotation->Duration = SpeedingUp.front().Seconds;
    mTweenRotation->Restart();
    for (const Turn& turn : SpeedingUp) {
        mTweenRotation->Duration = turn.Seconds;
        co_await Seconds(turn.Then);
    }
    mTweenRotation->Stop();
    Relust(relust);
}

void HallLucky::Relust(u16 relust) {
    mTweenRotation->From = {0, 0, Normalized(m_Wheel->Angle())};
    mTweenRotation->To = {0, 0, static_cast<f32>(rataion[relust - 1])};
    mTweenRotation->Repeats = Repeat::Once;
    mTweenRotation->Curve = Ease::Out;
    mTweenRotation->Duration = SlowingDown.front();
    mTweenRotation->Restart();
    StartRoutine(RelustSet(relust));
}

Routine HallLucky::RelustSet(u16 relust) {
    for (std::size_t step = 0; step < SlowingDown.size(); ++step) {
        mTweenRotation->Duration = SlowingDown[step];
        if (step + 1 < SlowingDown.size())
            co_await Seconds(SlowingStep);
    }
    co_await Seconds(SettleSeconds);
    ShowResult(relust);
}

void HallLucky::ShowResult(u16 relust) {
    Node& root = GetNode();
    GameTools::SetActive(root, "inptr/point/ef", true);
    for (const Ref<Tween>& tween : {mResultAlpha, mResultScale})
        if (tween)
            tween->Restart();
    SetCollider(root, "inptr/Luacky", true);

    const tagLuckyRoullete* slot = Find(Wheel().m_Lucky, relust);
    const std::optional<tagItemOnce> prize = slot ? FirstItemOf(slot->RewardID) : std::nullopt;
    const tagItemConfig* config = prize ? ItemOf(prize->ItemID) : nullptr;
    const bool isReward = slot && slot->Type == static_cast<u8>(LuackyType::Reward);
    if (!slot || !prize || !config) {
        // A result that the configuration cannot name still ends the spin, with the panel's empty picture.
        GameTools::SetActive(root, "Result/icon", false);
        GameTools::SetActive(root, "Result/iconnew", true);
        GameTools::SetLabelText(root, "Result/Label", StringTable::GetString("lucky_nothing"));
        GameTools::SetActive(root, "Result", true);
        GameTools::SetActive(root, "Result/Share", false);
        GameTools::SetActive(root, "Result/Cancel", true);
        return EndSpin();
    }
    if (!isReward) {
        GameTools::SetActive(root, "ef", false);
        GameTools::SetSpriteName(root, "Result/icon", IconOf(prize->ItemID), true);
        GameTools::SetActive(root, "Result/iconnew", false);
        GameTools::SetActive(root, "Result/icon", true);
        GameTools::SetLabelText(root, "Result/Label", Format("{0}×{1}", config->ItemName, prize->ItemSum));
        for (const char* path : {"Result", "Result/Share", "Result/Cancel"})
            GameTools::SetActive(root, path, true);
        if (const Ref<Sprite> backdrop = m_ResultBackdrop; backdrop && Vague::Instance)
            Vague::Instance->GetVagueTexture({this, [backdrop](TexturePtr blurred) {
                                                  if (!backdrop)
                                                      return;
                                                  backdrop->SetPicture(std::move(blurred));
                                                  backdrop->SetColor(Color::White);
                                              }});
    }
    PlayRelustEF(relust, slot->RewardID, isReward);
    EndSpin();
}

void HallLucky::PlayRelustEF(u16 relust, u16 rewardId, bool isReward) {
    if (isReward)
        GlobalHallUIMgr::ShowRewardWnd(std::vector<u16>{rewardId});
    else
        GameTools::SetActive(GetNode(), "big", true);
    if (const Ref<Node>* slot = Find(luck, relust)) {
        RestartTween(**slot, "icon");
        RestartTween(**slot, "s");
        GameTools::SetActive(*slot, "s", true);
    }
}

void HallLucky::EndSpin() {
    SetCollider(GetNode(), "inptr/Luacky", true);
    toStart = false;
    ShowLabel();
}

void HallLucky::OnShare() {
    for (const char* path : {"Result/Share", "Result/Cancel", "0", "1"})
        GameTools::SetActive(GetNode(), path, false);
    GameTools::SaveScreenImage(GameAppliction::ShareImageName, this, [this] {
        ShareInfoDate share;
        share.OpenAllPlatform = false;
        share.platform = 0;
        share.shareType = ShareInfoDate::Picture;
        share.localimageurl = GameAppliction::FullShareImagePathName().string();
        share.callback = {this, [this](bool) { OnShared(); }};
        GameAppliction::GetInstance().Share(share);
        GameTools::SetActive(GetNode(), "ef", true);
    });
}

void HallLucky::OnShared() {
    for (const char* path : {"Result/Share", "Result/Cancel", "0", "1"})
        GameTools::SetActive(GetNode(), path, true);
    GameTools::SetActive(GetNode(), "Result", false);
    GameTools::SetActive(GetNode(), "big", false);
}

void HallLucky::OnCancel() {
    GameTools::SetActive(GetNode(), "big", false);
    GameTools::SetActive(GetNode(), "ef", true);
    GameTools::SetActive(GetNode(), "Result", false);
}

void HallLucky::OnResultTapped() {
    // Only while a share is under way, when the panel has no buttons of its own.
    if (m_ResultCancel && !m_ResultCancel->IsActive())
        GameTools::SetActive(GetNode(), "Result", false);
}

void HallLucky::OnClose() {
    if (toStart)
        return Tip("ohtertext189", ShortTip);
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void HallLucky::UpdateRecords(std::span<const tagLuckyDail> batch) {
    GameTools::SetActive(GetNode(), "Record/point/Records", true);
    const std::size_t room = RecordsKept - std::min(Info.size(), RecordsKept);
    const std::span<const tagLuckyDail> kept = batch.first(std::min(batch.size(), room));
    if (Info.empty())
        Info.insert(Info.end(), kept.begin(), kept.end());
    if (Records.size() >= Info.size()) {
        Info.insert(Info.end(), kept.begin(), kept.end());
        return;
    }
    for (std::size_t i = 0; i < batch.size() && i < Info.size(); ++i) {
        if (!FishConfig::Instance().GetRewardOnceByID(batch[i].RewardID))
            continue;
        const Ref<Node> row = clone->Clone(item);
        FillRow(*row, batch[i]);
        row->SetScale(1);
        row->SetPosition({0, -RowSpacing * static_cast<f32>(mRecordIndex), 0});
        row->SetActive(true);
        Records.push_back({batch[i], row});
        ++mRecordIndex;
    }
}

bool HallLucky::FillRow(Node& row, const tagLuckyDail& record) const {
    const std::optional<tagItemOnce> prize = FirstItemOf(record.RewardID);
    if (!prize)
        return false;
    const Ref<Node> node(&row);
    GameTools::SetLabelText(node, "name", record.NickName);
    GameTools::SetLabelText(node, "num", RecordAmount(prize->ItemSum));
    GameTools::SetSpriteName(node, "icon", IconOf(prize->ItemID));
    return true;
}

void HallLucky::OnUpdate(f32) {
    for (RecordInfo& row : Records) {
        if (!row.clone)
            continue;
        if (row.clone->Position().y >= TickerTop)
            UpdateRecordInfo(row);
        else
            row.clone->SetPosition(row.clone->Position() + Vec3(0, TickerStep, 0));
        FadeAtTheEdges(*row.clone);
    }
}

void HallLucky::FadeAtTheEdges(Node& row) const {
    const Ref<Widget> plate = row.Get<Widget>();
    if (!plate)
        return;
    const f32 half = plate->Height() / 2, y = row.Position().y;
    const f32 room = std::min(m_TickerWindow.Top - (y + half), (y - half) - m_TickerWindow.Bottom);
    plate->SetAlpha(std::clamp(room / TickerFade, 0.0f, 1.0f));
}

// Like the seats of a big wheel, after the wheel's tween has turned it this frame.
void HallLucky::OnLateUpdate(f32 /*delta*/) {
    for (const auto& [icon, badge] : m_Prizes) {
        if (!icon)
            continue;
        icon->SetWorldRotation(Quat{1, 0, 0, 0});
        if (badge) {
            badge->SetWorldRotation(Quat{1, 0, 0, 0});
            badge->SetWorldPosition(icon->ToWorld(GoodsBadgeCorner));
        }
    }
}

void HallLucky::UpdateRecordInfo(RecordInfo& row) {
    if (Info.empty())
        return;
    ++mRecordIndex;
    if (mRecordIndex >= Info.size())
        mRecordIndex = 0;
    const tagLuckyDail& record = Info[mRecordIndex];
    // A record whose reward is missing leaves the row where it is, to try the next record in the next frame.
    if (!FillRow(*row.clone, record))
        return;
    row.info = record;
    row.clone->SetPosition({0, TickerTop - RefillSpacing * static_cast<f32>(Records.size()), 0});
}
