// The bag, the cannons, the shop and payments.
#include "app/role_events/event_actions.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/windows/windows_manager.h"
#include "hall/extras/hall_forms.h"
#include "player/events/item_events.h"
#include "player/roles/role_me.h"
#include "player/running_table.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/big_match_bullet.h"
#include "scene_hud/bars/bullet_fish_ui.h"
#include "scene_hud/bars/skill_bar.h"
#include "shop/bag/ui_give_wnd.h"
#include "shop/forge/ui_forge_wnd.h"
#include "shop/pay/pay_logic_ui.h"
#include "social/friends/name_card.h"

namespace {

// The server's reasons for not passing an item on.
enum class GiveError : u8 { None = 0, WrongPassword = 1, ReceiverLimit = 11, ReceiverVipTooLow = 13 };

// Each bar is tested on its own, so one that is absent leaves the others to be refreshed.
void RefreshTableBar() {
    if (BigMatchBullet::Instance)
        BigMatchBullet::Instance->UpdateData();
    if (BulletFishUI::Instance)
        BulletFishUI::Instance->UpdateData();
    if (SkillBar::Instance) {
        SkillBar::Instance->UpdateData();
        // Comes after UpdateData so that it meets a bar that already holds the new data.
        SkillBar::Instance->BuySucessUseSkill();
    }
}

// The handler takes no event, so whichever item changed, all the views that show items are
// refreshed together.
void RefreshItems() {
    RefreshTableBar();
    if (const auto card = NameCard::Instance)
        card->UpdateOtherCardsInfoData();
    if (const auto forge = UIForgeWnd::Instance)
        forge->UpdateForgeData();
}

// Code 13 also puts the lowest VIP level for receiving, read from the configuration, into its
// text. A code without a case of its own falls to the general failure text.
std::string DescribeGiveError(GiveError error) {
    switch (error) {
        case GiveError::WrongPassword:
            return KeyText("Bag08");
        case GiveError::ReceiverLimit:
            return KeyText("Bag11");
        case GiveError::ReceiverVipTooLow:
            return KeyText("Bag13", FishConfig::Instance().m_SuperCallConfig.RecvMinVip);
        default:
            return KeyText("Giff_Send_Field");
    }
}

// Result and ErrPasswd are read separately: the first decides on the window and the sound, the
// second on the tip. A success with code 0 closes the window without a tip, while a failure with
// code 11 leaves it open and shows the Bag11 text.
void ShowGiveResult(const tagItemAcceptEvent& event) {
    if (event.Result) {
        if (const auto give = UIGiveWnd::Instance) {
            // The number is updated and the window hidden before Close, while the window is still
            // there to be called.
            give->ShowNumber(event.ItemID);
            give->Hide();
            WindowsManager::Instance().Close<UIGiveWnd>();
        }
        PlaySound(Audio::OrdianryMusic::m_Send);
    }
    // The raw code becomes an enum value without a check against the named ones. A 7, for
    // instance, is a legal GiveError that matches no case and gets the general text.
    if (const GiveError error{event.ErrPasswd}; error != GiveError::None)
        ShowTip(DescribeGiveError(error), 2);
}

void ShowPackage(const tagPackageResultEvent& event) {
    if (event.Result)
        ShowRewards(event.RewardID);
    else
        ShowKeyTip("EC_Package_NonItem", 1);
}

// This kind of event has no outcome to test here: its arrival alone shows the reward and closes
// the code window.
void ShowRedeemedCode(const tagUseExChangeEvent& event) {
    ShowRewards({event.RewardID});
    WindowsManager::Instance().Close<HallLoginUI_CDKey>();
}

void RefreshOwnedCannons() {
    if (AtTable())
        SceneRuntime::PlayerMgr().UpdateMyLauncherChange();
}

void RememberCannon(const tagLauncherTypeChangeEvent& event) {
    Me().SetUsingLauncher(event.LauncherIndex);
}

void ShowPurchase(const tagShopResultEvent& event) {
    ShowKeyTip(event.Result ? "ohtertext106" : "ohtertext107", 0.5f);
    // The medals are refreshed whatever the result was, as is the flag at the table below.
    if (const auto shop = PayLogicUI::Instance)
        shop->RefreshMedal();
    if (AtTable())
        SceneRuntime::SceneLogic()->BuySkillResult = true;  // After a failure too.
}

void ShowPayment(const tagRechargeResultEvent& event) {
    if (event.Result)
        EventsManager::UINotificationEvents(UIEvent::UpdateFirstScour);
    else
        ShowHint(KeyText("EC_Recharge_Failed"));
    // Runs after a failed payment as well as a successful one.
    if (SkillBar::Instance)
        SkillBar::Instance->UpdateData();
}

}  // namespace

// A handler that takes an event tells On which kind it serves. One without parameters, such as
// RefreshItems, cannot, so its event type has to be named in the angle brackets.
void AddItemActions(EventActions& actions) {
    actions.On<tagItemChangeEvent>(RefreshItems);
    actions.On(ShowGiveResult);
    actions.On(ShowPackage);
    actions.On(ShowRedeemedCode);
    actions.On<tagLauncherDataChangeEvent>(RefreshOwnedCannons);
    actions.On(RememberCannon);
    actions.On(ShowPurchase);
    actions.On(ShowPayment);
}
