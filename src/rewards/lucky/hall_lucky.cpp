#include "rewards/lucky/hall_lucky.h"

#include "base/containers.h"
#include "base/format.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/render/vague.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "platform/game_appliction.h"
#include "platform/host/host_reports.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "rewards/lucky/lucky_rules.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

REGISTER_WINDOW(HallLucky);

namespace {

constexpr Vec3 GoodsBadgeCorner{34, 30, 0};  // From the prize's picture, upper right.

}  // namespace

u16 HallLucky::LuackyID() {
    // The button bar asks before the wheel has ever been opened, and its red dot must not wait for that.
    if (mLuackyID == 0)
        mLuackyID = LuckyRules::CouponItemOf(LuckyRules::Wheel().ConustItem);
    return mLuackyID;
}

bool HallLucky::IsRedbagCoupons() {
    return LuckyRules::Wheel().ConustItem == LuckyRules::CouponsConsumeType;
}

u32 HallLucky::Balance() {
    return IsRedbagCoupons() ? PlayerRole::Instance().ItemManager().GetItemSum(mLuackyID, true) : Me().GetMedal();
}

void HallLucky::Tip(std::string_view key, f32 seconds) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString(key), seconds);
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
        WidgetAt<&PrizeParts::Icon>("icon"),
        WidgetAt<&PrizeParts::Badge>("entity"),
    };
    return widgets;
}

void HallLucky::OnCreate() {
    Instance = this;
    Node& root = GetNode();
    mTween = root.Get<Tween>();
    mLuackyID = LuckyRules::CouponItemOf(LuckyRules::Wheel().ConustItem);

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

    for (const auto& [slotId, slot] : LuckyRules::Wheel().m_Lucky)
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
    const std::string money = IsRedbagCoupons() ? LuckyRules::IconOf(mLuackyID) : std::string("medal");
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
    GameTools::SetLabelText(GetNode(), "inptr/Luacky/Label", Format("X{0}", LuckyRules::Wheel().ConustNum));
    GameTools::SetLabelText(GetNode(), "MySum/Label", Format("X{0}", Balance()));
}

void HallLucky::DrawSlot(std::size_t position) {
    const Ref<Node> slot = m_Slots[position];
    const u16* slotId = At(m_Keys, position);
    const tagLuckyRoullete* config = slotId ? Find(LuckyRules::Wheel().m_Lucky, *slotId) : nullptr;
    const std::optional<tagItemOnce> prize = config ? LuckyRules::FirstItemOf(config->RewardID) : std::nullopt;
    // A slot whose reward the configuration does not hold shows as empty, like one that is not configured.
    GameTools::SetActive(slot, "icon", prize.has_value());
    GameTools::SetActive(slot, "none", !prize);
    GameTools::SetActive(slot, "entity", prize && config->Type != static_cast<u8>(LuackyType::Reward));
    if (prize) {
        GameTools::SetSpriteName(slot, "icon", LuckyRules::IconOf(prize->ItemID));
        GameTools::SetLabelText(slot, "icon/num", Format("X{0}", prize->ItemSum));
    }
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
