/*
 * Supplies the wheel's rules from the configuration, the layout for the current game and the month
 * card. It also splits a result into position and animal, and logs the pair in words.
 */
#include "player_data/minigames/role_dial.h"

#include "base/log.h"
#include "config/fish_config.h"
#include "player/player_role.h"
#include "player_data/minigames/betting_game_impl.h"
#include "player_data/shop/role_month_card.h"

namespace {

const tagDialConfig& Wheel() {
    return FishConfig::Instance().m_MiNiGameConfig.dialConfig;
}

// Four byte values share a colour: 0 to 3 are red, 4 to 7 yellow, and all from 8 up green.
std::string_view ColourWord(u8 position) {
    switch (position >> 2) {
        case 0:
            return "红";
        case 1:
            return "黄";
        default:
            return "绿";
    }
}

std::string_view AnimalWord(u8 animal) {
    switch (animal) {
        case 0:
            return "熊猫";
        case 1:
            return "猴子";
        case 2:
            return "兔子";
        default:
            return "狮子";
    }
}

}  // namespace

std::string DialResultLine(const DialTableAreaData& layout, u16 result, std::span<const u8> animals) {
    const size_t position = result >> 8;
    const size_t animal = result & 0xFF;
    // Both halves are checked before they index anything. Result 0x0502 means position 5 and
    // animal entry 2; if these hold 4 and 1, the line is "猴子黄".
    if (position >= layout.TableAreaData.size() || animal >= animals.size())
        return {};
    return std::string(AnimalWord(animals[animal])) + std::string(ColourWord(layout.TableAreaData[position]));
}

const BankerGameConfig& DialRules::Config() {
    return Wheel();
}

u8 DialRules::Rate(const Layout& layout, size_t area) {
    // The index is not checked, so area must be below Areas.
    return layout.TableAreaDataRate[area];
}

bool DialRules::HasMonthCard() {
    return PlayerRole::Instance().RoleMonthCard().IsInMonthCard();
}

void DialRules::WriteResultLine(const Layout& layout, u16 result) {
    if (const std::string line = DialResultLine(layout, result, Wheel().DialAreaData); !line.empty())
        LogError("{}", line);
}

template class BettingGame<DialRules>;
