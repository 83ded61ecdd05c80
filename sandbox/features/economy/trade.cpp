// The fish-coin trade of the web service: gold sent to another game account, or changed into diamonds on an account of
// the operator's platform, and the notices of the hall. Only a player with a linked social account may trade.

#include <array>

#include "base/crc.h"
#include "base/format.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/social_accounts.h"
#include "sandbox/features/web_logon.h"

namespace sandbox {
namespace {

// What always stays on the account, so that a player who trades everything can still play a table.
constexpr i64 KeptGold = 1000;
// The web service's refusal of an account without a linked social account.
constexpr const char* NotBoundCode = "9707";
// The two values of the client's `type` parameter that SendRecords accepts. The "01" in a record's
// status is a separate value that happens to look the same.
constexpr const char* Transfers = "01";
constexpr const char* Exchanges = "02";
// Counted for each list by itself: Keep drops the oldest entry once a list grows past this.
constexpr std::size_t MostRecords = 100;
constexpr std::string_view HeadFolder = "/platform/heads/";

// Both bounds are inclusive, and `radio` is the gold that one diamond costs: 9999 gold at 100 buys
// 99 diamonds, 10000 at 80 buys 125. Each band starts right after the one before it ends, so no
// amount falls between two.
struct Band {
    i32 goldmin, goldmax, radio;
};
// More gold at once buys diamonds more cheaply.
constexpr std::array<Band, 3> Bands{{{1, 9999, 100}, {10000, 999999, 80}, {1000000, 2147483647, 60}}};

// The members of the operator's platform that the sandbox knows; the TARVO ID is their name.
struct PlatformMember {
    std::string_view id, nickname;
    u32 colour;  // Of the head picture that the sandbox draws.
};
// The id is also the name of the member's head picture: ConfirmExchange builds the address from it
// and ServeHead looks it up again.
constexpr std::array<PlatformMember, 3> Members{{
    {"reefdiver", "Reef Diver", 0x2f9be0},
    {"coralqueen", "Coral Queen", 0xe0507a},
    {"deepblue", "Deep Blue", 0x3ac48a},
}};

// The match is exact, case included. The result points into the constant table, so it stays valid;
// an unknown id gives null, which callers must check.
const PlatformMember* FindMember(std::string_view id) {
    for (const PlatformMember& member : Members) {
        if (member.id == id)
            return &member;
    }
    return nullptr;
}

// Transfers and exchanges share this form. In a transfer `diamond` stays empty and `ato` is a game
// ID; in an exchange `ato` is the platform member's id. Both are filled by position, so a change
// in the order of these members must be followed in Transfer and Exchange.
struct TradeRecord {
    std::string gold, diamond, time, afrom, ato, status, statusvalue;
    SAVED_FIELDS(gold, diamond, time, afrom, ato, status, statusvalue)
};

// Saved with each account. A transfer is kept as a separate copy by both sides, so trimming one
// player's list leaves the other's alone.
struct TradeHistory {
    static constexpr const char* Key = "fishCoinTrade";
    std::vector<TradeRecord> transfers;  // Newest first, both those sent and those received.
    std::vector<TradeRecord> exchanges;
    SAVED_FIELDS(transfers, exchanges)
};

// Inserting at the front keeps the newest first, so the resize cuts off the oldest: the 101st
// record pushes out the first one made.
void Keep(std::vector<TradeRecord>& records, TradeRecord record) {
    records.insert(records.begin(), std::move(record));
    if (records.size() > MostRecords)
        records.resize(MostRecords);
}

// Appends `value` with its most significant byte first, as PNG wants.
void PutBigEndian(std::string& out, u32 value) {
    // The shift binds tighter than the mask, so each turn takes one byte, the top one first: 64
    // becomes 00 00 00 40.
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift & 0xFF);
}

// A PNG chunk is length, type, data and checksum. The length counts the data alone, while the
// checksum covers the type as well, hence the joined string. An empty IEND thus has length 0 but
// still a checksum over its four letters.
void PutChunk(std::string& png, std::string_view type, const std::string& data) {
    PutBigEndian(png, static_cast<u32>(data.size()));
    const std::string typed = std::string(type) + data;
    png += typed;
    PutBigEndian(png, Crc::Crc32(AsBytes(typed)));
}

// A small picture of a smiling face in the member's colour, as a PNG whose one deflate block is stored, not packed.
std::string DrawHead(u32 colour) {
    // The rows must fit into a single stored block, whose length field has 16 bits. A side of 64
    // gives 64 * (1 + 64 * 3) = 12352 bytes; 147 is the largest side that stays within 65535, and
    // a larger one would need several blocks.
    constexpr int Side = 64;
    std::string rows;
    for (int y = 0; y < Side; ++y) {
        rows += '\0';  // No filter.
        for (int x = 0; x < Side; ++x) {
            // Moves the origin to the middle and turns y upwards, so that a positive dy is the
            // upper half of the face: the top left pixel is (-32, 32).
            const int dx = x - Side / 2, dy = Side / 2 - y;
            // Kept squared, so that the circles below compare whole numbers without a square root.
            const int distance = dx * dx + dy * dy;
            // Two discs with a radius of about 4.5, centred 11 to the left and right of the middle
            // and 9 above it.
            const bool eye =
                (dx + 11) * (dx + 11) + (dy - 9) * (dy - 9) < 20 || (dx - 11) * (dx - 11) + (dy - 9) * (dy - 9) < 20;
            // The lower part of a ring between the radii 13 and 17, cut off above dy -5.
            const bool smile = dy < -4 && distance > 13 * 13 && distance < 17 * 17;
            // Painted from the back to the front: dark background, a disc in the member's colour,
            // then the face over it, which leaves the colour as a rim between the radii 24 and 31.
            // Eyes and smile lie wholly within the face, so testing them there is enough.
            u32 pixel = distance < 31 * 31 ? colour : 0x0a2547;
            if (distance < 24 * 24)
                pixel = eye || smile ? 0x10203a : 0xffd9a8;
            // Red, green, blue, the order in which an RGB PNG stores a pixel.
            for (const int shift : {16, 8, 0})
                rows += static_cast<char>(pixel >> shift & 0xFF);
        }
    }
    std::string stream{'\x78', '\x01', '\x01'};  // A zlib header, then the last and only block, stored.
    const u16 length = static_cast<u16>(rows.size());
    // A stored block carries its length and then the complement of it, both with the low byte
    // first, unlike PNG's own numbers. 12352 is 0x3040, so the bytes are 40 30 BF CF.
    for (const u16 half : {length, static_cast<u16>(~length)}) {
        stream += static_cast<char>(half & 0xFF);
        stream += static_cast<char>(half >> 8);
    }
    stream += rows;
    // The checksum runs over the unpacked rows only, not over the zlib or block headers.
    u32 a = 1, b = 0;  // Adler-32.
    for (const char c : rows) {
        // Without the cast, a byte of 0x80 or more would count as negative where char is signed.
        a = (a + static_cast<u8>(c)) % 65521;
        b = (b + a) % 65521;
    }
    // The zlib trailer has its high byte first again, so the PNG helper serves here too.
    PutBigEndian(stream, b << 16 | a);

    std::string header;
    PutBigEndian(header, Side);
    PutBigEndian(header, Side);
    // Built from a list of characters because a string made from a literal would end at the first
    // zero byte.
    header += std::string{'\x08', '\x02', '\0', '\0', '\0'};  // 8 bits, RGB, deflate, no filter, no interlace.
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", stream);
    PutChunk(png, "IEND", "");
    return png;
}

// Serves the trade step by step: the balance and the rates, a confirmation that names the other
// side, and then the trade itself. The confirmations change nothing and reserve nothing, so
// Transfer and Exchange look up and check everything again. The class holds no state of its own;
// gold and history live on the accounts.
class FishCoinTrade final : public Feature {
public:
    explicit FishCoinTrade(Sandbox& sandbox) : Feature(sandbox) {
        // The balance does not depend on the kind of trade, so both codes share one handler.
        OnWeb("V1_E_002A", &FishCoinTrade::SendBalance);
        OnWeb("V1_E_001A", &FishCoinTrade::SendBalance);
        OnWeb("V1_A_001B", &FishCoinTrade::SendBands);
        OnWeb("V1_E_002B", &FishCoinTrade::ConfirmTransfer);
        OnWeb("V1_E_001B", &FishCoinTrade::ConfirmExchange);
        OnWeb("V1_E_002C", &FishCoinTrade::Transfer);
        OnWeb("V1_E_001C", &FishCoinTrade::Exchange);
        OnWeb("V1_E_001F", &FishCoinTrade::SendRecords);
        OnWeb("V1_E_001E", &FishCoinTrade::SendRules);
        OnGet(Format("{0}*", HeadFolder), &FishCoinTrade::ServeHead);
    }

    // Gold that may leave the account: 2500 gives 1500, and 600 gives 0 rather than a negative
    // number. SendBalance shows this same figure that Transfer and Exchange enforce.
    static i64 Spendable(const Account& account) {
        return std::max<i64>(0, Inventory::Balance(account, Money::Gold) - KeptGold);
    }

private:
    WebReply SendBalance(Account& account, const Json&) {
        const i64 gold = Inventory::Balance(account, Money::Gold);
        return Json::Object({{"fina", Json::Object({{"current", std::to_string(gold)},
                                                    {"canexchange", std::to_string(Spendable(account))}})},
                             {"main", Get<WebLogon>().Profile(account)}});
    }

    WebReply SendBands(Account&, const Json&) {
        Json bands = Json::Array();
        for (const Band& band : Bands)
            bands.Append(Json::Object({{"goldmin", band.goldmin}, {"goldmax", band.goldmax}, {"radio", band.radio}}));
        return Json::Object({{"radioconfig", bands}});
    }

    // Shows whom the gold would go to. Neither the amount nor the linked account is looked at yet;
    // Transfer does both.
    WebReply ConfirmTransfer(Account& account, const Json& parameters) {
        Account* receiver = Receiver(account, parameters["userid2"].Text());
        if (!receiver)
            return WebReply::Refused("There is no player with this game ID.");
        const Json your =
            Json::Object({{"headid", receiver->role.dwFaceID}, {"nickname", ToJson(receiver->role.NickName)}});
        const std::string tip =
            Format("The fish coins arrive at once. At least {0} coins stay on your account.", KeptGold);
        return Json::Object({{"fina", Json::Object({{"tip", tip}})}, {"your", your}});
    }

    // The picture's address leads back to this class: ServeHead strips the folder and ".png" to
    // find the member again.
    WebReply ConfirmExchange(Account&, const Json& parameters) {
        const PlatformMember* member = FindMember(parameters["tarvousername"].Text());
        if (!member)
            return WebReply::Refused("There is no TARVO account with this ID.");
        const Json tarvo = Json::Object(
            {{"nickname", member->nickname},
             {"profile_path", Format("{0}{1}{2}.png", m_Sandbox.Setup().HttpBase(), HeadFolder, member->id)}});
        const Json fina = Json::Object({{"tip", "The diamonds reach the TARVO account within a minute."}});
        return Json::Object({{"fina", fina}, {"tarvo", tarvo}});
    }

    // Every refusal comes before the first change of a balance, so a refused transfer leaves both
    // accounts as they were. The receiver gets exactly what the sender loses.
    WebReply Transfer(Account& account, const Json& parameters) {
        if (!SocialAccounts::IsBound(account))
            return WebReply::Refused("Please link an account first.", NotBoundCode);
        Account* receiver = Receiver(account, parameters["userid2"].Text());
        const std::optional<i64> amount = parameters["amount"].TryNumber<i64>();
        if (!receiver)
            return WebReply::Refused("There is no player with this game ID.");
        // The sign matters as much as the limit: a negative amount would pull gold from the
        // receiver to the sender. A missing or unreadable amount is refused the same way.
        if (!amount || *amount <= 0 || *amount > Spendable(account))
            return WebReply::Refused("There are not enough gold coins");
        Get<Inventory>().Add(account, Money::Gold, -*amount);
        Get<Inventory>().Add(*receiver, Money::Gold, *amount);
        // One record serves both histories; the reader tells sent from received by `afrom` and
        // `ato`.
        const TradeRecord record{std::to_string(*amount),
                                 "",
                                 Now(),
                                 std::to_string(account.role.GameID),
                                 std::to_string(receiver->role.GameID),
                                 "01",
                                 "Done"};
        Keep(account.State<TradeHistory>().transfers, record);
        Keep(receiver->State<TradeHistory>().transfers, record);
        return Json::Object();
    }

    // Like Transfer, it checks everything before it takes gold or writes a record.
    WebReply Exchange(Account& account, const Json& parameters) {
        if (!SocialAccounts::IsBound(account))
            return WebReply::Refused("Please link an account first.", NotBoundCode);
        const std::string memberId = parameters["tarvousername"].Text();
        const std::optional<i64> gold = parameters["gold"].TryNumber<i64>();
        if (!FindMember(memberId))
            return WebReply::Refused("There is no TARVO account with this ID.");
        if (!gold || *gold <= 0 || *gold > Spendable(account))
            return WebReply::Refused("There are not enough gold coins");
        // The service prices the exchange itself: what the client says it costs is only checked against that.
        const i64 diamonds = *gold / RatioFor(*gold);
        // Compared as text, so the client must have computed the same whole number: for 10000 gold
        // only "125" passes. The division rounds down, so 10079 gold gives 125 as well.
        if (parameters["diamond"].Text() != std::to_string(diamonds))
            return WebReply::Refused("The exchange rate has changed, please try again.");
        // Under 100 gold the division gives 0. A client that also says "0" passes the comparison
        // above and is stopped here, before it pays for nothing.
        if (diamonds < 1)
            return WebReply::Refused("This is not enough gold for one diamond.");
        // The whole amount asked for is taken, including what the division rounded off.
        Get<Inventory>().Add(account, Money::Gold, -*gold);
        Keep(account.State<TradeHistory>().exchanges, {std::to_string(*gold), std::to_string(diamonds), Now(),
                                                       std::to_string(account.role.GameID), memberId, "01", "Done"});
        return Json::Object();
    }

    WebReply SendRecords(Account& account, const Json& parameters) {
        const TradeHistory& history = account.State<TradeHistory>();
        const std::string type = parameters["type"].Text();
        // Refusing everything else here lets the choice below treat any type but Transfers as
        // Exchanges.
        if (type != Transfers && type != Exchanges)
            return WebReply::Refused("There are no such records.");
        Json detail = Json::Array();
        // Both sides of the choice are existing lists, so the loop walks the stored records
        // without copying them. They go out as kept, newest first.
        for (const TradeRecord& record : type == Transfers ? history.transfers : history.exchanges)
            detail.Append(ToJson(record));
        return Json::Object({{"detail", detail}});
    }

    // The kept gold is filled in from the constant, but the rates in the exchange text are written
    // out by hand: a change to Bands must be repeated there.
    WebReply SendRules(Account&, const Json&) {
        return Json::Object({
            {"transtitle", "Transfer rules"},
            {"trans", Format("1. Fish coins can be sent to any game ID; type the ID twice to be sure.\n"
                             "2. At least {0} fish coins always stay on your account.\n"
                             "3. Only an account linked to Google, Facebook or Apple can send fish coins.\n"
                             "4. A transfer cannot be taken back.",
                             KeptGold)},
            {"exchangetitle", "Exchange rules"},
            {"exchange",
             "1. Fish coins become diamonds on your TARVO account.\n"
             "2. Up to 9,999 coins, 100 coins buy a diamond; from 10,000 on, 80; from 1,000,000 on, 60.\n"
             "3. Only an account linked to Google, Facebook or Apple can exchange."},
        });
    }

    // The name may come with or without ".png"; anything that is no member's id gets a not-found
    // reply. The picture is drawn anew for each request.
    HttpReply ServeHead(const HttpRequest& request) {
        // A start beyond the end would make substr throw, so a path shorter than the folder yields
        // an empty name instead.
        std::string name = request.path.substr(std::min(request.path.size(), HeadFolder.size()));
        if (name.ends_with(".png"))
            name.resize(name.size() - 4);
        const PlatformMember* member = FindMember(name);
        if (!member)
            return HttpReply::NotFound();
        return {200, DrawHead(member->colour), "image/png"};
    }

    // Expects a positive amount. Amounts above the last band's `goldmax`, the largest i32, match
    // no band and take the last rate: 3000000000 still costs 60 a diamond.
    static i32 RatioFor(i64 gold) {
        for (const Band& band : Bands) {
            if (band.goldmin <= gold && gold <= band.goldmax)
                return band.radio;
        }
        return Bands.back().radio;
    }

    // Null stands for text that is no number, an unknown game ID and the sender's own ID alike, so
    // callers refuse all three with one message and nobody can send gold to themselves.
    Account* Receiver(const Account& sender, std::string_view gameId) {
        const std::optional<u32> id = Parse<u32>(gameId);
        Account* receiver = id ? m_Sandbox.Accounts().FindByGameId(*id) : nullptr;
        return receiver && receiver != &sender ? receiver : nullptr;
    }

    std::string Now() const { return m_Sandbox.Time().LocalNow().ToString(); }
};

SANDBOX_FEATURE(FishCoinTrade);

// The operator's announcements, each of them current for a while around the sandbox's start.
class Notices final : public Feature {
public:
    explicit Notices(Sandbox& sandbox) : Feature(sandbox) { OnWeb("V1_E_003", &Notices::Send); }

private:
    struct Notice {
        const char* type;
        const char* title;
        const char* content;
        i32 fromDays, toDays;  // From the day the sandbox started.
    };

    // Filters by type alone: notices that are over or yet to begin are sent too, with their dates.
    // A type that no notice has gives an empty list, not a refusal.
    WebReply Send(Account&, const Json& parameters) {
        static constexpr std::array<Notice, 6> All{{
            {"01", "Welcome to Morvane",
             "Welcome, captain! Pick a room in the hall, aim at the fish and tap to fire. Bigger bets catch bigger "
             "fish, and the golden ones pay the most.",
             -1, 30},
            {"01", "Server maintenance",
             "The servers rest on Tuesday from 02:00 to 04:00. Tables that are open then close and return their "
             "bets.",
             -1, 7},
            {"01", "Last season's cup", "The cup of the last season is over. Thank you for playing!", -30, -2},
            {"02", "Double gold weekend",
             "This weekend every gold package gives twice the bonus gold. The offer ends on Sunday at midnight.", -1,
             3},
            {"02", "Treasure hunt",
             "Catch the treasure chest fish to find keys. Ten keys open the great chest in the activity window.", -1,
             14},
            {"02", "Coming soon: the coral cup", "The coral cup starts next month. Keep your cannons ready.", 20, 40},
        }};
        // Read once before the loop, so that all the dates in one reply count from the same
        // moment.
        const DateTime today = m_Sandbox.Time().LocalNow();
        Json detail = Json::Array();
        for (const Notice& notice : All) {
            if (parameters["type"].Text() != notice.type)
                continue;
            detail.Append(Json::Object({
                {"title", notice.title},
                {"content", notice.content},
                {"srcnickname", "Morvane team"},
                {"starttime", (today + TimeSpan::FromDays(notice.fromDays)).ToString()},
                {"endtime", (today + TimeSpan::FromDays(notice.toDays)).ToString()},
            }));
        }
        return Json::Object({{"detail", detail}});
    }
};

SANDBOX_FEATURE(Notices);

}  // namespace
}  // namespace sandbox
