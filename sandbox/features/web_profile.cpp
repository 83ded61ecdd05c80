// The web service's copy of a player's profile: the head, the nickname, the gender and the motto, changed together
// or one at a time. A member that is empty or missing keeps what the player had.
#include "base/text.h"
#include "net/protocol/fish_data_info.h"
#include "sandbox/feature.h"

namespace sandbox {
namespace {

constexpr u32 BuiltInHeads = 9;
constexpr i32 Woman = 2;
constexpr i32 Man = 1;

class WebProfile final : public Feature {
public:
    explicit WebProfile(Sandbox& sandbox) : Feature(sandbox) { OnWeb("V1_E_007B", &WebProfile::Change); }

private:
    WebReply Change(Account& account, const Json& parameters) {
        tagRoleInfo changed = account.role;
        if (const std::string name = parameters["nickname"].Text(); !name.empty() && name != changed.NickName) {
            const auto length = Utf16Length(name);
            if (std::cmp_less(length, FishDataInfo::NickNameMinLength) ||
                std::cmp_greater(length, FishDataInfo::NickNameLength))
                return WebReply::Refused("A nickname has 2 to 8 characters.");
            if (m_Sandbox.Accounts().FindByNickName(name))
                return WebReply::Refused("That nickname is taken.");
            changed.NickName = name;
        }
        if (!parameters["headid"].Text().empty()) {
            const std::optional<u32> head = parameters["headid"].TryNumber<u32>();
            if (!head || *head >= BuiltInHeads)
                return WebReply::Refused("There is no such head.");
            changed.dwFaceID = *head;
        }
        if (!parameters["xb"].Text().empty()) {
            const std::optional<i32> gender = parameters["xb"].TryNumber<i32>();
            if (gender != Woman && gender != Man)
                return WebReply::Refused("Please choose a gender.");
            changed.bGender = *gender == Woman;
        }
        if (const std::string motto = parameters["signtext"].Text(); !motto.empty())
            changed.Signature = motto;
        account.role = changed;
        return Json::Object();
    }
};

}  // namespace

SANDBOX_FEATURE(WebProfile);

}  // namespace sandbox
