// The mailbox's details of the chosen row: its title, text and age, its attachments, and whether it offers to claim or
// to delete.
#include "base/containers.h"
#include "base/log.h"
#include "config/fish_config.h"
#include "config/server_string_handle.h"
#include "core/string_table.h"
#include "social/mail/ui_email_wnd.h"
#include "social/mail/ui_item_tips_element.h"
#include "social/widget_setters.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using SocialWidgets::Activate;
using SocialWidgets::ArrangeGrid;
using SocialWidgets::SetText;

namespace {

// Every gift is the same present.
constexpr u32 GiftItemId = 101;
// ShowGiftDetails shows this count for each gift and reads none from the gift itself.
constexpr u32 GiftItemCount = 1000;
// Match mail names its match.
constexpr u16 MatchRewardId = 800;

}  // namespace

// The rows are hidden rather than destroyed, so that ShowAttachment can use them again for the
// next mail.
void UIEmailWnd::HideAttachments() {
    for (const auto& reward : AllReward)
        reward->Show(false);
}

// Fills the row at `index` and makes it visible. It returns false when the item is not configured
// or the layout has no row to clone, and the callers then stop at once, leaving the details that
// they had yet to set as they were.
bool UIEmailWnd::ShowAttachment(std::size_t index, u32 itemId, u32 count) {
    const tagItemConfig* item = FishConfig::Instance().FindItem(itemId);
    if (!item) {
        LogError("The mailbox has no item {} to show", itemId);
        return false;
    }
    if (!m_RewardTemplate || !m_RewardGrid) {
        LogError("The mailbox's layout has no attachment row");
        return false;
    }
    // Rows are made up to the wanted index: with two rows and index 2, one more is cloned. A mail
    // with fewer attachments leaves the spare rows hidden.
    while (AllReward.size() <= index) {
        auto reward = std::make_shared<UImailRewardEvent>();
        reward->Attach(m_RewardTemplate->Clone(m_RewardGrid));
        AllReward.push_back(std::move(reward));
    }
    UImailRewardEvent& reward = *AllReward[index];
    Node& node = *reward.m_BaseWndObject;
    // A reused row was hidden by HideAttachments and still carries the last mail's name, icon and
    // count, so all of it is set again.
    node.SetActive(true);
    node.SetParent(m_RewardGrid);
    node.SetPosition({0, 0, 0});
    node.SetScale(1);
    node.SetName(item->ItemIcon);
    reward.Init(item->ItemIcon, count);
    // A tap on the attachment says what it is.
    if (reward.m_IconSprite)
        reward.m_IconSprite->GetNode().GetOrAdd<UIItemTipsElement>().Init(reward.m_IconSprite, itemId);
    return true;
}

// The claim and delete views exclude each other: `claim` shows the attachments and both claim
// buttons, and its opposite leaves only the delete button.
void UIEmailWnd::Btnstate(bool claim) {
    Activate(m_AttachmentsDivider, claim);
    Activate(m_Attachments, claim);
    Activate(m_ClaimAllButton, claim);
    Activate(m_ClaimButton, claim);
    Activate(m_DeleteButton, !claim);
}

void UIEmailWnd::ShowAge(u8 age) {
    SetText(m_Time, AgeText(age));
}

void UIEmailWnd::ShowSystemDetails(const tagSystemMail& mail) {
    // The flag and the id are set together: while IsGiff is false, MailID names the chosen mail,
    // and GiffID still holds the last gift's.
    IsGiff = false;
    MailID = mail.MailID;
    HideAttachments();
    Activate(m_ButtonGroup, true);
    if (mail.bIsExistsReward) {
        Btnstate(true);
        SetText(m_Title, StringTable::GetString("kzv_maill"));
        if (const auto reward = FishConfig::Instance().GetRewardOnceByID(mail.RewardID)) {
            for (std::size_t i = 0; i < reward->RewardItemVec.size(); ++i) {
                // ItemSum is the count in one reward and RewardSum the number of rewards: 50 of an
                // item in 3 rewards shows 150.
                const tagItemOnce& item = reward->RewardItemVec[i];
                if (!ShowAttachment(i, item.ItemID, item.ItemSum * mail.RewardSum))
                    return;
            }
            ArrangeGrid(m_RewardGrid);
        }
        // A claimed reward can only be deleted, as with a player's mail.
        if (mail.bIsRead)
            Btnstate(false);
    } else {
        Btnstate(false);
        SetText(m_Title, StringTable::GetString("EmailText3"));
    }
    // The text has three forms. With no reward, the braces hold an item id that Analysis replaces
    // with the shop's name for it: "Bought {12}" becomes "Bought Net" if item 12 is called Net.
    // For a match, they hold a key to a month's name. Analysis gives an empty text when it finds
    // no braces or no name. Other texts go through ServerStringHandle.
    if (mail.RewardID == 0 && !mail.bIsExistsReward)
        SetText(m_Context, Analysis(mail.Context, false));
    else if (mail.RewardID == MatchRewardId)
        SetText(m_Context, Analysis(mail.Context, true));
    else
        SetText(m_Context, ServerStringHandle::HandleServerString(mail.Context));
    ShowAge(mail.bDiffTime);
}

void UIEmailWnd::ShowNormalDetails(const tagNormalMail& mail) {
    IsGiff = false;
    MailID = mail.MailID;
    Activate(m_ButtonGroup, true);
    Btnstate(true);
    SetText(m_Title, mail.SrcNickName);
    HideAttachments();
    // The item is dereferenced for the text below without a test of its own; ShowAttachment looks
    // up the same id and returns false when it is unknown, which ends the method first.
    const tagItemConfig* item = FishConfig::Instance().FindItem(mail.RewardID);
    if (!ShowAttachment(0, mail.RewardID, mail.RewardSum))
        return;
    ArrangeGrid(m_RewardGrid);
    // This must follow Btnstate(true) above, as it takes the attachments and claim buttons away
    // again from a mail already dealt with.
    if (mail.bIsRead)
        Btnstate(false);
    SetText(m_Context, StringTable::Fill("kzv_maill01", std::string(mail.SrcNickName), mail.RewardSum, item->ItemName));
    ShowAge(mail.bDiffTime);
}

void UIEmailWnd::ShowGiftDetails(const tagGiffClientInfo& gift) {
    GiffID = gift.OnlyID;
    IsGiff = true;
    Activate(m_ButtonGroup, true);
    // No read state is tested for a gift, so the claim view stays.
    Btnstate(true);
    SetText(m_Title, gift.NickName);
    HideAttachments();
    if (!ShowAttachment(0, GiftItemId, GiftItemCount))
        return;
    ArrangeGrid(m_RewardGrid);
    ShowAge(gift.DiffTime);
    SetText(m_Context, StringTable::Fill("VD_Gift", std::string(gift.NickName)));
}
