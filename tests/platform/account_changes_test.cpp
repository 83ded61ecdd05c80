// What the device keeps when the player asks the server for a new account name or second password.
#include "core/native_interface.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/role.h"
#include "platform/accounts/account_data.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "sandbox/sandbox.h"
#include "tests/rig/logon.h"

namespace {

// Loads a fresh AccountData, so it sees what is in the file and not what the singleton holds in
// memory. It returns a copy because the store ends with the function.
NormalAccountInfo OnlyStoredAccount() {
    AccountData store;
    store.LoadAccountData();
    EXPECT_EQ(store.GetNoralAccount().size(), 1u);
    return *store.AccountInfo();
}

// Hands the reply straight to RoleInfo and then saves, even after a refusal: a change made too
// early in memory would thus reach the file and be noticed.
template <class Reply>
void Answer(bool accepted) {
    Reply reply;
    reply.Result = accepted;
    PlayerRole::Instance().RoleInfo().HandleCmd(reply);
    AccountData::Instance().SaveAccountData();
}

}  // namespace

// The steps build on each other. The refused request must leave the file unchanged and not block
// the same request afterwards, and the last step gives secret123 as the old password because the
// step before it set that.
TEST(AccountChanges, ReachTheStoreOnlyOnceTheServerHasAgreed) {
    Game game;
    LogOnAsGuest(game);
    RoleInfo& role = PlayerRole::Instance().RoleInfo();
    NormalAccountInfo expected = OnlyStoredAccount();
    const auto expectPassword = [&](std::string_view password) {
        const auto [crc1, crc2, crc3] = NativeInterface::ComputeCrc(password);
        expected.SetDigests(crc1, crc2, crc3);
    };

    ASSERT_TRUE(role.ResetAccountInfo("captain_ann", "secret123"));
    Answer<LC_Cmd_AccountResetAccount>(false);
    EXPECT_EQ(OnlyStoredAccount(), expected);

    ASSERT_TRUE(role.ResetAccountInfo("captain_ann", "secret123"));
    Answer<LC_Cmd_AccountResetAccount>(true);
    expected.UID = "captain_ann";
    expectPassword("secret123");
    EXPECT_EQ(OnlyStoredAccount(), expected);

    ASSERT_TRUE(role.ChangeSecPassword("secret123", "secret456"));
    Answer<LC_Cmd_ChangeSecondPassword>(true);
    expectPassword("secret456");
    EXPECT_EQ(OnlyStoredAccount(), expected);
}
