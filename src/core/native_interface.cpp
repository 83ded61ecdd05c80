/*
 * Computes the password digests and reports faults to the player. The ShowMsg functions and
 * DownNewClientVersion only add an entry to BlockLogic; Block_ShowMsg puts a window up, and its
 * Dismiss button returns control to BlockLogic through HandleMsg.
 */
#include "core/native_interface.h"

#include "base/crc.h"
#include "base/text.h"
#include "core/block_logic.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "engine/os/settings.h"
#include "engine/resources/prefab.h"

namespace NativeInterface {
namespace {

const Setting<std::string> FirstSuffix("digests.first_suffix");
const Setting<std::string> SecondSuffix("digests.second_suffix");
const Setting<std::string> ThirdSuffix("digests.third_suffix");

// The suffix is added before lowering and trimming, so its case does not count either, and
// trimming touches only the ends of the joined text. With the suffix "X1", the password "Ab "
// gives "ab x1": the blank is now inside and stays.
u32 Digest(std::string_view password, const std::string& suffix) {
    return Crc::Crc32OfText(Trim(ToLower(std::string(password) + suffix)));
}

}  // namespace

PasswordDigests ComputeCrc(std::string_view password) {
    return {Digest(password, FirstSuffix.Get()), Digest(password, SecondSuffix.Get()),
            Digest(password, ThirdSuffix.Get())};
}

void ShowMsg(std::string key, u16 code, bool close, bool block) {
    BlockLogic::Instance().AddBlock({std::move(key), code, close, block});
}

void ShowMsgAndExit(std::string key, u16 code) {
    ShowMsg(std::move(key), code, true, true);
}

void DownNewClientVersion(std::string address) {
    BlockLogic::Instance().AddBlock({.Msg = std::move(address), .Close = true, .Block = true, .URL = true});
}

// It goes straight under the UI root, because the fault may be that the start-up never got as far as the managers.
void Block_ShowMsg(std::string_view key, u16 code) {
    const Ref<Node> window = Instantiate("ExtraRes/UI/BlockingMessage", Node::FindRoot("SceneUIRoot"));
    // Code 0 adds nothing, while 202 adds " ErrCode:202".
    const std::string suffix = code != 0 ? fmt::format(" ErrCode:{}", code) : "";
    GameTools::SetLabelText(window, "Message", StringTable::TryGetString(key) + suffix);
    OnClick(window, window, "Dismiss", [window] {
        window->Destroy();
        BlockLogic::Instance().HandleMsg();
    });
}

}  // namespace NativeInterface
