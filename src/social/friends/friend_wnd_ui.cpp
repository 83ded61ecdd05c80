#include "social/friends/friend_wnd_ui.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/avatars/header_manager.h"
#include "player/events/social_events.h"
#include "player/player_role.h"
#include "player/role_states_message.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "player_data/friends/role_relation_request.h"
#include "social/chat/send_msg_wnd_ui.h"
#include "social/friends/view_wnd_ui.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(FriendWndUI);

namespace {

constexpr Vec3 ChatButtonWithFriends{-303, -421, 0};
constexpr Vec3 ChatButtonAlone{116, -421, 0};

void EnableGrid(const Ref<Node>& node) {
    if (!node)
        return;
    node->SetActive(true);
    if (const Ref<Grid> grid = node->Get<Grid>())
        grid->Arrange();
}

u8 PagesOf(std::size_t rows) {
    return static_cast<u8>(std::min<std::size_t>((rows + FriendWndUI::PageRows - 1) / FriendWndUI::PageRows, 255));
}

}  // namespace

void FriendWndUI::OnCreate() {
    Instance = this;
    Str_DelBtn = StringTable::GetString("VD_DelBtn");
    Str_CancelDelBtn = StringTable::GetString("VD_CancelDelBtn");
    // Events that come before the widgets are found change nothing: the first frame shows everything as it is.
    UIRegistrationEvent(UIEvent::UpdateNearListData, [this](const tagQueryByIPEvent& event) {
        if (m_Ready)
            UpdateNearListData(&event.list);
    });
    UIRegistrationEvent(UIEvent::UpdateFriendRed, [this] {
        if (m_Ready)
            UpdateReddot();
    });
    UIRegistrationEvent(UIEvent::SetFriendHeader, [this](const FriendHeader& header) {
        if (m_Ready)
            SetFriendHeader(header);
    });
    UIRegistrationEvent(UIEvent::UpdateListData, [this] {
        if (m_Ready)
            UpdateListData();
    });
    UIRegistrationEvent(UIEvent::DeleteFriend, [this](u32 userId) {
        if (m_Ready)
            DeleteFriend(userId);
    });
    UIRegistrationEvent(UIEvent::RefreshGiftBtn, [this](u32 userId) {
        if (m_Ready)
            RefreshGiftBtn(userId);
    });
    UIRegistrationEvent(UIEvent::UpdateApplyListData, [this] {
        if (m_Ready)
            UpdateApplyListData();
    });
}

void FriendWndUI::OnFirstFrame() {
    const Ref<Node> root = &GetNode();
    m_FriendPanel = root->Find("UIFriendWnd/FishFriendPanel");
    m_NearPanel = root->Find("UIFriendWnd/NearFriendPanel");
    m_ApplyPanel = root->Find("UIFriendWnd/ApplyListPanel");
    m_FriendGrid = root->Find("UIFriendWnd/FishFriendPanel/Scroll View/Grid");
    m_FriendItem = root->Find("UIFriendWnd/FishFriendPanel/Scroll View/Item");
    m_NearGrid = root->Find("UIFriendWnd/NearFriendPanel/Scroll View/Grid");
    m_NearItem = root->Find("UIFriendWnd/NearFriendPanel/Scroll View/Item");
    m_ApplyGrid = root->Find("UIFriendWnd/ApplyListPanel/Scroll View/Grid");
    m_ApplyItem = root->Find("UIFriendWnd/ApplyListPanel/Scroll View/Item");
    if (const Ref<Node> left = root->Find("UIFriendWnd/Flip/left"))
        m_PageControl = Ref<Node>(left->Parent());
    m_PageLabel = root->Find<Label>("UIFriendWnd/Flip/Flipindex");
    m_ChatBtn = root->Find("UIFriendWnd/FishFriendPanel/Button/ChatBtn");
    m_DeleteLabel = root->Find<Label>("UIFriendWnd/FishFriendPanel/Button/DeleteBtn/Label");
    m_Notice = root->Find("UIFriendWnd/NoneMail");
    m_NoticeLabel = root->Find<Label>("UIFriendWnd/NoneMail/Label");
    m_ApplyRedDot = root->Find("UIFriendWnd/Button/FishFriendMessageToggle/RedDot");
    m_ChatRedDot = root->Find("UIFriendWnd/FishFriendPanel/Button/ChatBtn/RedDot");
    MyIndex = 1;
    index = 1;

    const auto tap = [&](std::string_view path, void (FriendWndUI::*handler)()) {
        OnClick(root, path, [this, handler] { (this->*handler)(); });
    };
    tap("UIFriendWnd/Button/MyFishFriendToggle", &FriendWndUI::OnMyFriendMsg);
    tap("UIFriendWnd/Button/NearbyFishFriendToggle", &FriendWndUI::OnNearFriendMsg);
    tap("UIFriendWnd/Button/FishFriendMessageToggle", &FriendWndUI::OnApplyMsg);
    tap("UIFriendWnd/Flip/left", &FriendWndUI::OnBack);
    tap("UIFriendWnd/Flip/right", &FriendWndUI::OnForward);
    tap("UIFriendWnd/FishFriendPanel/Button/AddFriendBtn", &FriendWndUI::OnAddFriendMsg);
    tap("UIFriendWnd/FishFriendPanel/Button/ChatBtn", &FriendWndUI::OnChatMsg);
    tap("UIFriendWnd/FishFriendPanel/Button/DeleteBtn", &FriendWndUI::OnDeleteFriendMsg);
    // As the hall's back button: in the hall the friends are a page, which goes with its window.
    OnClick(root, "Close", [] { HallLoginUI_Btns::CloseLikeBack(WindowPath); });

    PlayerRole::Instance().RelationManager().GetFriendMap();
    PlayerRole::Instance().RoleRelationRequest().GetAllInfo();
    m_Ready = true;
    UpdateReddot();
    if (m_FriendPanel)
        m_FriendPanel->SetActive(false);
    OnMyFriendMsg();
}

void FriendWndUI::OnDestroy() {
    ShutDown();
    if (Instance == this)
        Instance = {};
}

void FriendWndUI::ShowPanel(FriendListType type) {
    m_ListType = type;
    if (m_FriendPanel)
        m_FriendPanel->SetActive(type == FriendListType::MyFriendList);
    if (m_NearPanel)
        m_NearPanel->SetActive(type == FriendListType::NearList);
    if (m_ApplyPanel)
        m_ApplyPanel->SetActive(type == FriendListType::ApplyList);
    const auto toggle = [&](std::string_view path, FriendListType of) {
        if (const Ref<Toggle> tab = GetNode().Find<Toggle>(path))
            tab->SetOn(type == of);
    };
    toggle("UIFriendWnd/Button/MyFishFriendToggle", FriendListType::MyFriendList);
    toggle("UIFriendWnd/Button/NearbyFishFriendToggle", FriendListType::NearList);
    toggle("UIFriendWnd/Button/FishFriendMessageToggle", FriendListType::ApplyList);
}

void FriendWndUI::OnMyFriendMsg() {
    if (m_FriendPanel && m_FriendPanel->IsActive())
        return;
    ShowPanel(FriendListType::MyFriendList);
    UpdateListData();
}

void FriendWndUI::OnNearFriendMsg() {
    count = 0;
    if (m_NearPanel && m_NearPanel->IsActive())
        return;
    ShowPanel(FriendListType::NearList);
    if (!PlayerRole::Instance().RelationManager().GetNearFriendMap().empty() && !isFirstInit)
        return UpdateNearListData(nullptr);
    isFirstInit = false;
    // One page is asked of the server: the empty page shown meanwhile does not ask for another.
    ShowNearPage(index, false);
    AskForNearPlayers();
}

void FriendWndUI::OnApplyMsg() {
    if (m_ApplyPanel && m_ApplyPanel->IsActive())
        return;
    ShowPanel(FriendListType::ApplyList);
    ShowPageControl(false);
    UpdateApplyListData();
}

void FriendWndUI::AskForNearPlayers() {
    PlayerRole::Instance().RelationManager().RequestFriendByIP(count);
    if (++count >= NearServerPages)
        count = 0;
}

void FriendWndUI::ShowNotice(std::string_view key) {
    if (m_NoticeLabel)
        m_NoticeLabel->SetText(StringTable::GetString(key));
    if (m_Notice)
        m_Notice->SetActive(true);
}

void FriendWndUI::HideNotice() {
    if (m_Notice)
        m_Notice->SetActive(false);
}

void FriendWndUI::ShowPageControl(bool show) {
    if (m_PageControl)
        m_PageControl->SetActive(show);
}

void FriendWndUI::SetDeleteMode(bool on) {
    isDeleteing = on;
    if (m_DeleteLabel)
        m_DeleteLabel->SetText(on ? Str_CancelDelBtn : Str_DelBtn);
    for (const auto& row : RelateionObj) {
        if (row)
            row->SetDeleteBtn(on);
    }
}

void FriendWndUI::UpdateListData() {
    if (m_ListType != FriendListType::MyFriendList || !m_FriendPanel || !m_FriendPanel->IsActive())
        return;
    static const RoleRelation::Roles none;
    const RoleRelation::Roles* loaded = PlayerRole::Instance().RelationManager().GetFriendMap();
    const RoleRelation::Roles& friends = loaded ? *loaded : none;
    // Friends are known by id; whoever left the list goes, and the rest keep the order they were first seen in.
    std::erase_if(AllRelationInfo, [&](u32 id) { return !friends.contains(id); });
    if (friends.empty()) {
        ShowNotice("ohtertext178");
        ShowPageControl(false);
        if (m_ChatBtn) {
            m_ChatBtn->SetPosition(ChatButtonAlone);
            m_ChatBtn->SetActive(false);
        }
        for (const auto& row : RelateionObj) {
            if (row && row->m_BaseWndObject)
                row->m_BaseWndObject->SetActive(false);
        }
        return;
    }
    HideNotice();
    ShowPageControl(true);
    if (m_ChatBtn) {
        m_ChatBtn->SetPosition(ChatButtonWithFriends);
        m_ChatBtn->SetActive(true);
    }
    SetDeleteMode(false);
    for (const auto& [id, role] : friends) {
        if (std::ranges::find(AllRelationInfo, id) == AllRelationInfo.end())
            AllRelationInfo.push_back(id);
    }
    ShowFriendPage(MyIndex);
}

void FriendWndUI::ShowFriendPage(u8 page) {
    // A page that the list no longer reaches, after a delete, gives way to the last one.
    const u8 pages = PagesOf(AllRelationInfo.size());
    MyIndex = std::clamp<u8>(page, 1, std::max<u8>(pages, 1));
    if (m_PageLabel)
        m_PageLabel->SetText(Format("{0}/{1}", MyIndex, pages));
    if (AllRelationInfo.empty())
        return UpdateListData();
    if (!m_FriendItem || !m_FriendGrid)
        return;
    RoleRelation& relations = PlayerRole::Instance().RelationManager();
    for (u8 slot = 0; slot < PageRows; ++slot) {
        std::shared_ptr<UIFriendItemElement>& row = RelateionObj[slot];
        if (!row) {
            row = std::make_shared<UIFriendItemElement>();
            const Ref<Node> copy = m_FriendItem->Clone(m_FriendGrid);
            copy->SetName(ToText(slot));
            row->Bind(copy);
        }
        const std::size_t at = std::size_t(MyIndex - 1) * PageRows + slot;
        const RelationRole* role =
            at < AllRelationInfo.size() ? relations.QueryRelationRole(AllRelationInfo[at]) : nullptr;
        if (!role) {
            row->m_BaseWndObject->SetActive(false);
            continue;
        }
        row->CheckGift(role->GetUserID());
        row->SetCoin(ToText(role->GetGlobel(), "N0"));
        row->SetName(role->GetNickName());
        row->SetHead(role->GetUserID(), role->GetFaceID());
        row->SetAddBtn(false);
        row->SetDeleteBtn(isDeleteing);
        row->RegisterButton();
        row->m_BaseWndObject->SetActive(true);
        if (row->m_VipSprite) {
            row->m_VipSprite->GetNode().SetActive(role->GetVipLevel() > 0);
            if (role->GetVipLevel() > 0)
                row->m_VipSprite->SetSprite(GlobalHallUIMgr::VipBadge(role->GetVipLevel()));
        }
        GameTools::SetActive(row->m_BaseWndObject, "Online", role->IsOnline());
        GameTools::SetActive(row->m_BaseWndObject, "Offline", !role->IsOnline());
        row->m_BaseWndObject->SetParent(m_FriendGrid);
        row->m_BaseWndObject->SetScale(1);
    }
    EnableGrid(m_FriendGrid);
}

void FriendWndUI::OnBack() {
    if (m_ListType == FriendListType::MyFriendList && MyIndex > 1)
        ShowFriendPage(MyIndex - 1);
    else if (m_ListType == FriendListType::NearList && index > 1)
        ShowNearPage(index - 1);
}

void FriendWndUI::OnForward() {
    if (m_ListType == FriendListType::MyFriendList) {
        if (AllRelationInfo.empty())
            return;
        if ((AllRelationInfo.size() - 1) / PageRows >= MyIndex)
            ShowFriendPage(MyIndex + 1);
    } else if (m_ListType == FriendListType::NearList) {
        if (index >= NearPages)
            return GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("ohtertext144"), 1.5f);
        ShowNearPage(index + 1);
    }
}

void FriendWndUI::UpdateNearListData(const std::vector<tagQueryRoleInfoClient>* arrived) {
    if (m_ListType != FriendListType::NearList || !m_NearPanel || !m_NearPanel->IsActive())
        return;
    const RoleRelation::NearPlayers& near = PlayerRole::Instance().RelationManager().GetNearFriendMap();
    if (near.empty()) {
        ShowNotice("ohtertext180");
        ShowPageControl(false);
    } else {
        HideNotice();
        ShowPageControl(true);
    }
    const auto known = [&](u32 id) {
        return std::ranges::any_of(AllRoleInfo, [id](const auto& player) { return player.dwUserID == id; });
    };
    if (arrived) {
        for (const tagQueryRoleInfoClient& player : *arrived) {
            if (!known(player.dwUserID))
                AllRoleInfo.push_back(player);
        }
    } else {
        for (const auto& [id, player] : near) {
            if (!known(id))
                AllRoleInfo.push_back(player);
        }
    }
    ShowNearPage(index);
}

void FriendWndUI::ShowNearPage(u8 page, bool askForMore) {
    index = page;
    if (m_PageLabel)
        m_PageLabel->SetText(Format("{0}/{1}", page, NearPages));
    if (!m_NearItem || !m_NearGrid)
        return;
    for (u8 slot = 0; slot < PageRows; ++slot) {
        if (!tmpObj[slot]) {
            tmpObj[slot] = m_NearItem->Clone(m_NearGrid);
            tmpObj[slot]->SetName(ToText(slot));
        }
    }
    NearItemList.resize(PageRows);
    bool asked = false;
    for (u8 slot = 0; slot < PageRows; ++slot) {
        const std::size_t at = std::size_t(page - 1) * PageRows + slot;
        if (at >= AllRoleInfo.size()) {
            tmpObj[slot]->SetActive(false);
            NearItemList[slot].reset();
            if (askForMore && !asked) {
                asked = true;
                AskForNearPlayers();
            }
            continue;
        }
        tmpObj[slot]->SetActive(true);
        auto row = std::make_shared<ViewWndUI>(ItemType::Search_Item, QueryRole(AllRoleInfo[at]), std::nullopt);
        row->Init(tmpObj[slot], false);
        tmpObj[slot]->SetParent(m_NearGrid);
        row->ResetLocalScale();
        NearItemList[slot] = std::move(row);
    }
    EnableGrid(m_NearGrid);
}

void FriendWndUI::UpdateApplyListData() {
    if (m_ListType != FriendListType::ApplyList || !m_ApplyPanel || !m_ApplyPanel->IsActive())
        return;
    const RoleRelationRequest::Requests* requests = PlayerRole::Instance().RoleRelationRequest().GetAllInfo();
    if (!requests || requests->empty())
        ShowNotice("ohtertext179");
    else
        HideNotice();
    if (!requests || !m_ApplyItem || !m_ApplyGrid)
        return;
    for (const auto& row : ApplyItemList)
        row->ShutDown();
    ApplyItemList.clear();
    for (const auto& [id, request] : *requests) {
        const Ref<Node> copy = m_ApplyItem->Clone(m_ApplyGrid);
        auto row = std::make_shared<UIApplyItemElement>();
        row->Init(copy, request);
        copy->SetScale(1);
        copy->SetActive(true);
        ApplyItemList.push_back(std::move(row));
    }
    EnableGrid(m_ApplyGrid);
}

void FriendWndUI::UpdateReddot() {
    const RoleStatesMessage& states = PlayerRole::Instance().RoleStatesMessage();
    if (m_ApplyRedDot)
        m_ApplyRedDot->SetActive(states.GetRelationStates());
    if (m_ChatRedDot)
        m_ChatRedDot->SetActive(states.GetCharSrates());
}

void FriendWndUI::OnAddFriendMsg() {
    WindowsManager::Instance().OpenWindow(SearchWndUI::WindowPath);
}

void FriendWndUI::OnChatMsg() {
    PlayerRole::Instance().RelationManager().GetFriendMap();
    PlayerRole::Instance().RoleStatesMessage().SetCharStatesFalse();
    if (m_ChatRedDot)
        m_ChatRedDot->SetActive(false);
    SendMsgWndUI::OpenFor(std::nullopt);
}

void FriendWndUI::OnDeleteFriendMsg() {
    if (AllRelationInfo.empty()) {
        SetDeleteMode(false);
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("ohtertext178"), 3);
        ShowPageControl(false);
        return;
    }
    SetDeleteMode(!isDeleteing);
}

void FriendWndUI::SetFriendHeader(const FriendHeader& header) {
    const Picture tex = header.tex ? Picture(header.tex) : Picture();
    switch (m_ListType) {
        case FriendListType::MyFriendList:
            for (const auto& row : RelateionObj) {
                if (row && row->Friend() == header.userID && row->IsShown())
                    return row->SetLoadHeader(tex);
            }
            return;
        case FriendListType::NearList:
            for (const auto& row : NearItemList) {
                if (row && row->PlayerID() == header.userID)
                    return row->SetHeader(tex);
            }
            return;
        case FriendListType::ApplyList:
            for (const auto& row : ApplyItemList) {
                if (row->Request().SrcUserID == header.userID)
                    return row->SetHeader(tex);
            }
            return;
    }
}

void FriendWndUI::RefreshGiftBtn(u32 userId) {
    for (const auto& row : RelateionObj) {
        if (row && row->Friend() == userId && row->IsShown())
            return row->ShowGiven();
    }
}

void FriendWndUI::DeleteFriend(u32 userId) {
    if (const auto it = std::ranges::find(AllRelationInfo, userId); it != AllRelationInfo.end())
        AllRelationInfo.erase(it);
    if (m_ListType == FriendListType::MyFriendList)
        ShowFriendPage(MyIndex);
}

void FriendWndUI::ShutDown() {
    for (auto& row : RelateionObj) {
        if (row)
            row->ShutDown();
        row.reset();
    }
    NearItemList.clear();  // Their objects are the page's own, below.
    for (Ref<Node>& object : tmpObj) {
        if (object)
            object->Destroy();
        object = {};
    }
    for (const auto& row : ApplyItemList)
        row->ShutDown();
    ApplyItemList.clear();
}

void FriendSysMgr::ShutDown() {
    if (m_BaseWndObject) {
        m_BaseWndObject->Destroy();
        m_BaseWndObject = {};
        FriendRuntime::Shutdown();
    }
}

void FriendRuntime::Init(std::shared_ptr<::FriendSysMgr> manager) {
    Instance = std::make_unique<FriendRuntime>();
    Instance->FriendSys = std::move(manager);
}

std::shared_ptr<::FriendSysMgr> FriendRuntime::FriendSysMgr() {
    return Instance ? Instance->FriendSys : nullptr;
}

void FriendRuntime::Shutdown() {
    Instance.reset();
}
