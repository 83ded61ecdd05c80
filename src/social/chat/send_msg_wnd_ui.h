// The private chat with friends: the friends' heads on the left, with their online state and a red mark for waiting
// messages, and the conversation with the chosen one as bubbles, from the device's history and the messages that the
// server kept. Messages from the chosen friend appear at once; those from others light their head's mark. The list of
// heads is in send_msg_heads.cpp.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "base/ordered_map.h"
#include "engine/render/texture.h"
#include "social/chat/chat_window.h"

class RelationRole;
class RoleChar;
struct FriendHeader;
struct tagRoleCharInfo;

// The parts of one friend's head, a copy of the head template: the avatar, gender, name and online state, and the
// mark of waiting messages with their count.
struct ChatHeadParts {
    static std::span<const WidgetField<ChatHeadParts>> DeclaredWidgets();

    Ref<Sprite> m_Avatar;
    Ref<Sprite> m_Gender;
    Ref<Label> m_Name;
    Ref<Sprite> m_State;
    Ref<Node> m_Waiting;
    Ref<Label> m_WaitingCount;
    Ref<Node> m_ManyWaiting;
};

// One friend's head in the list. The friend is kept by id: the relation manager replaces its records.
struct Headinfo {
    u32 m_UserID = 0;
    Ref<Node> m_HeadObject;
    ChatHeadParts m_Parts;
};

class SendMsgWndUI final : public ChatWindow {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/FriendsSys/FriendSysWidget2";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<SendMsgWndUI> Instance;
    static std::span<const WidgetField<SendMsgWndUI>> DeclaredWidgets();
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
    static RoleChar& Chat();
    // The player's friends, none while they are not loaded.
    static const OrderedMap<u32, RelationRole>& Friends();
    static const RelationRole* FriendOf(u32 userId);

    void OnCreate() override;
    void Close();
    void OnDestroy() override;
    void ShowSender(const ChatInfo& line, Label& name, Sprite& avatar) override;
    // Without friends the window says so instead.
    bool HasSomeoneToHear() const override { return !mFriendStateInfo.empty(); }

    // Copies the head template for that friend and shows the friend in it.
    const Headinfo& AddHead(u32 id, const RelationRole& role);
    void ShowWaiting(const Headinfo& head, std::size_t count);
    void ShowWhetherFriends();
    void DropOldestIfFull();
    void ShowOnlineCount();
    void ShowState(const Headinfo& head);
    // Keeps what the box holds, unsent, as the draft of the friend whose box it is.
    void KeepDraft();

    u32 m_UserID = 0;
    u32 m_FriendID = 0;
    OrderedMap<u32, Headinfo> mFriendStateInfo;
    u16 OnlineFriends = 0;
    Ref<Node> mLastHeadObject;
    Ref<Node> m_HeadGrid;
    Ref<Node> m_HeadClone;
    Ref<Node> mSelectHead;
    Ref<Label> m_FriendsState;
    Ref<Node> m_Buttons;
    Ref<Node> m_NoFriends;
    Ref<Label> m_NoFriendsLabel;
    bool m_Shown = false;  // ShowSend has come.
    // A line typed and not sent stays with its friend while the window is open.
    std::unordered_map<u32, std::string> m_Drafts;
    u32 m_DraftOwner = 0;  // The friend whose box the input is now, or 0.
};
