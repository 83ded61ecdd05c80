#include "scene/cannon/seat_box.h"

#include "base/const_value.h"
#include "base/countdown.h"
#include "base/numbers.h"
#include "core/game_tools.h"
#include "player/player_role.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/scene_effect_mgr.h"
#include "ui/tweens/tween.h"

namespace {

constexpr i32 DigitCount = 4;
constexpr u32 CrystalItem = 2400;
constexpr u8 CrystalCoins = 8;

void FlyCards(const tagGetItem& item, ClientSeatId seat) {
    const ScenePlayer* player = SceneRuntime::PlayerMgr().GetPlayer(seat);
    if (!player || !SceneLogicUI::Instance)
        return;
    for (u32 i = 0; i < std::min<u32>(item.ItemSum, ConstValue::MAXFALLDOWNCOUNT); ++i)
        SceneLogicUI::Instance->MoveCard(Vec3(0), {player->Launcher.LauncherPos(), 0}, item.ItemID, true);
}

}  // namespace

void SeatBox::Init(ClientSeatId seat, Ref<Node> digits) {
    m_Seat = seat;
    mRandomRate = digits;
}

void SeatBox::Clear() {
    if (mRadomBox)
        mRadomBox->Destroy();
    mBoxType = BossFallDownType::DragonGhost;
}

void SeatBox::ShowRandomRate(Ref<Node> box, BossFallDownType type) {
    Clear();
    mRadomBox = box;
    mBoxType = type;
    mCLBoxMove.reset();
    mDelayOpenTime = 2;
    mDelayOpenRateTime = 0;
}

// The kind is that of the box which this result opens. A boss of a fixed place shows no box, and its result must not
// take the kind of one that came before.
void SeatBox::ShowOpenResult(i32 rate, i32 goldNum, std::vector<tagGetItem> items) {
    mDelayOpenRateTime = 0.1f;
    if (std::exchange(mBoxType, BossFallDownType::DragonGhost) == BossFallDownType::VIPCrystal) {
        ShowResult(rate, items);
        return;
    }
    if (m_DigitsLeft > 0 || mRandomResultTime > 0)
        FinishRoll();  // The roll that is still showing must be paid too.
    mRandomRate->SetActive(true);
    m_Unrevealed = Saturate<u32>(rate);
    m_DigitsLeft = DigitCount;
    m_NextDigitIn = 2;
    mGoldNum = goldNum;
    mItems = std::move(items);
}

void SeatBox::Update(f32 delta, Vec2 anchor) {
    if (mRadomBox && mCLBoxMove && !mCLBoxMove->IsEnd())
        mRadomBox->SetWorldPosition(mCLBoxMove->Update(delta));
    if (RunsOut(mDelayOpenTime, delta) && mRadomBox)
        StartFlight(anchor);
    if (RunsOut(mRandomResultTime, delta)) {
        Clear();
        FinishRoll();
    }
    if (RunsOut(m_NextDigitIn, delta))
        RevealDigit();
    if (RunsOut(mDelayOpenRateTime, delta))
        Clear();
}

void SeatBox::StartFlight(Vec2 anchor) {
    if (IsTopRow(m_Seat))
        mRadomBox->SetAngle(180);
    mCLBoxMove.emplace(mRadomBox->WorldPosition(), Vec3(anchor, 0), 0, 0.5f);
    if (const Ref<ScaleTween> shrink = mRadomBox->Get<ScaleTween>()) {
        shrink->Delay = 0;
        shrink->Restart();
    }
    mDelayOpenRateTime = 30;
}

// The units come first, in the rightmost slot.
void SeatBox::RevealDigit() {
    const std::string slot = Format("{0}/t", m_DigitsLeft);
    GameTools::SetActive(mRandomRate, slot, true);
    GameTools::SetLabelText(mRandomRate, slot + "/Label", m_Unrevealed % 10);
    m_Unrevealed /= 10;
    if (--m_DigitsLeft > 0)
        m_NextDigitIn += 1;
    else
        mRandomResultTime = 3;
}

void SeatBox::FinishRoll() {
    for (i32 slot = 1; slot <= DigitCount; ++slot)
        GameTools::SetActive(mRandomRate, Format("{0}/t", slot), false);
    mRandomRate->SetActive(false);
    m_DigitsLeft = 0;
    m_NextDigitIn = mRandomResultTime = 0;
    ShowResult(std::exchange(mGoldNum, 0), std::exchange(mItems, {}));
}

// Crystals fly as coins. Unless the table plays for crystals they are no part of the seat's balance: the coins carry
// nothing, and the player's own crystals are counted at once.
void SeatBox::ShowCrystals(u32 amount) const {
    if (SceneRuntime::SceneLogic()->GetGroupRoomType() == GroupRoomType::EG_VIP_TABLE_GROUP)
        return SceneRuntime::EffectMgr().ShowPrizeGold(amount, m_Seat);
    SceneRuntime::EffectMgr().GetGoldEffect().ShowUnLockRateReward(m_Seat, Vec3(0), CrystalCoins, 0.5f);
    if (m_Seat == SceneRuntime::MyClientSeat())
        PlayerRole::Instance().AddCrystal(amount);
}

void SeatBox::ShowResult(i32 goldNum, const std::vector<tagGetItem>& items) const {
    for (const tagGetItem& item : items) {
        if (item.ItemID == CrystalItem)
            ShowCrystals(item.ItemSum);
        else
            FlyCards(item, m_Seat);
    }
    if (goldNum > 0)
        SceneRuntime::EffectMgr().ShowPrizeGold(goldNum, m_Seat);
    SceneRuntime::PlayerMgr().UpdatePlayerGold(m_Seat, 0);
}
