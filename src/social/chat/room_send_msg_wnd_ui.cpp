/*
 * Runs the table chat's window: it loads the history on opening, sends what is typed under a
 * cool-down, and chooses the name and head for each line. The lines read by LoadChatLogInfo wait
 * until the first OnUpdate, which lays them out. Sending adds nothing to the list itself; a line
 * appears when it comes in through AddNewMsg, which reaches the open window through Instance.
 */
#include "social/chat/room_send_msg_wnd_ui.h"

#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/chat/role_char.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/widget.h"

REGISTER_WINDOW(RoomSendMsgWndUI);

std::span<const WidgetField<RoomSendMsgWndUI>> RoomSendMsgWndUI::DeclaredWidgets() {
    static constexpr auto widgets = WithChatArea<RoomSendMsgWndUI>(std::array{
        HeldAt<&RoomSendMsgWndUI::OnSendMsg>("Friends/Button/quick",
                                             "its cool-down, which says how long until the next line"),
        ClickAt<&RoomSendMsgWndUI::OnCloseMsg>("Close"),
    });
    return widgets;
}

void RoomSendMsgWndUI::OnCreate() {
    Instance = this;
    // Comes before FindChatParts and the input's handler, which work on the widgets it fills in
    // and pass over one that is absent.
    BindWidgets(*this);
    FindChatParts();
    timeTip = StringTable::GetString("ChatText7");
    if (m_InputContent)
        m_InputContent->Submitted.Add(this, [this] { OnSendMsg(); });
    LoadChatLogInfo();
}

void RoomSendMsgWndUI::OnUpdate(f32 delta) {
    if (std::exchange(m_FirstFrame, false))
        SwitchPlayerMessages();
    // Stops at 0: with 0.01 left, a frame of 0.016 gives 0 rather than a negative rest, and
    // OnSendMsg lets the next line through.
    if (mSendChatTimeCount > 0)
        mSendChatTimeCount = std::max(0.0f, mSendChatTimeCount - delta);
}

void RoomSendMsgWndUI::OnDestroy() {
    ChatWindow::OnDestroy();
    // Takes the bubbles away but leaves TotalLogList alone, so the history outlives the window.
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
    // The input is emptied and the cool-down started only once the send reports success, so after
    // a refused one the text is still there and can be sent again at once.
    if (PlayerRole::Instance().RoleChar().SendRoomMessageChar(Me().GetUserID(), m_InputContent->Text(),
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

// Own lines take the name and face the player has now, so old ones follow a change; another
// player's show what was stored in the line.
void RoomSendMsgWndUI::ShowSender(const ChatInfo& line, Label& name, Sprite& avatar) {
    if (line.m_IsMySelf) {
        name.SetText(Me().GetNickName());
        // Head 0 stays unless a better one is found: the built-in head of the face id, or for a
        // higher id the picture held at the own seat.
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
    // With no picture at hand the line shows head 0.
    avatar.SetPicture(held ? Picture(held) : BuiltInHead(0));
}
