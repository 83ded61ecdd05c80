/*
 * Passes queued messages to the native side one for each Update, and stops taking them while a
 * blocking one waits for HandleMsg.
 */
#include "core/block_logic.h"

#include "core/native_interface.h"
#include "core/scene_main.h"

void BlockLogic::AddBlock(BlockData message) {
    const std::lock_guard lock(m_Lock);
    m_BlockList.push_back(std::move(message));
}

std::optional<BlockData> BlockLogic::TakeNext() {
    // Held only while the message is taken out, so showing it does not keep other threads waiting
    // in AddBlock.
    const std::lock_guard lock(m_Lock);
    if (m_BlockList.empty())
        return std::nullopt;
    BlockData message = std::move(m_BlockList.front());
    m_BlockList.pop_front();
    return message;
}

bool BlockLogic::Update() {
    if (m_bBlock)
        return false;
    const auto message = TakeNext();
    if (!message)
        return true;
    if (message->URL)
        NativeInterface::Block_DownNewClientVersion(message->Msg);
    else
        NativeInterface::Block_ShowMsg(message->Msg, message->Code);
    m_bClose = message->Close;
    m_bBlock = message->Block;
    // A message that does not block leaves this true, and the next Update may show another at
    // once.
    return !m_bBlock;
}

void BlockLogic::HandleMsg() {
    if (m_bClose)
        SceneMain::Shutdown();
    m_bBlock = false;
}
