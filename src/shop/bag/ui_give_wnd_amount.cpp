// How much the give window gives: the steps of the amount, and the checks that an amount passes before it is sent.
#include "base/containers.h"
#include "base/format.h"
#include "base/numbers.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/item.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "shop/bag/ui_bag_wnd.h"
#include "shop/bag/ui_give_wnd.h"
#include "ui/controls/text_input.h"

namespace {

// From these nobility points on, the give conditions are the server's alone.
constexpr u32 NobilityWithoutChecks = 20000;
constexpr u32 SuperCallItem = 914;

void Hint(const std::string& text) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(text);
}

}  // namespace

// An item without a rule of its own passes null, and GiveRuleOf decides what applies then.
BagRules::GiveRule UIGiveWnd::Rule() const {
    return BagRules::GiveRuleOf(give ? &*give : nullptr);
}

void UIGiveWnd::OnAdd() {
    NumInput->SetText(BagRules::GiveUp(NumInput->Text(), Rule()).Amount);
}

void UIGiveWnd::OnReduce() {
    // The step gives the new amount and also tells whether the minimum was in the way, in which
    // case the hint names that minimum.
    const BagRules::GiveStep step = BagRules::GiveDown(NumInput->Text(), Rule());
    NumInput->SetText(step.Amount);
    if (step.BelowMinimum)
        Hint(KeyText("VD_Buy2", Rule().Min));
}

void UIGiveWnd::OnConfirm() {
    if (PassInput->Text().empty())
        return ShowKeyTip("Bag07", 1);
    if (!UIBagWnd::Instance)
        return;
    const u32 onlyId = UIBagWnd::GetItemOnlyID(SelectedItem.itemInfo.ItemID);
    const auto typed = Parse<u32>(NumInput->Text());
    // The parsed number is written back, because IsNumInput reads the field again while the number
    // sent comes from the parse; both must be the same.
    if (typed)
        NumInput->SetText(std::to_string(*typed));
    const u32 amount = typed.value_or(0);
    // At 19999 nobility points the conditions run; from 20000 they are skipped and the server
    // alone decides. A refusal returns before the password is emptied, so the player can correct
    // the amount without typing it again.
    if (Me().GetNobilityPoint() < NobilityWithoutChecks && !SengConditions(Me(), amount))
        return;
    PlayerRole::Instance().ItemManager().OnAcceptItemByGameID(GameID, onlyId, amount, PassInput->Text());
    // The password is emptied as soon as the request is made, without waiting for the answer, so
    // that each further gift needs it typed anew.
    PassInput->SetText("");
}

u32 UIGiveWnd::GoldBulletAllowance() const {
    const tagVipOnce* vip = Find(FishConfig::Instance().m_VipConfig.VipMap, Me().GetVipLevel());
    // A VIP level without an entry has an allowance of 0.
    return vip ? vip->CurrceyLevel.GoldBulletNum : 0;
}

// The checks run in order and the first refusal ends them, so the player sees one message at a
// time. The form of the amount comes first, as the later checks calculate with it.
bool UIGiveWnd::SengConditions(const RoleMe& Role, u32 num) {
    if (!IsNumInput())
        return false;
    const u32 itemId = SelectedItem.itemInfo.ItemID;
    const u32 allowance = GoldBulletAllowance();
    if (BagRules::IsGoldBullet(itemId) && BagRules::ExceedsGoldBullets(Role.GetGoldBulletNum(), num, allowance)) {
        ShowBulletTips(allowance);
        return false;
    }
    const u32 surplus = Rule().Surplus;
    // The count held is the one copied when the item was set, not a fresh count from the bag.
    if (BagRules::LeavesTooFew(SelectedItem.itemNum, num, surplus)) {
        ShowTip(KeyText("Bag10", surplus), 2);
        return false;
    }
    const tagSuperCallPorpConfig& superCall = FishConfig::Instance().m_SuperCallConfig;
    if (itemId == SuperCallItem && Role.GetVipLevel() < superCall.SendMinVip) {
        ShowTip(KeyText("Bag12", superCall.RecvMinVip), 2);
        return false;
    }
    return true;
}

bool UIGiveWnd::IsNumInput() {
    // The check may hand back a replacement for the field, which is written before the hint is
    // shown.
    const BagRules::GiveAmountCheck check = BagRules::CheckGiveAmount(NumInput->Text(), Rule());
    if (check.Reset)
        NumInput->SetText(*check.Reset);
    if (!check.Passed())
        Hint(KeyText(check.HintKey, check.HintValue));
    return check.Passed();
}

// The parameter is the allowance of the VIP level, not the amount typed.
void UIGiveWnd::ShowBulletTips(u32 gn) {
    Hint(KeyText("VD_Give", BagRules::GoldBulletsLeft(Me().GetGoldBulletNum(), gn)));
}

void UIGiveWnd::ShowNumber(u32 ItemID) {
    if (BagRules::IsGoldBullet(ItemID))
        ShowBulletTips(GoldBulletAllowance());
}
