// The player's real-world details, without which no real prize can be delivered, and the record of past exchanges.
#pragma once

#include <span>

#include "base/hook.h"
#include "net/protocol/commands/entity.h"
#include "player/managers/lazy_list.h"

class RoleEntity {
public:
    using Records = std::vector<tagRoleExchangeInfo>;

    // Each is given the records of a page that were not known before.
    static inline Hook<void(std::span<const tagRoleExchangeInfo> added)> EntityRecordsReceived;
    static inline Hook<void(std::span<const tagRoleExchangeInfo> added)> ItemRecordsReceived;
    static inline Hook<void(const tagCardInfo& card)> CardReceived;

    // Real goods, and items paid for with medals. Their window empties them when it goes.
    Records ExchangeEntityList;
    Records ExchangeItemList;

    // Null until the details have arrived; the first call asks for them.
    tagRoleAddressInfo* GetRoleEntityInfo() { return RoleEntityInfo.Get(); }
    // Whether the details are enough to deliver goods, or phone credit.
    bool CheckEntityInfoIsCanUser() const;
    bool CheckIsCanPhonePay() const;

    // A request gives false when it was refused and nothing was sent.
    bool ChangeRoleEntityEntityItemUseAddress(const std::string& Adder) {
        return SendChangeRoleEntityItemUseAddress(Adder);
    }
    bool ChangeRoleEntityEntityItemUseName(const std::string& Name) { return SendChangeRoleEntityItemUseName(Name); }
    bool ChangeRoleEntityEntityItemUsePhone(u64 Phone) { return SendChangeRoleEntityItemUsePhone(Phone); }
    bool SendChangeRoleEntityItemUseAddress(const std::string& address);
    bool SendChangeRoleEntityItemUseName(const std::string& name);
    bool SendChangeRoleEntityItemUsePhone(u64 phone);

    // Each asks for its first page while it is empty.
    const Records& ExchangeEntity();
    const Records& ExchangeItem();
    bool RequestExchangeEntityList(u8 state);
    bool RequestExchangeItemList(u8 state);

    bool HandleCmd(const NetCmdBase& obj);
    void OnClear();
    void ResetInfo();

private:
    bool HandleDetails(const NetCmdBase& reply);

    LazyList<tagRoleAddressInfo, CL_Cmd_LoadUserEntity> RoleEntityInfo;
};
