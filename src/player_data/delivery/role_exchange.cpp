/*
 * Sends a typed gift code once it is trimmed and long enough, and turns the server's answer into a
 * message. Success also raises tagUseExChangeEvent with the ID from the reply.
 */
#include "player_data/delivery/role_exchange.h"

#include "base/text.h"
#include "config/fish_config.h"
#include "net/protocol/commands/exchange.h"
#include "net/protocol/make_command.h"
#include "player/events/item_events.h"
#include "player/managers/manager_set.h"
#include "player/managers/requests.h"

namespace {

const ManagerRegistration<RoleExChange> Registration;

// The server's reasons for refusing a code are numbered from here on.
constexpr i32 FirstRefusal = 31;
// The order is the server's numbering: 31 picks the first entry and 36 the last. A code past the
// end, such as 40, gets the general UOM_ExChange_Failed.
constexpr std::array Refusals{UOM_ExChange_Failed_5, UOM_ExChange_Failed_6, UOM_ExChange_Failed_7,
                              UOM_ExChange_Failed_8, UOM_ExChange_Failed_9, UOM_ExChange_Failed_10};

// Text of spaces alone gives an empty view. For " ab ", first is 1 and the last letter is at 2, so
// 2 characters remain. The result points into the caller's text.
std::string_view WithoutOuterSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

bool RoleExChange::IsCanShowExChangeUI() const {
    return std::ranges::any_of(FishConfig::Instance().m_ExChangeMap.m_ExChangeMap,
                               [](const auto& kind) { return kind.second.ChannelID == 0; });
}

bool RoleExChange::OnUseExChangeCode(std::string_view code) {
    code = WithoutOuterSpaces(code);
    // Measured after trimming, so outer spaces cannot make up the length.
    if (Utf16Length(code) < FishDataInfo::ExChangeCode_MinLength)
        return Refuse(UOM_ExChange_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_RoleUseExChangeCode>(code));
}

bool RoleExChange::HandleCmd(const NetCmdBase& obj) {
    const auto* reply = obj.TryAs<LC_Cmd_RoleUseExChangeCode>();
    if (!reply)
        return true;
    if (reply->resCode == 0) {
        Report(UOM_ExChange_Sucess);
        Raise<tagUseExChangeEvent>(reply->ID);
    } else {
        Report(AtOr(Refusals, reply->resCode - FirstRefusal, UOM_ExChange_Failed));
    }
    return true;
}
