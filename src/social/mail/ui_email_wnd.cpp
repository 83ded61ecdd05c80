/*
 * Holds the core of the game's mailbox window: its widget table, its creation and end, and the
 * presses that claim, delete or open the records. MailID, GiffID and IsGiff say what a press acts
 * on, and IsMaill says which tab is open. The claiming and deleting presses send a request or call
 * the mail and gift managers and leave the rows as they are; Updatemaill is what makes the rows
 * and badges again.
 */
#include "social/mail/ui_email_wnd.h"

#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "net/protocol/commands/giff.h"
#include "net/protocol/commands/mail.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/gifts/role_giff.h"
#include "social/mail/ui_email_record_wnd.h"
#include "ui/controls/toggle.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UIEmailWnd);

// The array is static so that the span outlives the call. The three buttons that claim or delete
// in the button group share m_Acting, each with the answers it waits for; BtnGet names two,
// because FunBtnGet claims either a mail or a gift.
std::span<const WidgetField<UIEmailWnd>> UIEmailWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIEmailWnd> widgets[]{
        WidgetAt<&UIEmailWnd::m_NoneMail>("pubilc/NoneMail"),
        WidgetAt<&UIEmailWnd::m_MaillInfo>("pubilc/MaillInfo"),
        WidgetAt<&UIEmailWnd::m_Title>("pubilc/MaillInfo/Title"),
        WidgetAt<&UIEmailWnd::m_Context>("pubilc/MaillInfo/Context"),
        WidgetAt<&UIEmailWnd::m_Time>("pubilc/MaillInfo/time"),
        WidgetAt<&UIEmailWnd::m_AttachmentsDivider>("pubilc/MaillInfo/Sprite"),
        WidgetAt<&UIEmailWnd::m_Attachments>("pubilc/MaillInfo/Reward"),
        WidgetAt<&UIEmailWnd::m_RewardTemplate>("pubilc/MaillInfo/Reward/RewardObj"),
        WidgetAt<&UIEmailWnd::m_RewardGrid>("pubilc/MaillInfo/Reward/Grid"),
        WidgetAt<&UIEmailWnd::m_ScrollView>("Panel/SystemMailPanel/Scroll View"),
        WidgetAt<&UIEmailWnd::m_Item>("Panel/SystemMailPanel/Scroll View/Item"),
        WidgetAt<&UIEmailWnd::m_Grid>("Panel/SystemMailPanel/Scroll View/Grid"),
        WidgetAt<&UIEmailWnd::m_ButtonGroup>("pubilc/ButtonGroup"),
        WidgetAt<&UIEmailWnd::m_ClaimButton>("pubilc/ButtonGroup/BtnGet"),
        WidgetAt<&UIEmailWnd::m_ClaimAllButton>("pubilc/ButtonGroup/BtnOneKeyGet"),
        WidgetAt<&UIEmailWnd::m_DeleteButton>("pubilc/ButtonGroup/BtnOneKeyDel"),
        WidgetAt<&UIEmailWnd::m_SystemToggle>("TogsTop/SystemMaill"),
        WidgetAt<&UIEmailWnd::m_FriendToggle>("TogsTop/YuYouMaill"),
        WidgetAt<&UIEmailWnd::m_GiveBtn>("TogsTop/YuYouMaill/mask/GiveBtn"),
        WidgetAt<&UIEmailWnd::m_RedLeft>("pubilc/RedLeft"),
        WidgetAt<&UIEmailWnd::m_RedLeftCount>("pubilc/RedLeft/Label"),
        WidgetAt<&UIEmailWnd::m_RedRight>("pubilc/RedaRight"),
        WidgetAt<&UIEmailWnd::m_RedRightCount>("pubilc/RedaRight/Label"),
        WidgetAt<&UIEmailWnd::m_Caption>("Bg/Sprite (1)/Label"),
        WidgetAt<&UIEmailWnd::m_MailListPanel>("MailListPanel"),
        WidgetAt<&UIEmailWnd::m_ManageButton>("MailListPanel/MailManagementButton"),
        WidgetAt<&UIEmailWnd::m_SelectAllButton>("MailListPanel/MailAllSelectButton"),
        WidgetAt<&UIEmailWnd::m_DeleteSelectedButton>("MailListPanel/MailDeleteButton"),
        OptionalWidgetAt<&UIEmailWnd::m_ListGrid>("MailListPanel/MailScrollView/MailGrid"),
        OptionalWidgetAt<&UIEmailWnd::m_ListItem>("MailListPanel/MailScrollView/MailItem"),
        WidgetAt<&UIEmailWnd::m_MailInfoPanel>("MailInfoPanel"),
        OptionalWidgetAt<&UIEmailWnd::m_InfoRewardGrid>("MailInfoPanel/MaillInfo/Reward/Grid"),
        OptionalWidgetAt<&UIEmailWnd::m_InfoRewardItem>("MailInfoPanel/MaillInfo/Reward/RewardObj"),
        SendsAt<&UIEmailWnd::FunBtnOneKeyGet, &UIEmailWnd::m_Acting>("pubilc/ButtonGroup/BtnOneKeyGet",
                                                                     UntilAnswer<LC_Cmd_GetAllMailItem>()),
        SendsAt<&UIEmailWnd::FunBtnGet, &UIEmailWnd::m_Acting>(
            "pubilc/ButtonGroup/BtnGet", UntilAnswer<LC_Cmd_GetMailItem, LC_Cmd_GetRoleGiffReward>()),
        SendsAt<&UIEmailWnd::FunBtnOneKeyDel, &UIEmailWnd::m_Acting>("pubilc/ButtonGroup/BtnOneKeyDel",
                                                                     UntilAnswer<LC_Cmd_DelMail>()),
        ClickAt<&UIEmailWnd::OpenRecords>("TogsTop/YuYouMaill/mask/GiveBtn"),
        ClickAt<&UIEmailWnd::CloseCurrentWindow>("Close"),
        ClickAt<&UIEmailWnd::ManageMailClick>("MailListPanel/MailManagementButton"),
        ClickAt<&UIEmailWnd::AllSelectMailClick>("MailListPanel/MailAllSelectButton"),
        ClickAt<&UIEmailWnd::DeleteMailClick>("MailListPanel/MailDeleteButton"),
        ClickAt<&UIEmailWnd::BackMailListClick>("MailInfoPanel/MailBackButton"),
        ClickAt<&UIEmailWnd::GetRewardClick>("MailInfoPanel/MailRewardButton"),
    };
    return widgets;
}

void UIEmailWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    // Needs the toggles that BindWidgets has just found.
    BindTabs();

    // Fetches both lists at once, so the friends' tab can have its mails before the system tab has
    // been listed.
    PlayerRole::Instance().MailManager().GetAllUserMail(pNormalList, pSystemList);
    isInDeleteView = false;
    isAllSelect = false;
    UpdateMailAllList();
}

void UIEmailWnd::OnDestroy() {
    // The rows hold nodes of this window, so they are given up before the base class ends it.
    RemoveRows(AllSystem);
    RemoveRows(AllYuYou);
    AllReward.clear();
    View::OnDestroy();
}

void UIEmailWnd::SendGetMailItem() {
    SendRequest(MakeCommand<CL_Cmd_GetMailItem>(MailID));
}

void UIEmailWnd::GetAllMailItem() {
    // Asks for one kind, that of the open tab; the other tab's kind is not in the request.
    SendRequest(MakeCommand<CL_Cmd_GetAllMailItem>(IsMaill ? RoleMail::SystemKind : RoleMail::NormalKind));
}

void UIEmailWnd::FunBtnGet() {
    if (!IsGiff)
        SendGetMailItem();
    else
        PlayerRole::Instance().GiffManager().AcceptGiff(GiffID);
}

// The mails' answer always comes, and is what the guard waits for; the gifts' comes only when there were any.
void UIEmailWnd::FunBtnOneKeyGet() {
    // The two calls differ in reach: the mail request covers the open tab's kind, while the gifts
    // are accepted from either tab.
    GetAllMailItem();
    PlayerRole::Instance().GiffManager().AcceptAllGiff();
    // Does not wait for an answer: the badges show what the lists hold at this moment.
    ShowRed();
}

void UIEmailWnd::FunBtnOneKeyDel() {
    // Passes the single id in MailID, whatever the button's name suggests.
    PlayerRole::Instance().MailManager().DelMail(MailID);
}

void UIEmailWnd::OpenRecords() {
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->PlayTweenTopPosition();
    // Turned off, not closed: UIEmailRecordWnd::OnHide finds this window through Instance and
    // turns its node on again.
    GetNode().SetActive(false);
    WindowsManager::Instance().Open<UIEmailRecordWnd>();
}

// As the hall's back button: the mailbox is a hall page, which goes with its window rather than leaving an empty hall.
void UIEmailWnd::CloseCurrentWindow() {
    HallLoginUI_Btns::CloseLikeBack(WindowPath);
}

void UIEmailWnd::Updatemaill() {
    // Both tabs draw into the same grid, so the rows of both go before the open one is listed.
    RemoveRows(AllSystem);
    RemoveRows(AllYuYou);
    if (IsMaill)
        ShowSystemMaill();
    else
        ShouYuYouMaill();
    // ShowSystemMaill refreshes the badges itself, but ShouYuYouMaill does not.
    ShowRed();
}
