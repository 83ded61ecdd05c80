/*
 * The tests write accounts to localdata.dat and read them back through a second AccountData, which
 * knows nothing but the file. Between the two they cut, alter or replace the file, or remove the
 * key that seals its secrets. m_Store keeps its accounts in memory all the while, so a test can
 * tell what survives in the file from what a running game still knows.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "base/byte_stream.h"
#include "base/random.h"
#include "core/runtime_info.h"
#include "platform/accounts/account_data.h"
#include "platform/host/file_key_store.h"
#include "tests/support/stepped_engine.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class AccountStore : public testing::Test, protected SteppedEngine {
protected:
    AccountStore() { RuntimeInfo::GlobalInit(); }

    // Accounts differ only in their name and the web text made from it, so a test can compare a
    // whole record with a freshly made one.
    static AccountData::Entry Account(const std::string& name) {
        return std::make_shared<NormalAccountInfo>(
            NormalAccountInfo{name, 1, 2, 3, 2, true, "Nick", "01", "social-token", "web-" + name, "hunter22"});
    }
    static Bytes File() { return RuntimeInfo::GetLocalFile("localdata.dat").value(); }
    // The file as a fault left it. Unlike the game's saves it need not reach the disk: waiting for that hundreds of
    // times takes minutes on a machine that is busy writing.
    static void SetFile(ByteView bytes) {
        std::ofstream(RuntimeInfo::GetLocalPath("localdata.dat"), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Stands for the next start of the game: whatever was not saved is missing here.
    static std::unique_ptr<AccountData> Reloaded() {
        auto store = std::make_unique<AccountData>();
        store->LoadAccountData();
        return store;
    }

    AccountData m_Store;
};

}  // namespace

TEST_F(AccountStore, KeepsAccountsWithTheirSecretsSealedAndForTheOwnerOnly) {
    m_Store.SaveAccountData();
    // Pins the file of a store without accounts byte for byte, so that a change to the layout
    // cannot go unnoticed.
    EXPECT_EQ(File(), (Bytes{0, 0, 0, 0, 0xA4, 0xEB, 0xA7, 0x2B, 5, 'E', 'm', 'p', 't', 'y', 2, 0}));

    m_Store.AddLogonAccount(Account("ann"));
    m_Store.AddLogonAccount(Account("bob"));
    // No explicit save comes before this, so AddLogonAccount must have written the file, with the
    // account added last as the current one.
    EXPECT_EQ(*Reloaded()->AccountInfo(), *Account("bob"));
    EXPECT_THAT(std::string(AsText(File())), AllOf(Not(HasSubstr("hunter22")), Not(HasSubstr("social-token"))));
    using std::filesystem::perms;
    for (const std::string& file : {RuntimeInfo::GetLocalPath("localdata.dat"), FileKeyStore::KeyFile().string()})
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write) << file;

    Bytes altered = File();
    // Changes one character of bob's sealed password. Choosing between A and B makes sure that the
    // byte really differs. Only that password is lost: bob still loads, and ann keeps hers.
    altered[altered.size() - 8] = altered[altered.size() - 8] == 'A' ? 'B' : 'A';
    SetFile(altered);
    EXPECT_EQ(Reloaded()->GetAccount("bob")->Password, "");
    EXPECT_EQ(Reloaded()->GetAccount("ann")->Password, "hunter22");

    // Without the key no password can be opened, but the account and its digests are still read.
    RemoveFile(FileKeyStore::KeyFile());
    EXPECT_EQ(Reloaded()->GetAccount("ann")->Password, "");
    EXPECT_EQ(Reloaded()->GetAccount("ann")->CRC3, 3u);
}

TEST_F(AccountStore, ReadsAnOldClearFileAndSealsItAtTheNextSave) {
    ByteWriter old;
    old.WriteBytes(Bytes{1, 0, 0, 0, 0xA4, 0xEB, 0xA7, 0x2B, 3, 'a', 'n', 'n', 1, 0});
    old.WriteBytes(Bytes{3, 'a', 'n', 'n', 1, 1, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    // The texts stand in the clear, in the order of the last five values in Account(), so the
    // loaded record must equal Account("ann").
    for (const char* text : {"Nick", "01", "social-token", "web-ann", "hunter22"})
        old.WritePrefixedText(text);
    SetFile(old.Written());

    m_Store.LoadAccountData();
    EXPECT_EQ(*m_Store.AccountInfo(), *Account("ann"));
    m_Store.SaveAccountData();
    EXPECT_THAT(std::string(AsText(File())), Not(HasSubstr("hunter22")));
    EXPECT_EQ(*Reloaded()->AccountInfo(), *Account("ann"));
}

TEST_F(AccountStore, ADamagedFileCostsNoAccountThatIsKnownOrWhole) {
    m_Store.AddLogonAccount(Account("ann"));
    // Any cut at or beyond this size leaves ann's record complete, so from there on she must be
    // found.
    const std::size_t endOfAnn = File().size();
    m_Store.AddLogonAccount(Account("bob"));
    const Bytes whole = File();

    Random dice;
    for (std::size_t size = 1; size < whole.size(); ++size) {
        SetFile(ByteView(whole).first(size));
        if (size >= endOfAnn) {
            EXPECT_EQ(*Reloaded()->GetAccount("ann"), *Account("ann")) << size;
        }
        // m_Store already knows bob, so loading a file that has lost him must not remove him from
        // memory.
        m_Store.LoadAccountData();
        EXPECT_EQ(*m_Store.GetAccount("bob"), *Account("bob")) << size;

        // The file keeps its length but ends in noise. What the noise decodes to is open; loading
        // must merely survive it and not make up more than the two accounts.
        Bytes noisy = whole;
        for (std::size_t i = size; i < noisy.size(); ++i)
            noisy[i] = static_cast<u8>(dice.Range(0, 256));
        SetFile(noisy);
        EXPECT_LE(Reloaded()->GetNoralAccount().size(), 2u);
    }
}

TEST_F(AccountStore, ClearingLeavesTheListAloneAndRenamingWorksEvenWhenItIsFull) {
    // Offers 21 accounts. The list holds 20, so player20 is turned away and player19 stays the
    // current one.
    for (int i = 0; i <= 20; ++i)
        m_Store.AddLogonAccount(Account("player" + std::to_string(i)));
    EXPECT_FALSE(m_Store.GetAccount("player20"));

    // Renaming changes the current account, player19, in place and so needs no free entry. After
    // the clear ann remains in the list but is no longer current, and the reloaded store starts
    // with player0.
    m_Store.RenameAccount("ann", 7, 8, 9);
    m_Store.ClearAccountInfo();
    m_Store.SaveAccountData();
    const auto store = Reloaded();
    EXPECT_FALSE(store->GetAccount("player19"));
    EXPECT_EQ(store->GetAccount("ann")->CRC1, 7u);
    EXPECT_EQ(store->AccountInfo()->UID, "player0");
}

TEST_F(AccountStore, ReadsAsMuchOfTheAutoLogonFileAsThereIs) {
    RuntimeInfo::SaveLocalFile("loginconfig.dat", Bytes{1, 0, 3, 0, 2});
    m_Store.ReadAutoLogin();
    // This file breaks off one byte into the two-byte LoginType. The first two bytes are taken,
    // the lone 9 is not, and the rest keeps its values from the first read: LoginType stays 3.
    RuntimeInfo::SaveLocalFile("loginconfig.dat", Bytes{0, 0, 9});
    m_Store.ReadAutoLogin();
    m_Store.SavaeAutoLogin();
    EXPECT_EQ(RuntimeInfo::GetLocalFile("loginconfig.dat"), (Bytes{0, 0, 3, 0, 2}));
    EXPECT_EQ(m_Store.AutoInfo.LoginType, 3);
}
