#include "social/chat/room_send_msg_wnd_ui.h"

#include "core/global_hall_ui_mgr.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player/roles/table_role.h"
#include "player_data/chat/role_char.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "social/chat/chat_log.h"
#include "social/chat/chat_message.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

REGISTER_WINDOW(RoomSendMsgWndUI);

// clang-format off
const ChatLayoutStyle RoomSendMsgWndUI::Layout{
    .TimePosition = {225, 42},
    .AvatarPosition = {2, 2},
    .OwnHeadShift = {0, 0},
    .OwnName = {-4, 73},
    .OwnBubbleShift = {0, 0},
    .OtherHead = std::nullopt,
    .OtherName = {86, 73},
    .OtherBubble = std::nullopt,
    .OwnLabel = {-15, 4},
    .OtherLabel = {15, 4},
    .OwnPicture = {-15, 0},
    .OtherPicture = {15, 0},
    .RowHeight = 60,
    .BubbleMargin = 50,
    .BubbleReduction = 10,
    .VoiceOnEveryLine = true,
    .AlignOffset = 0,
    .AlignOwn = 10,
    .AlignOther = 10,
    .RowShift = -5,
    .LineGap = 60,
    .FirstScrollSetsBar = true,
};
// clang-format on

namespace {

u32 MyId() {
    return Me().GetUserID();
}

}  // namespace

void RoomSendMsgWndUI::KeepHistoryOfPlayer() {
    if (ms_HistoryRead && userID == MyId())
        return;
    userID = MyId();
    ms_HistoryRead = true;
    TotalLogList = ChatLog::Read(ChatLogKind::Table, userID, ChatLog::TableOtherSide, ChatLog::TableLines);
}

ChatLine RoomSendMsgWndUI::MakeLine(const tagRoleCharInfo& pChat) {
    auto line = std::make_shared<ChatInfo>();
    line->m_ChatStr = pChat.MessageInfo;
    line->m_UserID = pChat.SrcUserID;
    if (const TableRole* sender = PlayerRole::Instance().TableManager().GetTableRole(pChat.SrcUserID)) {
        line->m_FaceID = sender->GetFaceID();
        line->m_Name = sender->GetNickName();
    }
    line->m_DataTime = ChatMessage::LogTimeText(pChat.LogTime);
    line->m_IsMySelf = pChat.SrcUserID == MyId();
    return line;
}

void RoomSendMsgWndUI::Append(const ChatLine& line) {
    if (TotalLogList.size() >= ChatLog::TableLines) {
        const ChatLine oldest = TotalLogList.front();
        TotalLogList.erase(TotalLogList.begin());
        if (Instance) {
            std::erase(Instance->m_NOChatLogList, oldest);
            Instance->ClearMessages(oldest);
        }
    }
    TotalLogList.push_back(line);
}

bool RoomSendMsgWndUI::AddNewMsg(const tagRoleCharInfo& pChat) {
    NoticeRoom(pChat);
    if (Instance) {
        Instance->AddMsg(pChat);
        return true;
    }
    KeepHistoryOfPlayer();
    Append(MakeLine(pChat));
    SaveChatLogInfo();
    return true;
}

void RoomSendMsgWndUI::NoticeRoom(const tagRoleCharInfo& pChat) {
    if (ChatMessage::IsVoiceMessage(ChatMessage::RegexGroup(pChat.MessageInfo)) || !SceneRuntime::SceneLogic())
        return;
    ScenePlayerMgr& seats = SceneRuntime::PlayerMgr();
    if (const std::optional<ClientSeatId> seat = seats.GetPlayer(pChat.SrcUserID)) {
        if (ScenePlayer* player = seats.GetPlayer(*seat))
            player->Launcher.ShowChats(pChat.MessageInfo);
    }
}

void RoomSendMsgWndUI::AddMsg(const tagRoleCharInfo& pChat) {
    KeepHistoryOfPlayer();
    const ChatLine line = MakeLine(pChat);
    if (line->m_IsMySelf)
        isUpdateBar = true;
    Append(line);
    m_NOChatLogList.push_back(line);
    SaveChatLogInfo();
    SwitchPlayerMessages();
}

void RoomSendMsgWndUI::SaveChatLogInfo() {
    ChatLog::Write(ChatLogKind::Table, MyId(), ChatLog::TableOtherSide, TotalLogList);
}

void RoomSendMsgWndUI::LoadChatLogInfo() {
    const bool samePlayer = ms_HistoryRead && userID == MyId();
    userID = MyId();
    ms_HistoryRead = true;
    std::vector<ChatLine> lines =
        ChatLog::Read(ChatLogKind::Table, userID, ChatLog::TableOtherSide, ChatLog::TableLines);
    if (lines.empty()) {
        // A player with no history of their own starts without that of whoever was logged on before.
        if (!samePlayer)
            TotalLogList.clear();
        return;
    }
    TotalLogList = lines;
    m_NOChatLogList = std::move(lines);
}

std::span<const WidgetField<RoomSendMsgWndUI>> RoomSendMsgWndUI::DeclaredWidgets() {
    static constexpr auto widgets = WithChatArea<RoomSendMsgWndUI>(std::array<WidgetField<RoomSendMsgWndUI>, 0>{});
    return widgets;
}

void RoomSendMsgWndUI::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    FindChatParts();
    timeTip = StringTable::GetString("ChatText7");
    OnClick("Friends/Button/quick", [this] { OnSendMsg(); });
    OnClick("Close", [this] { OnCloseMsg(); });
    if (m_InputContent)
        m_InputContent->Submitted.Add(this, [this] { OnSendMsg(); });
    LoadChatLogInfo();
}

void RoomSendMsgWndUI::OnUpdate(f32 delta) {
    if (std::exchange(m_FirstFrame, false))
        SwitchPlayerMessages();
    if (mSendChatTimeCount > 0)
        mSendChatTimeCount = std::max(0.0f, mSendChatTimeCount - delta);
}

void RoomSendMsgWndUI::OnDestroy() {
    ChatWindow::OnDestroy();
    ResetChatArea();
    mSendChatTimeCount = 0;
}

void RoomSendMsgWndUI::OnSendMsg() {
    if (mSendChatTimeCount > 0) {
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(Format(timeTip, FormatArg(mSendChatTimeCount).ToText("0.0")), 2);
        return;
    }
    if (!m_InputContent || m_InputContent->Text().empty())
        return;
    if (PlayerRole::Instance().RoleChar().SendRoomMessageChar(MyId(), m_InputContent->Text(),
                                                              SendMessageCharType::Text)) {
        m_InputContent->SetText("");
        mSendChatTimeCount = SendCoolDown;
    }
}

void RoomSendMsgWndUI::OnCloseMsg() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void RoomSendMsgWndUI::SetHeader(u32 userid, const Picture& tex) {
    SetFirstHeadOf(userid, tex);
}

void RoomSendMsgWndUI::ShowSender(const ChatInfo& line, Label& name, Sprite& avatar) {
    if (line.m_IsMySelf) {
        name.SetText(Me().GetNickName());
        Picture head = BuiltInHead(0);
        if (Me().GetFaceID() < GlobalHallUIMgr::BuiltInHeads)
            head = BuiltInHead(Me().GetFaceID());
        else if (SceneRuntime::SceneLogic())
            if (ScenePlayer* own = SceneRuntime::PlayerMgr().MySelf(); own && own->Launcher.GetHeaderTexture())
                head = own->Launcher.GetHeaderTexture();
        avatar.SetPicture(head);
        return;
    }
    name.SetText(line.m_Name);
    if (line.m_FaceID < GlobalHallUIMgr::BuiltInHeads)
        return avatar.SetPicture(BuiltInHead(line.m_FaceID));
    const TexturePtr held = HeaderManager::Instance().GetPlayerHeader(line.m_UserID, line.m_FaceID,
                                                                      HeaderOptType::HEADER_ROOMCHATS, line.m_UserID);
    avatar.SetPicture(held ? Picture(held) : BuiltInHead(0));
}
