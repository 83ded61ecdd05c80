/*
 * Reads what a web logon reply says about the player. ApplyLogonReply overwrites the login key,
 * the id and the profile, while GameAccountOf picks the game account out of the reply's data
 * without touching any WebAccount. Profile numbers go through ReadNumber, and the first that fails
 * ends the reading.
 */
#include "platform/web/web_account.h"

namespace {

// False for a member that is there but is no such number. One that is absent, or neither text nor number, is skipped.
template <class T>
bool ReadNumber(const Json& member, T& field) {
    const auto number = member.TryNumber<T>();
    // Without a number the field keeps what it had. The text "12x" leaves an id at 0 and makes the
    // result false.
    field = number.value_or(field);
    return number || !member.TryText();
}

bool ReadProfile(const Json& main, CurrentLoginAccountPersonalInfo& profile) {
    // The checks stop at the first failure, so later fields keep their defaults: a bad chargenum
    // leaves the nickname empty.
    if (!ReadNumber(main["needcharge"], profile.needcharge) || !ReadNumber(main["chargenum"], profile.chargenum))
        return false;
    profile.nickname = main["nickname"].Text();
    if (!ReadNumber(main["id"], profile.id) || !ReadNumber(main["viplevel"], profile.viplevel) ||
        !ReadNumber(main["headid"], profile.headid))
        return false;
    profile.signtext = main["signtext"].Text();
    return ReadNumber(main["xb"], profile.xb);
}

}  // namespace

bool WebAccount::ApplyLogonReply(const Json& data) {
    const Json main = data["main"];
    // Stored before the profile is checked, so the key and the id are new even when the result is
    // false.
    currentAccountLoginkey = data["login"]["loginkey"].Text();
    currentAccountId = main["id"].Text();
    // Reset first, so that a number missing from this reply does not keep the previous player's
    // value.
    currentLoginAccountPersonalInfoModel = {};
    if (!ReadProfile(main, currentLoginAccountPersonalInfoModel))
        return false;
    isBindThirdPartyAccound = HasSocialAccount(main);
    return true;
}

std::optional<AccountInfo> WebAccount::GameAccountOf(const Json& data) {
    const Json fish = data["fish"];
    const std::string name = fish["AccountName"].Text();
    const auto crc1 = fish["PasswordCrc1"].TryNumber<u32>();
    const auto crc2 = fish["PasswordCrc2"].TryNumber<u32>();
    const auto crc3 = fish["PasswordCrc3"].TryNumber<u32>();
    // The optionals are tested, not their values, so a digest of 0 is accepted.
    if (name.empty() || !crc1 || !crc2 || !crc3)
        return std::nullopt;
    return AccountInfo{.UID = name,
                       .Ttype = NormalAccountInfo::NormalType,
                       .IsPassword = true,
                       .isThirdLogin = true,
                       .passwordcrc1 = *crc1,
                       .passwordcrc2 = *crc2,
                       .passwordcrc3 = *crc3};
}

bool WebAccount::HasSocialAccount(const Json& main) {
    return !main["google"].Text().empty() || !main["facebook"].Text().empty() || !main["apple"].Text().empty();
}
