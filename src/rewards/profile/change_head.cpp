/*
 * Wires the head editor's widgets and buttons and keeps its picture and gender marks up to date.
 * Two events can replace the large head picture, but they leave the chosen cell alone, and it is
 * the cell that decides which head is sent. The gender buttons go through ShowSex, which holds the
 * choice in sex until CommitUserInfo sends it.
 */
#include "rewards/profile/change_head.h"

#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player_data/items/role_item.h"
#include "rewards/profile/own_head.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(ChangeHead);

std::span<const WidgetField<ChangeHead>> ChangeHead::DeclaredWidgets() {
    static constexpr WidgetField<ChangeHead> widgets[]{
        WidgetAt<&ChangeHead::m_Grid>("Scroll View/Grid"),
        WidgetAt<&ChangeHead::BaseChild>("BaseHead"),
        WidgetAt<&ChangeHead::m_Name>("Name"),
        WidgetAt<&ChangeHead::m_HeadTex>("Head/Texture"),
        WidgetAt<&ChangeHead::m_WomanCheck>("Sex/woman/icon"),
        WidgetAt<&ChangeHead::m_ManCheck>("Sex/man/icon"),
        SendsAt<&ChangeHead::CommitUserInfo, &ChangeHead::m_Committing>("OnOKBtn", UntilReply()),
        ClickAt<&ChangeHead::ChooseWoman>("Sex/woman"),
        ClickAt<&ChangeHead::ChooseMan>("Sex/man"),
        ClickAt<&CloseWindowOf<ChangeHead>>("CloseBtn"),
    };
    return widgets;
}

void ChangeHead::OnCreate() {
    UIRegistrationEvent(UIEvent::UpdateInformationHead, [this](const RankHeader& header) { SetHeader(header); });
    UIRegistrationEvent(UIEvent::UpdateTesture, [this] { ShowTextyre(); });
    PlayerRole::Instance().ItemManager().GetAllItemMap();
    BindWidgets(*this);
    BaseChild->SetActive(false);
}

void ChangeHead::SetHeader(const RankHeader& header) {
    // When the header yields no picture, the present one stays.
    if (const auto picture = OwnHead::From(header))
        m_HeadTex->SetPicture(*picture);
}

void ChangeHead::ShowTextyre() {
    if (const auto picture = OwnHead::Current())
        m_HeadTex->SetPicture(*picture);
}

// A value other than Woman marks the man, so exactly one mark is up; sex keeps the value as given.
void ChangeHead::ShowSex(i32 value) {
    sex = value;
    m_WomanCheck->SetActive(value == PersonInfo::Woman);
    m_ManCheck->SetActive(value != PersonInfo::Woman);
}

void ChangeHead::ChooseWoman() {
    ShowSex(PersonInfo::Woman);
}

void ChangeHead::ChooseMan() {
    ShowSex(PersonInfo::Man);
}
