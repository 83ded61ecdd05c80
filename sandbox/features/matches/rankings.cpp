// The rankings: the name service, the document of all lists, and a reward once a week for a player's present place.

#include <numeric>
#include <sstream>

#include "base/format.h"
#include "net/protocol/commands/rank.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/calendar.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/matches/contest.h"

namespace sandbox {
namespace {

// The values are matched against the ID attribute of a list in the game document. Counting starts
// at 1, so a list without an ID, which reads as 0, matches no case and ValueOf ranks everyone in
// it at 0.
enum class RankedBy : u32 { Level = 1, Gold, Achievements, Medals, Charm, Diamonds, Torpedoes };

constexpr const char* DocumentName = "ranks.xml";
constexpr u32 GoldTorpedo = 910;
constexpr u32 PlatinumTorpedo = 915;

// Kept in the player's state. The day number on which the week began stands beside the IDs of the
// lists claimed in it, so that an old week can be told from the present one without a timer.
struct RankClaims {
    static constexpr const char* Key = "rankClaims";
    i32 weekBegan = 0;
    std::vector<u32> lists;
    SAVED_FIELDS(weekBegan, lists)
};

class Rankings final : public Feature {
public:
    explicit Rankings(Sandbox& sandbox) : Feature(sandbox) {
        // The client can ask for the document's name first and then fetch it under /published/.
        // Both answers build on DocumentName, so a new name has to be changed only there.
        OnGet("/getfish/api/getfish/getxmlname", &Rankings::NameDocument);
        OnGet(Format("/published/{0}", DocumentName), &Rankings::Document);
        On(&Rankings::SendPlaces);
        On(&Rankings::Claim);
    }

private:
    pugi::xml_node Lists() const { return m_Sandbox.Docs().Game().child("FishRanks"); }
    static u32 IdOf(pugi::xml_node list) { return list.attribute("ID").as_uint(); }

    i64 ValueOf(const Account& account, pugi::xml_node list) const {
        const tagRoleInfo& role = account.role;
        switch (static_cast<RankedBy>(IdOf(list))) {
            case RankedBy::Level:
                return role.wLevel;
            case RankedBy::Gold:
                return role.dwGlobeNum;
            case RankedBy::Achievements:
                return role.dwAchievementPoint;
            case RankedBy::Medals:
                return role.dwMedalNum;
            case RankedBy::Charm:
                // The i64 start value also sets the type in which the sum is built; a plain 0
                // would add the charms up as int.
                return std::accumulate(role.CharmArray.begin(), role.CharmArray.end(), i64{});
            case RankedBy::Diamonds:
                return role.dwCurrencyNum;
            case RankedBy::Torpedoes:
                return Get<Inventory>().Count(account, PlatinumTorpedo);
        }
        return 0;
    }

    // The pointers lead to the store's own accounts, not to copies. PlaceOf depends on this, since
    // it finds a player by address.
    std::vector<const Account*> Leaders(pugi::xml_node list) const {
        std::vector<const Account*> leaders;
        for (const Account& account : m_Sandbox.Accounts().All())
            leaders.push_back(&account);
        // Highest value first. A stable sort keeps players with equal values in the store's order,
        // so the document and the place a reward is based on agree about ties.
        std::ranges::stable_sort(leaders, std::greater(), [&](const Account* one) { return ValueOf(*one, list); });
        // The minimum matters: with 3 accounts and a MaxRowSum of 50, a bare resize would add 47
        // null pointers. A list without MaxRowSum reads as 0 and stays empty.
        leaders.resize(std::min<std::size_t>(leaders.size(), list.attribute("MaxRowSum").as_uint()));
        return leaders;
    }

    // From 1; 0 for a player who is not in the list.
    u8 PlaceOf(const Account& player, pugi::xml_node list) const {
        const auto leaders = Leaders(list);
        const auto entry = std::ranges::find(leaders, &player);
        // The first entry has offset 0 and gets place 1, the third has offset 2 and gets place 3.
        // That leaves 0 free to mean no place, which SendPlaces uses to skip a list.
        return entry == leaders.end() ? 0 : Saturate<u8>(entry - leaders.begin() + 1);
    }

    HttpReply NameDocument(const HttpRequest&) {
        const Json names = Json::Array({Json::Object({{"xmlname", DocumentName}})});
        const Json content = Json::Object({{"msgcode", "0000"}, {"msg", ""}, {"resultlist", names}});
        return HttpReply::Of(Json::Object({{"content", content}}));
    }

    void Describe(const Account& account, pugi::xml_node list, pugi::xml_node row) const {
        row.append_attribute("UserID") = account.Id();
        row.append_attribute("FaceID") = account.role.dwFaceID;
        row.append_attribute("Gender") = account.role.bGender ? 1 : 0;
        row.append_attribute("Name") = account.role.NickName.c_str();
        row.append_attribute("TitleID") = account.role.TitleID;
        row.append_attribute("VipLevel") = account.role.VipLevel;
        row.append_attribute("Param") = ValueOf(account, list);
        // This list ranks by the platinum torpedoes in Param and shows the gold ones beside them;
        // SecParam has no influence on the order.
        if (static_cast<RankedBy>(IdOf(list)) == RankedBy::Torpedoes)
            row.append_attribute("SecParam") = Get<Inventory>().Count(account, GoldTorpedo);
    }

    HttpReply Document(const HttpRequest&) {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("FishRanks");
        // Built anew for every request, so nothing has to be refreshed when a value changes. A
        // list without leaders still gets its FishRook element, only without rows.
        for (const pugi::xml_node list : Lists().children("Rank")) {
            pugi::xml_node rows = root.append_child("FishRook");
            rows.append_attribute("TypeID") = IdOf(list);
            u32 place = 0;
            for (const Account* account : Leaders(list)) {
                pugi::xml_node row = rows.append_child("Info");
                row.append_attribute("Index") = ++place;
                Describe(*account, list, row);
            }
        }
        std::ostringstream text;
        document.save(text);
        return HttpReply::Xml(text.str());
    }

    // Starts a new week on first use: claims from an earlier week are dropped here, before the
    // caller sees them. Whoever reads or adds a claim has to come through this method, or would
    // work on a stale list.
    std::vector<u32>& ClaimedThisWeek(Account& player) const {
        const Calendar& calendar = Get<Calendar>();
        // Days since the last reset day. With reset day 5 and today 2 this is (2 + 7 - 5) % 7 = 4.
        // Without the 7 it would be -3, because % keeps the sign of the dividend in C++.
        const i32 intoWeek = (calendar.Today().DayOfWeek() + 7 - Lists().attribute("ReawrdWeekDay").as_int()) % 7;
        auto& claims = player.State<RankClaims>();
        // The difference is the same on all days of one week. If day 100 is 4 days in, the week
        // began on 96; day 102 is 6 days in and gives 96 again, while day 103 is 0 days in and
        // gives 103, which clears the claims.
        if (const i32 began = calendar.DayNumber() - intoWeek; began != claims.weekBegan)
            claims = {began, {}};
        return claims.lists;
    }

    void SendPlaces(Account& player, const CL_Cmd_GetRankInfo&) {
        std::vector<tagRankWeekRankClient> places;
        for (const pugi::xml_node list : Lists().children("Rank")) {
            // Lists in which the player has no place are left out, so the answer may be empty. The
            // last field tells whether this week's reward has been taken already.
            if (const u8 place = PlaceOf(player, list))
                places.push_back({Saturate<u8>(IdOf(list)), place, Has(ClaimedThisWeek(player), IdOf(list))});
        }
        m_Sandbox.SendList<LC_Cmd_GetWeekRankInfo>(player, places);
    }

    // The protocol has no refusal, so a bad claim gets no answer.
    void Claim(Account& player, const CL_Cmd_GetRankReward& request) {
        const pugi::xml_node list = Documents::Row(Lists(), "ID", request.RankID);
        // The place is worked out at the moment of the claim, so it may differ from the one
        // SendPlaces told the client earlier.
        const u32 reward = RewardForPlace(list, PlaceOf(player, list));
        if (reward == 0 || Has(ClaimedThisWeek(player), IdOf(list)))
            return;
        // Entered before anything is granted; from here on a second claim for the same list fails
        // the check above until the week changes.
        ClaimedThisWeek(player).push_back(IdOf(list));
        Send(player, MakeCommand<LC_Cmd_GetRankReward>(request.RankID));
        Get<Inventory>().GrantReward(player, reward);
    }
};

SANDBOX_FEATURE(Rankings);

}  // namespace
}  // namespace sandbox
