#include "social/mail/ui_email_wnd.h"

#include <charconv>

#include "base/containers.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "config/server_string_handle.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/gifts/role_giff.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "social/mail/ui_email_record_wnd.h"
#include "social/mail/ui_item_tips_element.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIEmailWnd);

namespace {

// Every gift is the same present.
constexpr u32 GiftItemId = 101;
constexpr u32 GiftItemCount = 1000;
// Match mail names its match; any other reward-less mail names an article of the gold shop.
constexpr u16 MatchRewardId = 800;
constexpr u8 GoldShopId = 3;
constexpr u8 DaysKept = 7;
constexpr Vec3 RecordAloneAt{146, -74, 0};
constexpr Vec3 RecordBesideRowsAt{458, -74, 0};

const tagItemConfig* ItemOf(u32 itemId) {
    return Find(FishConfig::Instance().m_ItemInfo.m_ItemMap, itemId);
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void Activate(const Ref<Node>& node, bool active) {
    if (node)
        node->SetActive(active);
}

// The row's name, as the index of what it shows.
std::size_t IndexOf(const Node& row) {
    std::size_t index = 0;
    const std::string& name = row.Name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    return error == std::errc() && end == name.data() + name.size() ? index : 0;
}

// How long a mail of that age in days is kept: the row and the details say the same.
std::string AgeText(u8 age) {
    return age > DaysKept - 1 ? StringTable::GetString("EmailText1") : StringTable::Fill("EmailText2", DaysKept - age);
}

}  // namespace

void UIEmaillItemInfo::Caption(const std::string& title, u8 age) {
    if (const auto label = m_BaseWndObject->TryFind<Label>("Title"))
        label->SetText(title);
    if (const auto label = m_BaseWndObject->TryFind<Label>("Age"))
        label->SetText(AgeText(age));
}

void UIEmaillItemInfo::CreateEmail(Ref<Node> row, const tagSystemMail& mail) {
    m_BaseWndObject = row;
    m_SystemMail = mail;
    Caption(StringTable::GetString(mail.bIsExistsReward ? "kzv_maill" : "EmailText3"), mail.bDiffTime);
    GameTools::SetActive(row, "Read", mail.bIsRead);
}

void UIEmaillItemInfo::CreateEmail(Ref<Node> row, const tagNormalMail& mail) {
    m_BaseWndObject = row;
    m_NormalMail = mail;
    Caption(mail.SrcNickName, mail.bDiffTime);
    GameTools::SetActive(row, "Read", mail.bIsRead);
    // A player's mail has captions of its own.
    m_YoujianSprite = row->TryFind<Sprite>("Kind");
    m_YoujianSpriteOn = row->TryFind<Sprite>("On/Kind");
    if (m_YoujianSprite)
        m_YoujianSprite->SetSprite("atlas_font_yyyj2");
    if (m_YoujianSpriteOn)
        m_YoujianSpriteOn->SetSprite("atlas_font_yyyj1");
}

void UIEmaillItemInfo::CreateEmail(Ref<Node> row, const tagGiffClientInfo& gift) {
    m_BaseWndObject = row;
    m_Gift = gift;
    isGift = true;
    GiffID = gift.OnlyID;
    Caption(gift.NickName, gift.DiffTime);
    GameTools::SetActive(row, "Read", false);
}

void UImailRewardEvent::Attach(Ref<Node> row) {
    m_BaseWndObject = row;
    m_IconSprite = row->TryFind<Sprite>("Icon");
    if (!m_IconSprite)
        m_IconSprite = row->Get<Sprite>();
    m_NumLabel = row->TryFind<Label>("Count");
    if (!m_NumLabel)
        m_NumLabel = row->GetInChildren<Label>();
}

void UImailRewardEvent::Init(std::string_view icon, u32 count) {
    if (m_IconSprite)
        m_IconSprite->SetSprite(icon);
    if (m_NumLabel)
        m_NumLabel->SetText(UIEmailWnd::AttachmentCount(count));
}

void UIMailListItemElement::UpdateMailListItem(Ref<Node> row) {
    if (!m_BaseWndObject) {
        m_BaseWndObject = row;
        m_CoinIcon = row->TryFind("CoinIcon");
        m_MailTime = row->TryFind("MailTime");
        m_IsSelectButton = row->TryFind<Toggle>("IsSelectButton");
        if (m_IsSelectButton)
            m_IsSelectButton->Changed.Add(this, [this](bool on) { isNeedDelete = on; });
    }
    Activate(m_CoinIcon, !isInDeleteView);
    Activate(m_MailTime, !isInDeleteView);
    if (m_IsSelectButton) {
        m_IsSelectButton->GetNode().SetActive(isInDeleteView);
        m_IsSelectButton->SetOn(isNeedDelete);
    }
}

u32 UIEmailWnd::Getnumbers(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    i32 key = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() ? static_cast<u32>(key) : 0;
}

std::string UIEmailWnd::Analysis(std::string_view text, bool match) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return {};
    const u32 key = Getnumbers(text.substr(open + 1, close - open - 1));
    const FishConfig& config = FishConfig::Instance();
    const std::string* name = nullptr;
    if (match) {
        if (const tagMonthStr* month = Find(config.m_MatchInfo.m_MonthStr, static_cast<u8>(key)))
            name = &month->MonthName;
    } else if (const tagShopConfig* shop = Find(config.m_ShopInfo.ShopMap, GoldShopId)) {
        for (const auto& [index, article] : shop->ShopItemMap) {
            if (article.ItemInfo.ItemID != key)
                continue;
            if (const tagShopItemStr* shown = Find(shop->ShopItemStrMap, article.ItemInde))
                name = &shown->ItemName;
            break;
        }
    }
    if (!name)
        return {};
    // The name goes in as it is: the server's text is never read as a pattern.
    return std::string(text.substr(0, open)) + *name + std::string(text.substr(close + 1));
}

std::string UIEmailWnd::AttachmentCount(u32 count) {
    return GameTools::GetBitNumberWNumFont("X", count, 10000, 0, "W");
}

void UIEmailWnd::OnCreate() {
    Instance = this;
    Node& root = GetNode();
    m_NoneMail = root.Find("pubilc/NoneMail");
    m_MaillInfo = root.Find("pubilc/MaillInfo");
    m_Title = root.Find<Label>("pubilc/MaillInfo/Title");
    m_Context = root.Find<Label>("pubilc/MaillInfo/Context");
    m_Time = root.Find<Label>("pubilc/MaillInfo/time");
    m_RewardTemplate = root.Find("pubilc/MaillInfo/Reward/RewardObj");
    m_RewardGrid = root.Find("pubilc/MaillInfo/Reward/Grid");
    m_ScrollView = root.Find("Panel/SystemMailPanel/Scroll View");
    m_Item = root.Find("Panel/SystemMailPanel/Scroll View/Item");
    m_Grid = root.Find("Panel/SystemMailPanel/Scroll View/Grid");
    m_ButtonGroup = root.Find("pubilc/ButtonGroup");
    m_SystemToggle = root.Find<Toggle>("TogsTop/SystemMaill");
    m_FriendToggle = root.Find<Toggle>("TogsTop/YuYouMaill");
    m_GiveBtn = root.Find("TogsTop/YuYouMaill/mask/GiveBtn");
    m_RedLeft = root.Find("pubilc/RedLeft");
    m_RedRight = root.Find("pubilc/RedaRight");
    m_Caption = root.Find<Label>("Bg/Sprite (1)/Label");

    if (m_SystemToggle) {
        m_SystemToggle->Changed.Add(this, [this](bool on) {
            if (!on)
                return;
            RemoveRows(AllYuYou);
            SetText(m_Caption, StringTable::GetString("EmailText3"));
            IsMaill = true;
            ShowSystemMaill();
        });
    }
    if (m_FriendToggle) {
        m_FriendToggle->SetOn(false);
        m_FriendToggle->Changed.Add(this, [this](bool on) {
            if (!on)
                return;
            RemoveRows(AllSystem);
            SetText(m_Caption, StringTable::GetString("EmailText7"));
            IsMaill = false;
            if (const auto scroll = m_ScrollView ? m_ScrollView->Get<ScrollView>() : nullptr)
                scroll->ResetPosition();
            ShouYuYouMaill();
        });
    }
    OnClick("pubilc/ButtonGroup/BtnOneKeyGet", [this] { FunBtnOneKeyGet(); });
    OnClick("pubilc/ButtonGroup/BtnGet", [this] { FunBtnGet(); });
    OnClick("pubilc/ButtonGroup/BtnOneKeyDel", [this] { FunBtnOneKeyDel(); });
    OnClick("TogsTop/YuYouMaill/mask/GiveBtn", [this] { OpenRecords(); });
    OnClick("Close", [this] { CloseCurrentWindow(); });
    OnClick("MailListPanel/MailManagementButton", [this] { ManageMailClick(); });
    OnClick("MailListPanel/MailAllSelectButton", [this] { AllSelectMailClick(); });
    OnClick("MailListPanel/MailDeleteButton", [this] { DeleteMailClick(); });
    OnClick("MailInfoPanel/MailBackButton", [this] { BackMailListClick(); });
    OnClick("MailInfoPanel/MailRewardButton", [this] { GetRewardClick(); });

    PlayerRole::Instance().MailManager().GetAllUserMail(pNormalList, pSystemList);
    isInDeleteView = false;
    isAllSelect = false;
    UpdateMailAllList();
}

void UIEmailWnd::OnDestroy() {
    RemoveRows(AllSystem);
    RemoveRows(AllYuYou);
    AllReward.clear();
    View::OnDestroy();
}

void UIEmailWnd::RemoveRows(std::vector<std::shared_ptr<UIEmaillItemInfo>>& rows) {
    for (const auto& row : rows) {
        if (row->m_BaseWndObject)
            row->m_BaseWndObject->Destroy();
    }
    rows.clear();
}

void UIEmailWnd::ShowEmpty(bool empty) {
    Activate(m_NoneMail, empty);
    Activate(m_MaillInfo, !empty);
    if (empty)
        Activate(m_ButtonGroup, false);
}

void UIEmailWnd::ArrangeGrid(const Ref<Node>& grid) {
    if (!grid)
        return;
    grid->SetActive(true);
    if (const auto arranged = grid->Get<Grid>())
        arranged->Arrange();
}

Ref<Node> UIEmailWnd::MakeRow(std::size_t index) {
    const Ref<Node> copy = m_Item->Clone(m_Grid);
    copy->SetName(ToText(index));
    copy->SetActive(true);
    copy->SetScale(1);
    copy->SetPosition({0, 0, 0});
    if (const auto toggle = copy->Get<Toggle>())
        toggle->SetOn(index == 0);
    return copy;
}

void UIEmailWnd::ShowSystemMaill() {
    if (GetNode().IsDestroyed() || !m_Item || !m_Grid)
        return;
    if (const auto scroll = m_ScrollView ? m_ScrollView->Get<ScrollView>() : nullptr)
        scroll->ResetPosition();
    Activate(m_GiveBtn, false);
    PlayerRole::Instance().MailManager().GetAllUserMail(pNormalList, pSystemList);
    ShowRed();
    if (!pSystemList || pSystemList->empty())
        return ShowEmpty(true);
    ShowEmpty(false);
    RemoveRows(AllSystem);
    for (std::size_t i = 0; i < pSystemList->size(); ++i) {
        const Ref<Node> copy = MakeRow(i);
        auto row = std::make_shared<UIEmaillItemInfo>();
        row->CreateEmail(copy, (*pSystemList)[i]);
        if (const auto toggle = copy->Get<Toggle>()) {
            toggle->Changed.Add(this, [this, node = copy.Get()](bool on) {
                if (!on)
                    return;
                Activate(m_GiveBtn, false);
                const std::size_t index = IndexOf(*node);
                if (pSystemList && index < pSystemList->size())
                    ShowSystemDetails((*pSystemList)[index]);
            });
        }
        AllSystem.push_back(std::move(row));
    }
    ArrangeGrid(m_Grid);
}

void UIEmailWnd::ShouYuYouMaill() {
    if (GetNode().IsDestroyed() || !m_Item || !m_Grid)
        return;
    const RoleGiff::Gifts* gifts = PlayerRole::Instance().GiffManager().GetAllGiffMap();
    Activate(m_GiveBtn, true);
    const std::size_t mails = pNormalList ? pNormalList->size() : 0;
    const std::size_t giftCount = gifts ? gifts->size() : 0;
    if (mails + giftCount == 0) {
        ShowEmpty(true);
        if (m_GiveBtn)
            m_GiveBtn->SetPosition(RecordAloneAt);
        return;
    }
    RemoveRows(AllYuYou);
    if (m_GiveBtn)
        m_GiveBtn->SetPosition(RecordBesideRowsAt);
    ShowEmpty(false);
    std::size_t index = 0;
    for (; index < mails; ++index) {
        const Ref<Node> copy = MakeRow(index);
        auto row = std::make_shared<UIEmaillItemInfo>();
        row->CreateEmail(copy, (*pNormalList)[index]);
        if (const auto toggle = copy->Get<Toggle>()) {
            toggle->Changed.Add(this, [this, node = copy.Get()](bool on) {
                const std::size_t at = IndexOf(*node);
                if (on && pNormalList && at < pNormalList->size())
                    ShowNormalDetails((*pNormalList)[at]);
            });
        }
        AllYuYou.push_back(std::move(row));
    }
    if (!gifts)
        return ArrangeGrid(m_Grid);
    for (const auto& [onlyId, gift] : *gifts) {
        const Ref<Node> copy = MakeRow(index++);
        auto row = std::make_shared<UIEmaillItemInfo>();
        row->CreateEmail(copy, gift);
        if (const auto toggle = copy->Get<Toggle>()) {
            // The row holds its own copy: the gift may leave the manager meanwhile.
            toggle->Changed.Add(this, [this, shown = row.get()](bool on) {
                if (on && shown->m_Gift)
                    ShowGiftDetails(*shown->m_Gift);
            });
        }
        AllYuYou.push_back(std::move(row));
    }
    ArrangeGrid(m_Grid);
}

void UIEmailWnd::HideAttachments() {
    for (const auto& reward : AllReward)
        reward->Show(false);
}

bool UIEmailWnd::ShowAttachment(std::size_t index, u32 itemId, u32 count) {
    const tagItemConfig* item = ItemOf(itemId);
    if (!item) {
        LogError("The mailbox has no item {} to show", itemId);
        return false;
    }
    if (!m_RewardTemplate || !m_RewardGrid) {
        LogError("The mailbox's layout has no attachment row");
        return false;
    }
    while (AllReward.size() <= index) {
        auto reward = std::make_shared<UImailRewardEvent>();
        reward->Attach(m_RewardTemplate->Clone(m_RewardGrid));
        AllReward.push_back(std::move(reward));
    }
    UImailRewardEvent& reward = *AllReward[index];
    Node& node = *reward.m_BaseWndObject;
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

void UIEmailWnd::Btnstate(bool claim) {
    GameTools::SetActive(&GetNode(), "pubilc/MaillInfo/Sprite", claim);
    GameTools::SetActive(&GetNode(), "pubilc/MaillInfo/Reward", claim);
    GameTools::SetActive(&GetNode(), "pubilc/ButtonGroup/BtnOneKeyGet", claim);
    GameTools::SetActive(&GetNode(), "pubilc/ButtonGroup/BtnGet", claim);
    GameTools::SetActive(&GetNode(), "pubilc/ButtonGroup/BtnOneKeyDel", !claim);
}

void UIEmailWnd::ShowAge(u8 age) {
    SetText(m_Time, AgeText(age));
}

void UIEmailWnd::ShowSystemDetails(const tagSystemMail& mail) {
    IsGiff = false;
    MailID = mail.MailID;
    HideAttachments();
    Activate(m_ButtonGroup, true);
    if (mail.bIsExistsReward) {
        Btnstate(true);
        SetText(m_Title, StringTable::GetString("kzv_maill"));
        if (const auto reward = FishConfig::Instance().GetRewardOnceByID(mail.RewardID)) {
            for (std::size_t i = 0; i < reward->RewardItemVec.size(); ++i) {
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
    const tagItemConfig* item = ItemOf(mail.RewardID);
    if (!ShowAttachment(0, mail.RewardID, mail.RewardSum))
        return;
    ArrangeGrid(m_RewardGrid);
    if (mail.bIsRead)
        Btnstate(false);
    SetText(m_Context, StringTable::Fill("kzv_maill01", std::string(mail.SrcNickName), mail.RewardSum, item->ItemName));
    ShowAge(mail.bDiffTime);
}

void UIEmailWnd::ShowGiftDetails(const tagGiffClientInfo& gift) {
    GiffID = gift.OnlyID;
    IsGiff = true;
    Activate(m_ButtonGroup, true);
    Btnstate(true);
    SetText(m_Title, gift.NickName);
    HideAttachments();
    if (!ShowAttachment(0, GiftItemId, GiftItemCount))
        return;
    ArrangeGrid(m_RewardGrid);
    ShowAge(gift.DiffTime);
    SetText(m_Context, StringTable::Fill("VD_Gift", std::string(gift.NickName)));
}

void UIEmailWnd::SendGetMailItem() {
    SendRequest(MakeCommand<CL_Cmd_GetMailItem>(MailID));
}

void UIEmailWnd::GetAllMailItem() {
    SendRequest(MakeCommand<CL_Cmd_GetAllMailItem>(IsMaill ? RoleMail::SystemKind : RoleMail::NormalKind));
}

void UIEmailWnd::FunBtnGet() {
    if (IsGiff)
        PlayerRole::Instance().GiffManager().AcceptGiff(GiffID);
    else
        SendGetMailItem();
}

void UIEmailWnd::FunBtnOneKeyGet() {
    GetAllMailItem();
    PlayerRole::Instance().GiffManager().AcceptAllGiff();
    ShowRed();
}

void UIEmailWnd::FunBtnOneKeyDel() {
    PlayerRole::Instance().MailManager().DelMail(MailID);
}

void UIEmailWnd::OpenRecords() {
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->PlayTweenTopPosition();
    GetNode().SetActive(false);
    WindowsManager::Instance().Open<UIEmailRecordWnd>();
}

// As the hall's back button: the mailbox is a hall page, which goes with its window rather than leaving an empty hall.
void UIEmailWnd::CloseCurrentWindow() {
    HallLoginUI_Btns::CloseLikeBack(WindowPath);
}

void UIEmailWnd::ShowRed() {
    const std::size_t system = pSystemList ? pSystemList->size() : 0;
    Activate(m_RedLeft, system > 0);
    if (m_RedLeft && system > 0)
        GameTools::SetLabelText(m_RedLeft, "Label", ToText(system));
    const RoleGiff::Gifts* gifts = PlayerRole::Instance().GiffManager().GetAllGiffMap();
    // The true count: a byte would wrap past 255.
    const std::size_t friends = (gifts ? gifts->size() : 0) + (pNormalList ? pNormalList->size() : 0);
    Activate(m_RedRight, friends > 0);
    if (m_RedRight && friends > 0)
        GameTools::SetLabelText(m_RedRight, "Label", ToText(friends));
}

void UIEmailWnd::Updatemaill() {
    RemoveRows(AllSystem);
    RemoveRows(AllYuYou);
    if (IsMaill)
        ShowSystemMaill();
    else
        ShouYuYouMaill();
    ShowRed();
}

void UIEmailWnd::UpdateMailAllList() {
    const Ref<Node> grid = GetNode().TryFind("MailListPanel/MailScrollView/MailGrid");
    const Ref<Node> item = GetNode().TryFind("MailListPanel/MailScrollView/MailItem");
    if (!grid || !item)
        return;
    grid->DestroyChildren();
    ListRows.clear();
    constexpr int Rows = 8;
    for (int i = 0; i < Rows; ++i) {
        const Ref<Node> copy = item->Clone(grid);
        copy->SetPosition({0, 0, 0});
        copy->SetScale(1);
        copy->SetActive(true);
        OnClick(copy, [this] { UpdateMailInfo(); });
        auto row = std::make_shared<UIMailListItemElement>();
        row->isInDeleteView = isInDeleteView;
        row->isNeedDelete = isAllSelect;
        row->UpdateMailListItem(copy);
        ListRows.push_back(std::move(row));
    }
    ArrangeGrid(grid);
}

void UIEmailWnd::UpdateMailInfo() {
    GameTools::SetActive(&GetNode(), "MailListPanel", false);
    GameTools::SetActive(&GetNode(), "MailInfoPanel", true);
    const Ref<Node> grid = GetNode().TryFind("MailInfoPanel/MaillInfo/Reward/Grid");
    const Ref<Node> item = GetNode().TryFind("MailInfoPanel/MaillInfo/Reward/RewardObj");
    if (!grid || !item)
        return;
    grid->DestroyChildren();
    item->Clone(grid)->SetActive(true);
    ArrangeGrid(grid);
}

void UIEmailWnd::ManageMailClick() {
    isInDeleteView = true;
    UpdateMailAllList();
    GameTools::SetActive(&GetNode(), "MailListPanel/MailManagementButton", false);
    GameTools::SetActive(&GetNode(), "MailListPanel/MailAllSelectButton", true);
    GameTools::SetActive(&GetNode(), "MailListPanel/MailDeleteButton", true);
}

void UIEmailWnd::AllSelectMailClick() {
    isAllSelect = true;
    UpdateMailAllList();
}

void UIEmailWnd::DeleteMailClick() {
    isInDeleteView = false;
    isAllSelect = false;
    UpdateMailAllList();
    GameTools::SetActive(&GetNode(), "MailListPanel/MailManagementButton", true);
    GameTools::SetActive(&GetNode(), "MailListPanel/MailAllSelectButton", false);
    GameTools::SetActive(&GetNode(), "MailListPanel/MailDeleteButton", false);
}

void UIEmailWnd::BackMailListClick() {
    GameTools::SetActive(&GetNode(), "MailListPanel", true);
    GameTools::SetActive(&GetNode(), "MailInfoPanel", false);
}

void UIEmailWnd::GetRewardClick() {
    WindowsManager::Instance().Open<GetRewardWnd>();
}
