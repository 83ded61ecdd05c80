// What the VIP club asks the web service, and how it reads the answers: the levels with their rewards, the player's
// progress toward the next level, and the claim of one reward.
#include "base/text.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "platform/web/web_parameters.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "rewards/vip/vip_detail_wnd.h"

namespace {

// Both requests for the levels and progress post this code; the claim posts the other.
constexpr const char* InfoCode = "V1_E_006A";
constexpr const char* ClaimCode = "V1_E_006B";

// Strict about type: a number where text is expected gives none, which makes Read refuse the
// reply.
std::optional<std::string> TextOf(const Json& value) {
    return value.IsText() ? value.TryText() : std::nullopt;
}

template <class T>
std::optional<T> NumberOf(const Json& value) {
    // Accepts a number sent bare or as text, so 3 and "3" both read as 3. Other kinds of value
    // give none.
    return value.IsNumber() || value.IsText() ? value.TryNumber<T>() : std::nullopt;
}

}  // namespace

std::optional<RewardObjDomain> RewardObjDomain::Read(const Json& data) {
    const Json list = data["vipconfig"];
    const Json main = data["main"];
    if (!list.IsArray() || !main.IsObject())
        return std::nullopt;
    RewardObjDomain reply;
    for (const Json& item : list.Items()) {
        const auto level = NumberOf<i32>(item["level"]);
        const auto daily = TextOf(item["jjtip"]), weekly = TextOf(item["weektip"]), monthly = TextOf(item["monthtip"]);
        // One bad entry refuses the whole reply. Skipping it instead would shift the later
        // entries, and a level is found by its index.
        if (!level || !daily || !weekly || !monthly)
            return std::nullopt;
        reply.vipconfig.push_back({*level, *daily, *weekly, *monthly});
    }
    const auto need = NumberOf<u32>(main["needcharge"]), all = NumberOf<u32>(main["chargenum"]);
    const auto content = TextOf(main["tqsmcontent"]);
    const auto level = NumberOf<i32>(main["viplevel"]), next = NumberOf<i32>(main["nexlevel"]);
    if (!need || !all || !content || !level || !next)
        return std::nullopt;
    reply.main = {*need, *all, *content, *level, *next};
    return reply;
}

std::optional<VipRewardTip> VipRewardTip::Parse(std::string_view text) {
    // "100_7_01" gives amount 100, id 7 and state 01, a reward that can be claimed. "100_7" has
    // two fields and gives none.
    const std::vector<std::string> fields = Split(text, '_');
    if (fields.size() != 3)
        return std::nullopt;
    return VipRewardTip{fields[0], fields[1], fields[2]};
}

f32 VipDetailWnd::Progress(u32 needcharge, u32 chargenum) {
    // Nothing is needed for a next level, so the bar is full; this also keeps the division below
    // from a zero divisor.
    if (chargenum == 0)
        return 1;
    // Keeps the unsigned subtraction below from wrapping when more is missing than the total.
    if (needcharge >= chargenum)
        return 0;
    // With 30 still missing of 100, the bar stands at 0.7.
    return static_cast<f32>(chargenum - needcharge) / static_cast<f32>(chargenum);
}

void VipDetailWnd::GetVipRewardInfo() {
    m_Info.Post(this, InfoCode, VipRewardHttpParams(), [this](const Json& data) {
        if (auto reply = RewardObjDomain::Read(data)) {
            // Stored before drawing, so that the arrows page through the same reply that is on
            // screen. A reply that fails to read leaves the earlier one in place.
            rewardObjDomain = std::move(reply);
            frushUiData(*rewardObjDomain);
        } else
            GlobalHallUIMgr::Instance().ShowSystemTipsUI("Request Fail!", 3);
    });
}

// The refresh after a claim: it redraws only the reward rows of the level on view, where
// GetVipRewardInfo would take the player back to their own level.
void VipDetailWnd::GetVipRewardInfoext() {
    m_Info.Post(this, InfoCode, VipRewardHttpParams(), [this](const Json& data) {
        auto reply = RewardObjDomain::Read(data);
        if (!reply)
            return GlobalHallUIMgr::Instance().ShowSystemTipsUI("Request Fail!", 3);
        rewardObjDomain = std::move(reply);
        // The new list may be shorter than the one the position was chosen from.
        if (curVipPosition >= 0 && static_cast<std::size_t>(curVipPosition) < rewardObjDomain->vipconfig.size())
            frushRewardList(rewardObjDomain->vipconfig[static_cast<std::size_t>(curVipPosition)]);
    });
}

void VipDetailWnd::receiverReward(const std::string& ids, const std::string& value) {
    // The amount is captured by value because the answer arrives after this call has returned. The
    // single id travels as an array of one.
    m_Claim.Post(this, ClaimCode, ReceiverRewardParams{.ids = Json::Array({Json(ids)})}, [this, value](const Json&) {
        GetVipRewardInfoext();
        WindowsManager::Instance().Open<GetRewardWnd>(this, [value](GetRewardWnd& window) { window.gold = value; });
    });
}
