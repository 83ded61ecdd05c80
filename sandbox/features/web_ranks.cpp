/*
 * Answers both boards through one routine: each handler gives Board a function that picks the
 * number to rank by, and Board sorts, cuts and formats the accounts. The store is read afresh for
 * each request, and neither handler looks at the account that asks.
 */
#include "sandbox/features/web_ranks.h"

#include <algorithm>

#include "base/text.h"

namespace sandbox {

WebRanks::WebRanks(Sandbox& sandbox) : Feature(sandbox) {
    OnWeb("V1_E_008A", &WebRanks::SendRichest);
    OnWeb("V1_E_008B", &WebRanks::SendWinners);
}

WebReply WebRanks::SendRichest(Account&, const Json&) {
    return Json::Object({{"bank", Board([](const Account& account) { return account.role.dwGlobeNum; })}});
}

WebReply WebRanks::SendWinners(Account&, const Json&) {
    const DateTime today = m_Sandbox.Time().LocalNow().Date();
    // Monday is day 1, so (8 - 1) % 7 gives 0, which the next line turns into a full week;
    // Wednesday, day 3, gives 5.
    const i32 daysToMonday = (8 - today.DayOfWeek()) % 7;
    const DateTime next = today.AddDays(daysToMonday == 0 ? 7 : daysToMonday);
    return Json::Object(
        {{"bank", Board([](const Account& account) { return static_cast<i64>(account.role.WeekGlobeNum); })},
         {"timeconfig", Json::Object({{"nexttime", next.ToString()}})}});
}

template <class Score>
Json WebRanks::Board(Score score) {
    // Pointers are sorted, not the accounts, because the store's own order decides the next user
    // id.
    std::vector<Account*> players;
    for (Account& account : m_Sandbox.Accounts().All())
        players.push_back(&account);
    // Stable, so players with equal scores stay in the order of their creation.
    std::ranges::stable_sort(players, [&](Account* a, Account* b) { return score(*a) > score(*b); });
    if (players.size() > RowsShown)
        players.resize(RowsShown);
    Json detail = Json::Array();
    for (Account* account : players) {
        const tagRoleInfo& role = account->role;
        // "gold" carries whichever score ranks the board, not always dwGlobeNum.
        detail.Append(Json::Object({{"id", std::to_string(role.GameID)},
                                    {"headid", std::to_string(role.dwFaceID)},
                                    {"viplevel", std::to_string(role.VipLevel)},
                                    {"nickname", ToJson(role.NickName)},
                                    {"signtext", ToJson(role.Signature)},
                                    {"gold", std::to_string(score(*account))}}));
    }
    return Json::Object({{"detail", detail}});
}

SANDBOX_FEATURE(WebRanks);

}  // namespace sandbox
