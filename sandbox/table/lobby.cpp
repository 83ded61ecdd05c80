// What the hall asks before a join: the figures of its four room cards, the table picker's lists, and private tables.

#include "sandbox/features/inventory.h"
#include "sandbox/table/table_bots.h"

namespace sandbox {
namespace {

constexpr u8 HallCards = 4;
// The client's PublicRoomType.
constexpr u8 Listed = 1;
constexpr u8 Private = 2;

// How many bots wait at each of a type's listed tables.
constexpr std::array Regulars{2, 1, 0, 3, 1, 0};
// The picker asks every five seconds. Once nobody does, the tables close and their bots are free again.
constexpr f32 ListedSeconds = 12;

// The tables that are held open for one type. An empty list means that none are held, and only
// then does KeepListed open a new set.
struct Listing {
    std::vector<u16> TableIds;
    f32 SecondsLeft = 0;
};

tagTableInfo Describe(Table& table) {
    tagTableInfo info;
    info.RoomID = table.Id();
    info.RommType = table.RoomType;
    // Fish that still wait to enter count too, so a boss can be announced shortly before it shows.
    info.HasBoss = std::ranges::any_of(table.Fish().All(),
                                       [](const LiveFish& fish) { return fish.Kind().Boss != BossKind::None; });
    // Entries go by seat number and not by order of arrival, so a free seat keeps its default
    // entry.
    for (const Seat* seat : table.Seats())
        info.UserInfo.at(seat->Number()) = {seat->Player.role.dwUserID, seat->Player.role.dwFaceID};
    return info;
}

class Lobby final : public Feature {
public:
    explicit Lobby(Sandbox& sandbox) : Feature(sandbox), m_Tables(Get<Tables>()) {
        OnWeb("V1_A_001A", &Lobby::ListRooms);  // With no login key, since some ways of logging on give none.
        On(&Lobby::ListTables);
        On(&Lobby::CreateTable);
        On(&Lobby::FindTable);
    }

private:
    const TableRules& Rules() { return m_Tables.Context().Rules; }

    WebReply ListRooms(const Json&) {
        Json cards = Json::Array();
        // Stops at the first type without a room, so the cards run from type 0 upwards with no
        // gap.
        for (u8 type = 0; type < HallCards && Rules().Rooms.contains(type); ++type) {
            const Room& room = Rules().Rooms.at(type);
            // The ids count from 1 while the level counts from 0: type 2 is sent as id 3, level 2.
            // A minimum below 0 is shown as 0.
            cards.Append(Json::Object({{"id", type + 1},
                                       {"uuid", type + 1},
                                       {"level", type},
                                       {"mingold", std::max<i64>(room.Gold.Min, 0)},
                                       {"gunmin", Rules().Bets.at(room.MinRate)},
                                       {"gunmax", Rules().Bets.at(room.MaxRate)},
                                       {"status", 1}}));
        }
        return Json::Object({{"fishroomconfig", cards}});
    }

    // A type that does not exist is still answered, with an empty list.
    void ListTables(Account& player, const CL_Cmd_SmallRoom& request) {
        Tail<tagTableInfo> rows;
        if (const Room* room = ::Find(Rules().Rooms, request.RoomType)) {
            // Comes before the walk over the tables, so that those it opens are already in this
            // answer.
            KeepListed(*room);
            for (Table* table : m_Tables.All()) {
                // Comparing addresses is enough, since both sides refer to the entry in the rules.
                // Tables that were not opened for the list are shown as well, private ones
                // included.
                if (&table->Kind() == room)
                    rows.push_back(Describe(*table));
            }
        }
        // Last, so that a quick join does not run into a password.
        std::ranges::stable_partition(rows, [](const tagTableInfo& row) { return row.RommType != Private; });
        LC_Cmd_SmallRoom answer;
        answer.SetPart(std::move(rows));
        Send(player, answer);
    }

    // Each request starts the countdown anew, but tables are opened only when none are held. The
    // six entries of Regulars then make six tables with seven bots between them.
    void KeepListed(const Room& room) {
        Listing& listing = m_Listings[room.Id];
        listing.SecondsLeft = ListedSeconds;
        if (!listing.TableIds.empty())
            return;
        for (const int bots : Regulars) {
            Table& table = m_Tables.Open(room);
            table.KeepOpen = true;
            table.RoomType = Listed;
            for (int i = 0; i < bots; ++i)
                Get<TableBots>().Invite(table);
            listing.TableIds.push_back(table.Id());
        }
    }

    void Step() override {
        for (auto& [type, listing] : m_Listings) {
            if (listing.TableIds.empty() || !StepRunsOut(listing.SecondsLeft))
                continue;
            // The exchange empties the list before the tables are let go, so the next request
            // opens a new set and later steps skip this type. Nothing is closed here; the tables
            // only lose their hold.
            for (const u16 id : std::exchange(listing.TableIds, {}))
                m_Tables.Find(id)->KeepOpen = false;
        }
    }

    // Checks, takes the price, answers, and only then opens and joins the table. The payment is
    // the last test in the chain, so a request for a type that allows no password costs nothing.
    void CreateTable(Account& player, const CL_CreateTable& request) {
        const Room* room = ::Find(Rules().Rooms, request.bTableTypeID);
        LC_CreateTable answer;
        if (!room || !room->AllowsPassword)
            answer.ResCode = ToUnderlying(JoinRefusal::UnknownRoom);
        else if (!Get<Inventory>().Spend(player, Money::Diamonds, room->PrivatePrice))
            answer.ResCode = ToUnderlying(JoinRefusal::TooFewDiamonds);
        // A code of 0 stands for success, which is what the answer holds if neither refusal
        // applies.
        answer.Result = answer.ResCode == 0;
        Send(player, answer);
        if (!answer.Result)
            return;

        Table& table = m_Tables.Open(*room);
        // Password and type are set before the join, so nobody sits at the table while it still
        // looks like an open one.
        table.Password = request.PassWord;
        table.RoomType = Private;
        // The price was taken before the join, so a join that fails has to give it back.
        if (!m_Tables.Join(player, table))
            Get<Inventory>().Add(player, Money::Diamonds, room->PrivatePrice);
    }

    // Only tells which type a table has; it seats nobody. An unknown id is answered with a refusal
    // code and no type.
    void FindTable(Account& player, const CL_GetTableType& request) {
        LC_CetTableType answer;
        if (const Table* table = m_Tables.Find(request.TableID))
            answer.bTableTypeID = table->Kind().Id;
        else
            answer.ResCode = ToUnderlying(JoinRefusal::UnknownTable);
        Send(player, answer);
    }

    Tables& m_Tables;
    std::map<u8, Listing> m_Listings;  // By table type.
};

SANDBOX_FEATURE(Lobby);

}  // namespace
}  // namespace sandbox
