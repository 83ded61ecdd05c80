/*
 * Fills the two commands that introduce a seat's player: a long one with most of what a profile
 * shows, and a short one with the seat, cannon, bet and balance. Both read the account's role at
 * the moment of the call and change nothing, so a command that is kept goes stale.
 */
#include "sandbox/table/seat.h"

#include "base/numbers.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/table.h"

namespace sandbox {

// The highest bet comes from the caller, because a seat has no link to its table or the rules.
LC_Cmd_OtherUserInfo Seat::UserInfoCommand(u8 highestRate) const {
    const tagRoleInfo& role = Player.role;
    LC_Cmd_OtherUserInfo command;
    // The address is filled in only if the role's flag allows it; otherwise a default one takes
    // its place. The cannon goes out as its bare type here, whereas JoinCommand packs the whole
    // launcher byte.
    command.UserInfo = {.SeatID = Number(),
                        .dwUserID = role.dwUserID,
                        .NickName = role.NickName,
                        .wLevel = role.wLevel,
                        .dwFaceID = role.dwFaceID,
                        .bGender = role.bGender,
                        .dwGlobeNum = role.dwGlobeNum,
                        .dwDiamondNum = role.dwCurrencyNum,
                        .CharmArray = role.CharmArray,
                        .dwAchievementPoint = role.dwAchievementPoint,
                        .TitleID = role.TitleID,
                        .IPAddress = role.IsShowIPAddress ? role.IPAddress : IpAddressText(),
                        .VipLevel = role.VipLevel,
                        .IsInMonthCard = role.MonthCardID != 0,
                        .GameID = role.GameID,
                        .dwMedalNum = role.dwMedalNum,
                        .byUsingLauncher = Cannon.Type,
                        .MaxRateIndex = highestRate,
                        .FishCoin = role.FishCoin,
                        .BulletCount = role.BigMatchBulletCount,
                        .Integral = role.BigMatchToDayIntegral,
                        .Crystal = role.Crystal};
    return command;
}

// The balance is passed in, since a seat does not know which money its table plays for. It travels
// as GoldNum whatever the money is.
NetCmdPlayerJoin Seat::JoinCommand(i64 balance, bool justArrived) const {
    const tagRoleInfo& role = Player.role;
    NetCmdPlayerJoin command;
    command.Seat = Number();
    command.LauncherType = Cannon.Pack();
    command.rateIndex = RateIndex;
    command.bEnter = justArrived;
    // These fields are narrower than the account's, so values are capped and do not wrap: level
    // 300 is sent as 255, and a balance of 3000000000 as 2147483647.
    command.PlayerInfo = {.ID = role.dwUserID,
                          .Lvl = Saturate<u8>(role.wLevel),
                          .ImgCrc = role.dwFaceID,
                          .Sex = role.bGender,
                          .GoldNum = Saturate<i32>(balance)};
    command.PlayerInfo.Name.assign(role.NickName);
    return command;
}

}  // namespace sandbox
