/*
 * Sending tests the text and then the player's stock of the configured item, builds a request that
 * carries the nickname in front of the text, and reports success at once. Incoming commands take
 * one of two ways: the random-rate broadcast goes to the hall UI, and a message becomes a notice
 * event.
 */
#include "player_data/messages/role_message.h"

#include "base/text.h"
#include "core/global_hall_ui_mgr.h"
#include "net/protocol/commands/message.h"
#include "player/events/player_events.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/items/role_item.h"
#include "player_data/text_checks.h"

namespace {

const ManagerRegistration<RoleMessage> Registration;

bool HasHorn() {
    const tagFishSystem& system = FishConfig::Instance().m_SystemConfig;
    return PlayerRole::Instance().ItemManager().GetItemSum(system.SendMessageItemID, true) >= system.SendMessageItemSum;
}

}  // namespace

bool RoleMessage::SendMessageToServer(const std::string& StrMessage, u32 MessageColor, u8 StepNum, u8 StepSec) {
    // The length limits apply to the player's own words, before the nickname and marker are added.
    if (!IsAllowedText(StrMessage, FishDataInfo::MIN_MESSAGE_LENGTH, FishDataInfo::MAX_MESSAGE_LENGTH))
        return Refuse(UOM_Message_SendMessage_Failed_1);
    if (!HasHorn())
        return Refuse(UOM_Message_SendMessage_Failed_2);

    CL_Cmd_SendMessage request;
    request.Message = Format("【{0}】/lb:{1}", Me().GetNickName(), StrMessage);  // "/lb:" marks a loudspeaker.
    // Counted after formatting, so the size covers the nickname and marker too, in UTF-16 units
    // rather than the bytes of the std::string.
    request.MessageSize = static_cast<u16>(Utf16Length(request.Message));
    request.MessageType = static_cast<u8>(MessageType::MT_Center);
    request.MessageColor = MessageColor;
    request.StepNum = StepNum;
    request.StepSec = StepSec;
    SendRequest(request);
    HornMessageSent();
    Report(UOM_Message_SendMessage_Sucess);  // No reply will say so.
    return true;
}

bool RoleMessage::HandleCmd(const NetCmdBase& obj) {
    if (obj.GetCmdType() == CMD_LC_OPENRANDOMRATEFINISH_BROAD)
        return GlobalHallUIMgr::ShowBossInfo(obj);
    if (const auto* notice = obj.TryAs<LC_Cmd_SendMessage>()) {
        Raise<tagNoticeOnceEvent>(static_cast<MessageType>(notice->MessageType), notice->MessageColor, notice->Message,
                                  notice->StepNum, notice->StepSec, notice->Param);
    }
    // Also reached by a command of neither kind, which is ignored.
    return true;
}
