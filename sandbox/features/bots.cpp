/*
 * Creates at the start those bots of the roster that have no account yet, and fills in their roles
 * from it. The number of bots that exist serves as the index of the first one to create, so the
 * order of the roster matters. Bots created earlier are not touched again.
 */
#include "sandbox/features/bots.h"

namespace sandbox {
namespace {

struct Character {
    const char* nickName;
    bool isMale;
    u16 level;
    u8 vipLevel;
    i64 gold;
    // Chat also sends this as the bot's answer to a private message.
    const char* signature;
};

// Add new characters at the end: one put in the middle shifts the later ones, and OnStart would
// then create the last of them a second time.
constexpr Character Roster[] = {
    {"Marina", false, 24, 3, 1'860'000, "The big ones come at dawn."},
    {"Old Salt", true, 41, 5, 7'420'000, "Forty years before the mast."},
    {"Coralie", false, 12, 1, 236'000, "Here for the pretty fish."},
    {"Finn", true, 7, 0, 58'500, "Still learning to aim."},
    {"Pearl", false, 33, 4, 3'905'000, "Patience pays."},
    {"Barnaby", true, 18, 2, 640'200, "One more round!"},
    {"Nerissa", false, 29, 2, 1'275'000, "Leave the sharks to me."},
    {"Skipper", true, 36, 3, 2'710'000, "Fair winds."},
    {"Kelpie", false, 5, 0, 31'800, "New in these waters."},
    {"Ahoy Joe", true, 15, 1, 412'700, "Never misses. Mostly."},
    {"Luna", false, 21, 0, 808'000, "Fishing by moonlight."},
    {"Triton", true, 48, 6, 12'600'000, "The sea provides."},
    {"Shelly", false, 9, 0, 97'300, "Collecting every shell."},
    {"Captain", true, 27, 2, 1'530'000, "All hands on deck."},
    {"Misty", false, 16, 1, 355'000, "Gone fishing."},
    {"Gulliver", true, 11, 0, 149'900, "Just passing through."},
};

constexpr u32 BuiltInFaces = 4;

}  // namespace

SANDBOX_FEATURE(Bots);

void Bots::OnStart() {
    // With 16 entries and 14 bots present, only entries 14 and 15 are created; with all 16 present
    // the loop does nothing.
    for (std::size_t index = All().size(); index < std::size(Roster); ++index) {
        const Character& character = Roster[index];
        tagRoleInfo& role = m_Sandbox.CreateBot(character.nickName).role;
        role.bGender = !character.isMale;        // Set for a woman, as clients read it.
        role.WeekGlobeNum = character.gold / 8;  // What they won this week, for the friends' ranking.
        role.wLevel = character.level;
        role.VipLevel = character.vipLevel;
        role.dwGlobeNum = character.gold;
        role.Signature = character.signature;
        // Faces repeat in roster order: entry 5 gets face 1.
        role.dwFaceID = index % BuiltInFaces;
        role.RateValue.Value.fill(0xFF);  // A bot may sit in any room.
    }
}

}  // namespace sandbox
