#include "platform/accounts/account_data.h"

#include "base/byte_stream.h"
#include "base/containers.h"
#include "base/digest.h"
#include "core/runtime_info.h"
#include "platform/host/host.h"

namespace {

constexpr u32 FileMarker = 0x2BA7EBA4;
constexpr u32 UnsavedMarker = 0x2BA7EBA3;
constexpr u8 ClearVersion = 1;  // From before the credentials were protected.
constexpr u8 ProtectedVersion = 2;
constexpr u8 RetiredType = 1;

std::string_view OrEmptyWord(std::string_view name) {
    return name.empty() ? "Empty" : name;
}

// A secret that cannot be protected is left out, never written in the clear.
std::string Protect(const std::string& secret) {
    const auto sealed = secret.empty() ? std::nullopt : Host::Current().Keys().Seal(AsBytes(secret));
    return sealed ? Base64Encode(*sealed) : "";
}

std::string Unprotect(const std::string& text) {
    const auto sealed = text.empty() ? std::nullopt : Base64Decode(text);
    const auto secret = sealed ? Host::Current().Keys().Open(*sealed) : std::nullopt;
    return secret ? std::string(AsText(*secret)) : "";
}

void WriteEntry(ByteWriter& file, const NormalAccountInfo& account) {
    file.WritePrefixedText(OrEmptyWord(account.UID));
    file.Write(account.Ttype);
    file.Write(account.IsPassword);
    for (const u32 digest : {account.CRC1, account.CRC2, account.CRC3})
        file.Write(account.IsPassword ? digest : 0);
    file.WritePrefixedText(OrEmptyWord(account.mName));
    file.WritePrefixedText(account.LoginType);
    file.WritePrefixedText(Protect(account.ThirdKey));
    file.WritePrefixedText(account.UserName);
    file.WritePrefixedText(Protect(account.Password));
}

// Null when the file ends before the digests do. The texts after them may be missing, and are then empty.
AccountData::Entry ReadEntry(ByteReader& file, u8 version) {
    auto account = std::make_shared<NormalAccountInfo>();
    account->UID = file.ReadPrefixedText();
    account->Ttype = file.Read<u8>();
    account->IsPassword = file.Read<bool>();
    for (u32* digest : {&account->CRC1, &account->CRC2, &account->CRC3})
        *digest = file.Read<u32>();
    if (!file.Ok())
        return nullptr;
    for (std::string* text :
         {&account->mName, &account->LoginType, &account->ThirdKey, &account->UserName, &account->Password})
        *text = file.ReadPrefixedText();

    if (version != ClearVersion) {
        account->ThirdKey = Unprotect(account->ThirdKey);
        account->Password = Unprotect(account->Password);
    }
    if (account->Ttype == RetiredType)
        account->Ttype = NormalAccountInfo::NormalType;
    return account;
}

template <class T>
void ReadIfThere(ByteReader& file, T& field) {
    if (const T value = file.Read<T>(); file.Ok())
        field = value;
}

}  // namespace

void AccountData::Init() {
    KEY = UnsavedMarker;
    VER = ClearVersion;
    TAG = 0;
    ClearAccountInfo();
}

AccountData::Entry AccountData::GetAccount(const std::string& name) const {
    const Entry* entry = Find(mListAccount, name);
    return entry ? *entry : nullptr;
}

void AccountData::SetAccountInfo(Entry account) {
    if (account)
        mAccountInfo = std::move(account);
    else
        ClearAccountInfo();
}

void AccountData::ClearAccountInfo() {
    mAccountInfo = std::make_shared<NormalAccountInfo>();
    mAccountInfo->Clear();
}

void AccountData::AddLogonAccount(Entry account) {
    if (!account || account->UID.empty() || mListAccount.size() >= MaxAccounts)
        return;
    mListAccount.insert_or_assign(account->UID, account);
    mAccountInfo = std::move(account);
    SaveAccountData();
}

void AccountData::RenameAccount(const std::string& name, u32 crc1, u32 crc2, u32 crc3) {
    mListAccount.erase(mAccountInfo->UID);
    mAccountInfo->UID = name;
    mAccountInfo->SetDigests(crc1, crc2, crc3);
    mAccountInfo->Ttype = NormalAccountInfo::NormalType;
    mAccountInfo->IsPassword = true;
    AddLogonAccount(mAccountInfo);
}

void AccountData::ChangeToPassword(u32 crc1, u32 crc2, u32 crc3) {
    if (const Entry stored = GetAccount(mAccountInfo->UID))
        stored->SetDigests(crc1, crc2, crc3);
}

void AccountData::SaveAccountData() {
    KEY = FileMarker;
    VER = ProtectedVersion;
    ByteWriter file;
    file.Write(static_cast<i32>(mListAccount.size()));
    file.Write(KEY);
    file.WritePrefixedText(OrEmptyWord(mAccountInfo->UID));
    file.Write(VER);
    file.Write(TAG);
    std::size_t written = 0;
    for (const auto& [name, account] : mListAccount) {
        if (written++ < MaxAccounts)
            WriteEntry(file, *account);
    }
    RuntimeInfo::SaveLocalFile(RuntimeInfo::GetAccountFileName(), file.Written(), FileAccess::OwnerOnly);
}

void AccountData::LoadAccountData() {
    const Bytes bytes = RuntimeInfo::GetLocalFile(RuntimeInfo::GetAccountFileName()).value_or(Bytes());
    ByteReader file(bytes);
    const i32 count = file.Read<i32>();
    const u32 marker = file.Read<u32>();
    const std::string current = file.ReadPrefixedText();
    const u8 version = file.Read<u8>();
    const u8 tag = file.Read<u8>();
    if (!file.Ok() || marker != FileMarker || count < 0)
        return;
    KEY = marker;
    VER = version;
    TAG = tag;

    for (i32 i = 0; i < std::min(count, i32{MaxAccounts}); ++i) {
        const Entry account = ReadEntry(file, VER);
        if (!account)
            return;
        // What is left of a cut entry must not replace the whole one in memory.
        if (!account->UID.empty() && (file.Ok() || !mListAccount.contains(account->UID)))
            mListAccount.insert_or_assign(account->UID, account);
        if (i == 0)
            mAccountInfo = account;
    }
    if (const Entry named = GetAccount(current))
        mAccountInfo = named;
}

void AccountData::ReadAutoLogin() {
    const Bytes bytes = RuntimeInfo::GetLocalFile(RuntimeInfo::GetLoginConfig()).value_or(Bytes());
    ByteReader file(bytes);
    ReadIfThere(file, AutoInfo.IsAuto);
    ReadIfThere(file, AutoInfo.IsCancellation);
    ReadIfThere(file, AutoInfo.LoginType);
    ReadIfThere(file, AutoInfo.SelectRoomIndex);
}

void AccountData::SavaeAutoLogin() const {
    ByteWriter file;
    file.Write(AutoInfo.IsAuto);
    file.Write(AutoInfo.IsCancellation);
    file.Write(AutoInfo.LoginType);
    file.Write(AutoInfo.SelectRoomIndex);
    RuntimeInfo::SaveLocalFile(RuntimeInfo::GetLoginConfig(), file.Written());
}

void AccountData::ForgetAutoLogon() {
    AutoInfo = {};
    SavaeAutoLogin();
}
