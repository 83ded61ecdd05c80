/*
 * Opens the lucky wheel's window and shows what a spin costs and what the player has to pay with.
 * OnCreate looks up the coupon item, binds the widgets, asks for the records and builds the slots,
 * and then fills in the icons and numbers. The configured ConustItem decides whether coupons or
 * medals pay, and the balance, the icons and their sizes follow from it. While toStart is set the
 * window does not close.
 */
#include "rewards/lucky/hall_lucky.h"

#include "base/format.h"
#include "core/global_hall_ui_mgr.h"
#include "core/render/vague.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "rewards/lucky/lucky_rules.h"
#include "ui/pointer/hit_area.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

REGISTER_WINDOW(HallLucky);

// Zero means not looked up yet; any other value is kept for later calls.
u16 HallLucky::LuackyID() {
    // The button bar asks before the wheel has ever been opened, and its red dot must not wait for that.
    if (mLuackyID == 0)
        mLuackyID = LuckyRules::CouponItemOf(LuckyRules::Wheel().ConustItem);
    return mLuackyID;
}

bool HallLucky::IsRedbagCoupons() {
    return LuckyRules::Wheel().ConustItem == LuckyRules::CouponsConsumeType;
}

// Reads mLuackyID as it stands, so with coupons OnCreate or LuackyID must have set it first.
// Medals come from the player's own record.
u32 HallLucky::Balance() {
    return IsRedbagCoupons() ? PlayerRole::Instance().ItemManager().GetItemSum(mLuackyID, true) : Me().GetMedal();
}

// Takes a key of the string table, not the text to show.
void HallLucky::Tip(std::string_view key, f32 seconds) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString(key), seconds);
}

// Some paths are listed more than once on purpose: "mask" is both the widget that takes the
// blurred picture and a button that closes the window, and "Result" is both a widget and something
// to tap.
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
        WidgetAt<&HallLucky::m_StartBurst>("inptr/start"),
        WidgetAt<&HallLucky::m_SpinButton>("inptr/Luacky"),
        WidgetAt<&HallLucky::m_SpinIcon>("inptr/Luacky/Sprite"),
        WidgetAt<&HallLucky::m_SpinCost>("inptr/Luacky/Label"),
        WidgetAt<&HallLucky::m_BalanceIcon>("MySum/Sprite"),
        WidgetAt<&HallLucky::m_Balance>("MySum/Label"),
        WidgetAt<&HallLucky::m_Rays>("ef"),
        WidgetAt<&HallLucky::m_BigPrize>("big"),
        WidgetAt<&HallLucky::m_CloseButtons>("0"),
        WidgetAt<&HallLucky::m_Banner>("1"),
        WidgetAt<&HallLucky::m_Result>("Result"),
        WidgetAt<&HallLucky::m_ResultIcon>("Result/icon"),
        WidgetAt<&HallLucky::m_ResultEmpty>("Result/iconnew"),
        WidgetAt<&HallLucky::m_ResultLabel>("Result/Label"),
        WidgetAt<&HallLucky::m_ResultShare>("Result/Share"),
        OptionalWidgetAt<&HallLucky::m_ResultBackdrop>("Result/bg"),
        OptionalWidgetAt<&HallLucky::m_ResultCancel>("Result/Cancel"),
        ClickAt<&HallLucky::OnClose>("mask"),
        ClickAt<&HallLucky::OnClose>("0/Close"),
        HeldAt<&HallLucky::StartLuacky>(
            "inptr/Luacky", "its question, or the wait box shown at once, whose dim takes the second press"),
        ClickAt<&HallLucky::OnShare>("Result/Share"),
        ClickAt<&HallLucky::OnCancel>("Result/Cancel"),
        ClickAt<&HallLucky::OnResultTapped>("Result"),
    };
    return widgets;
}

void HallLucky::OnCreate() {
    Instance = this;
    Node& root = GetNode();
    mTween = root.Get<Tween>();
    // Set before ShowCostIcons and ShowLabel, which depend on it for the coupon's icon and count.
    mLuackyID = LuckyRules::CouponItemOf(LuckyRules::Wheel().ConustItem);

    BindWidgets(*this);
    // The picture comes through a callback. Without a Vague instance the mask keeps the look it
    // came with.
    if (Vague::Instance) {
        Vague::Instance->GetVagueTexture({this, [this](TexturePtr blurred) {
                                              m_Mask->SetPicture(std::move(blurred));
                                              m_Mask->SetColor(Color::White);
                                          }});
    }

    clone->SetActive(false);
    const f32 rowsAt = m_RecordRows->Position().y;
    // The top and bottom edges of the record window, measured from the rows' node and not from the
    // window's middle. With a height of 200 and the rows at y 20, they are 80 and -120.
    m_TickerWindow = {m_RecordWindow->Height() / 2 - rowsAt, -m_RecordWindow->Height() / 2 - rowsAt};
    PlayerRole::Instance().RoleInfo().SendRecord();
    mRecordIndex = 0;
    UpdateRecords({});

    mResultScale = m_ResultFlash->Get<ScaleTween>();
    mResultAlpha = m_ResultFlash->Get<AlphaTween>();
    BuildSlots();
    ShowCostIcons();
    ShowLabel();
}

// A coupon's icon is 60 wide in both places, while the medal's is 36 on the spin button and 45
// beside the balance.
void HallLucky::ShowCostIcons() {
    const f32 side = IsRedbagCoupons() ? 60 : 36;
    const f32 balanceSide = IsRedbagCoupons() ? 60 : 45;
    const std::string money = IsRedbagCoupons() ? LuckyRules::IconOf(mLuackyID) : std::string("medal");
    for (const auto& [icon, size] : {std::pair{m_SpinIcon, side}, {m_BalanceIcon, balanceSide}}) {
        icon->SetSprite(money);
        icon->SetSize({size, size});
    }
}

void HallLucky::OnShow() {
    // The root node may carry no tween, and then nothing is replayed.
    if (mTween)
        mTween->Restart();
}

// Reads the balance at the moment of the call, so it has to be called again after the balance
// changes. A cost of 10 and a balance of 250 read "X10" and "X250".
void HallLucky::ShowLabel() {
    m_SpinCost->SetText(Format("X{0}", LuckyRules::Wheel().ConustNum));
    m_Balance->SetText(Format("X{0}", Balance()));
}

// Serves the mask as well as the close button. While toStart is set, either one just shows a tip
// and the window stays.
void HallLucky::OnClose() {
    if (toStart)
        return Tip("ohtertext189", ShortTip);
    WindowsManager::Instance().DestroyWindow(WindowPath);
}
