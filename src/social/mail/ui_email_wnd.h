// The hall's mailbox on the game server: a tab of the game's mail, a tab of players' mail and the friends' daily
// gifts, the details of the chosen row with its attachments, and the buttons to claim, claim all and delete.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "player_data/mail/role_mail.h"
#include "social/mail/ui_emaill_item_info.h"
#include "social/mail/ui_mail_list_item_element.h"
#include "social/mail/ui_mail_reward_event.h"

class Label;
class Toggle;

// The window's parts: mail_text.cpp builds its texts, ui_email_tabs.cpp lists the two tabs, ui_email_details.cpp shows
// the chosen row, and ui_email_list_panel.cpp drives the second layout.
class UIEmailWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UIEmailWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall, WhenClosed::Hidden};
    static inline Ref<UIEmailWnd> Instance;

    // The text of a game mail from its template: the first pair of braces holds the id of a match (`match`) or of an
    // item sold in the gold shop, and becomes that name as it is. Empty when there is no such pair or no such name.
    static std::string Analysis(std::string_view text, bool match);
    // The decimal digits of the text, in order, as a number; 0 for none or for too many.
    static u32 Getnumbers(std::string_view text);
    // "X1000", "X2W".
    static std::string AttachmentCount(u32 count);
    // How long a mail of that age in days is kept: the row and the details say the same.
    static std::string AgeText(u8 age);

    static std::span<const WidgetField<UIEmailWnd>> DeclaredWidgets();

    void Updatemaill();
    void ShowSystemMaill();
    void ShouYuYouMaill();
    void ShowRed();

    bool IsMaill = true;
    bool IsGiff = false;
    u32 MailID = 0;
    u32 GiffID = 0;

    const std::vector<std::shared_ptr<UIEmaillItemInfo>>& SystemRows() const { return AllSystem; }
    const std::vector<std::shared_ptr<UImailRewardEvent>>& Attachments() const { return AllReward; }
    const std::vector<std::shared_ptr<UIEmaillItemInfo>>& FriendRows() const { return AllYuYou; }

private:
    void OnCreate() override;

    void OnDestroy() override;
    void BindTabs();

    void SendGetMailItem();
    void GetAllMailItem();
    void FunBtnGet();
    void FunBtnOneKeyGet();
    void FunBtnOneKeyDel();
    void OpenRecords();
    void CloseCurrentWindow();

    void ShowSystemDetails(const tagSystemMail& mail);
    void ShowNormalDetails(const tagNormalMail& mail);
    void ShowGiftDetails(const tagGiffClientInfo& gift);
    void ShowAge(u8 age);
    void HideAttachments();
    // False, with an error line, when the resource lacks the attachment template.
    bool ShowAttachment(std::size_t index, u32 itemId, u32 count);
    void Btnstate(bool claim);
    void ShowEmpty(bool empty);
    void RemoveRows(std::vector<std::shared_ptr<UIEmaillItemInfo>>& rows);
    Ref<Node> MakeRow(std::size_t index);

    void UpdateMailAllList();
    void ManageMailClick();
    void AllSelectMailClick();
    void DeleteMailClick();
    void BackMailListClick();
    void GetRewardClick();
    void UpdateMailInfo();

    const RoleMail::NormalMails* pNormalList = nullptr;
    const RoleMail::SystemMails* pSystemList = nullptr;
    std::vector<std::shared_ptr<UIEmaillItemInfo>> AllSystem;
    std::vector<std::shared_ptr<UIEmaillItemInfo>> AllYuYou;
    std::vector<std::shared_ptr<UImailRewardEvent>> AllReward;
    std::vector<std::shared_ptr<UIMailListItemElement>> ListRows;
    bool isInDeleteView = false;
    bool isAllSelect = false;

    Ref<Node> m_NoneMail;
    Ref<Node> m_MaillInfo;
    Ref<Label> m_Title;
    Ref<Label> m_Context;
    Ref<Label> m_Time;
    Ref<Node> m_RewardTemplate;
    Ref<Node> m_RewardGrid;
    Ref<Node> m_ScrollView;
    Ref<Node> m_Item;
    Ref<Node> m_Grid;
    Ref<Node> m_ButtonGroup;
    Ref<Toggle> m_SystemToggle;
    Ref<Toggle> m_FriendToggle;
    Ref<Node> m_GiveBtn;
    Ref<Node> m_RedLeft;
    Ref<Node> m_RedRight;
    Ref<Label> m_RedLeftCount;
    Ref<Label> m_RedRightCount;
    Ref<Label> m_Caption;
    // What shows only while there is something to claim, and the delete button that stands in for it.
    Ref<Node> m_AttachmentsDivider;
    Ref<Node> m_Attachments;
    Ref<Node> m_ClaimAllButton;
    Ref<Node> m_ClaimButton;
    Ref<Node> m_DeleteButton;
    // The second layout.
    Ref<Node> m_MailListPanel;
    Ref<Node> m_MailInfoPanel;
    Ref<Node> m_ManageButton;
    Ref<Node> m_SelectAllButton;
    Ref<Node> m_DeleteSelectedButton;
    Ref<Node> m_ListGrid;
    Ref<Node> m_ListItem;
    Ref<Node> m_InfoRewardGrid;
    Ref<Node> m_InfoRewardItem;
    // Over the claims and the deletion: until the answer, a second press, as of a double click, would be told that
    // the mail was claimed or deleted already.
    SpendGuard m_Acting{"A mailbox's claim or deletion"};
};
