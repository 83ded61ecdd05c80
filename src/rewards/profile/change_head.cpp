#include "rewards/profile/change_head.h"

#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "net/protocol/fish_data_info.h"
#include "platform/appliction_callback.h"
#include "platform/web/web_service.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "player_data/items/role_item.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "rewards/profile/own_head.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIChangeHeadElement);
REGISTER_WINDOW(ChangeHead);

namespace {

Picture Head(u32 index) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(index < GlobalHallUIMgr::BuiltInHeads ? index : 0, 0);
}

CurrentLoginAccountPersonalInfo& LogonProfile() {
    return ApplictionCallback::GetInstance().currentLoginAccountPersonalInfoModel;
}

}  // namespace

void UIChangeHeadElement::Bind(Bindings& bindings) {
    BIND_FIELD(m_HeadTexture);
    BIND_FIELD(CheckObj);
    BIND_FIELD(m_Sprite);
}

std::span<const WidgetField<ChangeHead>> ChangeHead::DeclaredWidgets() {
    static constexpr WidgetField<ChangeHead> widgets[]{
        WidgetAt<&ChangeHead::m_Grid>("Scroll View/Grid"),
        WidgetAt<&ChangeHead::BaseChild>("BaseHead"),
        WidgetAt<&ChangeHead::m_Name>("Name"),
        WidgetAt<&ChangeHead::m_HeadTex>("Head/Texture"),
    };
    return widgets;
}

void ChangeHead::OnCreate() {
    UIRegistrationEvent(UIEvent::UpdateInformationHead, [this](const RankHeader& header) { SetHeader(header); });
    UIRegistrationEvent(UIEvent::UpdateTesture, [this] { ShowTextyre(); });
    PlayerRole::Instance().ItemManager().GetAllItemMap();
    BindWidgets(*this);
    BaseChild->SetActive(false);
    OnClick("OnOKBtn", [this] { CommitUserInfo(); });
    OnClick("Sex/woman", [this] { ShowSex(PersonInfo::Woman); });
    OnClick("Sex/man", [this] { ShowSex(PersonInfo::Man); });
    OnClick("CloseBtn", [] { WindowsManager::Instance().DestroyWindow(WindowPath); });
}

void ChangeHead::SetHeader(const RankHeader& header) {
    if (const auto picture = OwnHead::From(header))
        m_HeadTex->SetPicture(*picture);
}

void ChangeHead::ShowTextyre() {
    if (const auto picture = OwnHead::Current())
        m_HeadTex->SetPicture(*picture);
}

void ChangeHead::ShowSex(i32 value) {
    sex = value;
    GameTools::SetActive(GetNode(), "Sex/woman/icon", value == PersonInfo::Woman);
    GameTools::SetActive(GetNode(), "Sex/man/icon", value != PersonInfo::Woman);
}

void ChangeHead::fillUserInfo(const PersonInfo& info) {
    ShowSex(info.xb == PersonInfo::Woman ? PersonInfo::Woman : PersonInfo::Man);
    m_Name->SetText(info.nickname);
    const std::optional<u32> current = info.BuiltInHead();
    m_HeadTex->SetPicture(Head(current.value_or(0)));
    // Opened again without closing: the cells are made afresh.
    m_Grid->DestroyChildren();
    mNowSelectObj = nullptr;
    for (u32 i = 0; i < GlobalHallUIMgr::BuiltInHeads; ++i) {
        const Ref<Node> copy = BaseChild->Clone(m_Grid);
        copy->SetActive(true);
        copy->SetScale(1);
        copy->SetPosition(Vec3(0));
        copy->SetName(std::to_string(i));
        UIChangeHeadElement& cell = *copy->Get<UIChangeHeadElement>();
        cell.index = i;
        cell.m_Sprite->SetActive(false);
        cell.CheckObj->SetActive(current == i);
        if (current == i)
            mNowSelectObj = &cell;
        cell.m_HeadTexture->SetPicture(Head(i));
        OnClick(copy, [this, ref = Ref<UIChangeHeadElement>(&cell)] {
            if (ref)
                Select(*ref);
        });
    }
    if (const auto grid = m_Grid->Get<Grid>())
        grid->Arrange();
}

void ChangeHead::Select(UIChangeHeadElement& cell) {
    if (mNowSelectObj)
        mNowSelectObj->CheckObj->SetActive(false);
    cell.CheckObj->SetActive(true);
    mNowSelectObj = &cell;
}

std::optional<u32> ChangeHead::Selected() const {
    return mNowSelectObj ? std::optional(mNowSelectObj->index) : std::nullopt;
}

void ChangeHead::CommitUserInfo() {
    const std::optional<u32> face = Selected();
    if (!face)
        return ShowTip(StringTable::GetString("profile_choose_head"), 3);
    const std::string name = m_Name->Text();
    const auto length = Utf16Length(name);
    if (!name.empty() && (std::cmp_less(length, FishDataInfo::NickNameMinLength) ||
                          std::cmp_greater(length, FishDataInfo::NickNameLength)))
        return ShowTip(
            StringTable::Fill("profile_name_length", FishDataInfo::NickNameMinLength, FishDataInfo::NickNameLength), 3);
    if (m_Commit.IsRunning())
        return;
    PlayerRole::Instance().RoleInfo().ChangeSystemFaceID(*face);
    m_Commit = StartRoutine(Commit({.xb = sex, .nickname = name, .headid = static_cast<i32>(*face)}));
}

Routine ChangeHead::Commit(ChangeUserHttpParams sent) {
    auto request = WebService::Post("V1_E_007B", sent);
    co_await request;
    // The service's yes may come without data; it is a yes all the same.
    if (request.Succeeded())
        ApplyCommit(sent);
}

void ChangeHead::ApplyCommit(const ChangeUserHttpParams& sent) {
    ShowSex(sent.xb);
    if (const auto profile = HallLoginUI_UserInfo::Instance)
        profile->getPersonInfo();
    CurrentLoginAccountPersonalInfo& logon = LogonProfile();
    logon.headid = sent.headid;
    logon.xb = sent.xb;
    if (!sent.nickname.empty()) {
        logon.nickname = sent.nickname;
        Me().SetNickName(sent.nickname);
    }
    GlobalWindows::Instance().Head.UpdateModifiedUserInfo();
    ShowTip("Personal info modified successfully", 3);
}
