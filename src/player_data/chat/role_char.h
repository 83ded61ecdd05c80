// Chat: sends private and table messages, and holds the private ones that no window has shown yet.
#pragma once

#include "base/hook.h"
#include "base/ordered_map.h"
#include "net/protocol/commands/chat.h"
#include "player/managers/lazy_list.h"

// The text of a voice message names a recording, and is neither checked nor masked.
enum class SendMessageCharType { Text = 0, Voice = 1 };

// One sender's waiting messages, oldest first.
struct tagRoleCharArray {
    u32 SrcUserID{};
    std::vector<tagRoleCharInfo> Array;
};

class RoleChar {
public:
    using LatestMessages = OrderedMap<u32, tagRoleCharInfo>;  // By sender.

    static inline Hook<void(const tagRoleCharInfo& message)> TableMessageReceived;

    OrderedMap<u32, tagRoleCharArray> m_CharArrayList;  // By sender.

    // The latest message of each sender who has unread ones. Null until they have arrived; the first call asks.
    const LatestMessages* GetCharList() { return m_CharList.Get(); }
    void LoadDBCharList() { m_CharList.Get(); }
    // The sender's messages have been shown.
    void ClearCharInfo(u32 DestUserID);

    // A request gives false when it was refused and nothing was sent.
    bool LoadAllCharInfoByUserID(u32 SrcUserID);
    bool SendMessaggChar(u32 DestUserID, const std::string& MessageInfo, SendMessageCharType type);
    bool SendRoomMessageChar(u32 userID, const std::string& MessageInfo, SendMessageCharType type);

    bool HandleCmd(const NetCmdBase& obj);
    // For the scene, which receives the table's chat.
    bool RoomHandleChats(const NetCmdBase& obj);
    void OnClear();
    void ResetInfo();

private:
    void HandleLoadAllCharInfo(const LC_Cmd_LoadAllCharInfo& part);
    void HandleLoadCharInfoByUserID(const LC_Cmd_LoadCharListByUserID& part);
    void HandleAddCharInfo(const tagRoleCharInfo& message);
    void Enqueue(const tagRoleCharInfo& message);

    LazyList<LatestMessages, CL_Cmd_LoadAllCharInfo> m_CharList;
};
