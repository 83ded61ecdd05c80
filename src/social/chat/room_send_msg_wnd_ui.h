// The table's chat. Its static side hears every message of the table for the whole run, window or not: it shows the
// message in the sender's seat bubble, keeps the latest twenty in the table's history, and hands the line to the
// window when there is one. The window shows the lines as bubbles and sends what the player types, with expressions,
// at most once in four seconds. It is kept, hidden, while the table lasts.
#pragma once

#include "engine/render/picture.h"
#include "social/chat/chat_window.h"

struct tagRoleCharInfo;

class RoomSendMsgWndUI final : public ChatWindow {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/Chats/RoomChat";
    static constexpr WindowLifetime WindowLife{LivesWith::Table, WhenClosed::Hidden};
    static inline Ref<RoomSendMsgWndUI> Instance;
    static std::span<const WidgetField<RoomSendMsgWndUI>> DeclaredWidgets();
    static constexpr f32 SendCoolDown = 4;
    static const ChatLayoutStyle Layout;

    RoomSendMsgWndUI() : ChatWindow(Layout) {}

    // Every table message arrives here. Always true.
    static bool AddNewMsg(const tagRoleCharInfo& pChat);
    // In the sender's seat bubble, unless it is a voice message or the sender has no seat.
    static void NoticeRoom(const tagRoleCharInfo& pChat);
    static void SaveChatLogInfo();
    // The lines kept for the logged-on player, oldest first.
    static const std::vector<ChatLine>& TotalLog() { return TotalLogList; }

    void AddMsg(const tagRoleCharInfo& pChat);
    void OnSendMsg();
    void OnCloseMsg();
    // An avatar asked for a line has come; null stands for one that could not be had.
    void SetHeader(u32 userid, const Picture& tex);
    void LoadChatLogInfo();

    f32 CoolDownLeft() const { return mSendChatTimeCount; }

private:
    void OnCreate() override;
    void OnUpdate(f32 delta) override;
    void OnDestroy() override;
    void ShowSender(const ChatInfo& line, Label& name, Sprite& avatar) override;

    static ChatLine MakeLine(const tagRoleCharInfo& pChat);
    // The history in memory is the logged-on player's: after a change of account, or before the first window, it is
    // read from that player's file before anything is added or written.
    static void KeepHistoryOfPlayer();
    static void Append(const ChatLine& line);

    static inline std::vector<ChatLine> TotalLogList;
    static inline u32 userID = 0;  // Whose history TotalLogList holds.
    static inline bool ms_HistoryRead = false;

    f32 mSendChatTimeCount = 0;
    std::string timeTip;
    bool m_FirstFrame = true;
};
