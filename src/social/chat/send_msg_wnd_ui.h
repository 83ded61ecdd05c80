// The private chat with friends: the friends' heads on the left, with their online state and a red mark for waiting
// messages, and the conversation with the chosen one as bubbles, from the device's history and the messages that the
// server kept. Messages from the chosen friend appear at once; those from others light their head's mark.
#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "engine/render/texture.h"
#include "social/chat/chat_window.h"

struct FriendHeader;
struct tagRoleCharInfo;

// One friend's head in the list. The friend is kept by id: the relation manager replaces its records.
struct Headinfo {
    u32 m_UserID = 0;
    Ref<Node> m_HeadObject;
};

class SendMsgWndUI final : public ChatWindow {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/FriendsSys/FriendSysWidget2";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<SendMsgWndUI> Instance;
    static const ChatLayoutStyle Layout;
    // Beyond this many lines the oldest goes before one is added, so that a conversation holds one more.
    static constexpr std::size_t KeptLines = 20;
    static constexpr std::size_t NameLength = 8;

    SendMsgWndUI() : ChatWindow(Layout) {}

    // For the friend windows: opens the chat, with that friend chosen or with the one the head list chooses.
    static void OpenFor(std::optional<u32> friendId);

    void ShowWnd(std::optional<u32> friendId);
    void InitHeadView(u32 userid);
    void OnHead(Node& head);
    // Whether the server holds unread messages of that player; the first call asks for the list.
    bool CheckIsHaveNewMsg(u32 userid);
    void CheckIsHaveNewMsg();
    void UpdateChateInfo();
    void AddNewMsg(const tagRoleCharInfo& message);
    void AddMsg(const tagRoleCharInfo& pChat);
    void AddMySelfNews(const ChatLine& item);
    void OnSendMsg();
    // The host's voice service has uploaded a recording.
    void UploadReccordFileCompleteHandler(int code, const std::string& filepath, const std::string& fileid);
    void UpdateFriendsState(u32 userId);
    void SetHeader(const FriendHeader& header);
    void UpdateChatInfoHeader(const TexturePtr& tex, u32 userID);
    void LoadChatLogInfo();
    void SaveChatLogInfo();

    u32 FriendID() const { return m_FriendID; }
    u16 OnlineCount() const { return OnlineFriends; }
    Ref<Node> HeadOf(u32 userId) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowSender(const ChatInfo& line, Label& name, Sprite& avatar) override;
    // Without friends the window says so instead.
    bool HasSomeoneToHear() const override { return !mFriendStateInfo.empty(); }

    void DropOldestIfFull();
    void ShowOnlineCount();
    void ShowState(const Headinfo& head);

    u32 m_UserID = 0;
    u32 m_FriendID = 0;
    OrderedMap<u32, Headinfo> mFriendStateInfo;
    u16 OnlineFriends = 0;
    Ref<Node> mLastHeadObject;
    Ref<Node> m_HeadGrid;
    Ref<Node> m_HeadClone;
    Ref<Node> mSelectHead;
    bool m_Shown = false;  // ShowSend has come.
};
