// The queue of blocking messages. They are shown one at a time, and one that is marked to close quits the client
// when it is dismissed.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "base/types.h"

struct BlockData {
    std::string Msg;  // A key of the string table, or the address of a new client.
    u16 Code = 0;
    bool Close = false;
    bool Block = false;
    bool URL = false;
};

class BlockLogic final : public Singleton<BlockLogic> {
public:
    // From any thread.
    void AddBlock(BlockData message);

    // Shows the next message unless one blocks. True when nothing blocks afterwards.
    bool Update();
    // The player has dismissed the message.
    void HandleMsg();

private:
    std::optional<BlockData> TakeNext();

    std::mutex m_Lock;
    std::deque<BlockData> m_BlockList;
    bool m_bBlock = false;
    bool m_bClose = false;
};
