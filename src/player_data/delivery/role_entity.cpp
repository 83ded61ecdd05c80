/*
 * Checks and sends the player's edits of the delivery details, and folds the server's replies into
 * one held record and two lists of exchanges. An edit is not stored when it is sent: the held
 * details change when HandleDetails sees the matching reply, and tagEntityChangeEvent then tells
 * the windows. HandleCmd offers a command to HandleDetails first and tries the exchange replies
 * after it. Both lists grow through ReceivePage, which hands listeners just the records that were
 * new.
 */
#include "player_data/delivery/role_entity.h"

#include "config/fish_config.h"
#include "net/protocol/make_command.h"
#include "player/events/player_events.h"
#include "player/managers/manager_set.h"
#include "player_data/text_checks.h"

namespace {

const ManagerRegistration<RoleEntity> Registration;

constexpr WaitBox LoadingRecords{"ohtertext52", {}};
constexpr i32 ShortestName = 2;
constexpr i32 LongestAddress = 128;
constexpr u8 WrongPassword = 1;

// Merges a page by record ID. If 5 and 7 are known and the page holds 7 and 9, then 9 is appended
// and announced alone. Because known grows inside the loop, an ID repeated within one page is also
// taken once.
void ReceivePage(const RoleEntity::Records& page, RoleEntity::Records& known, const auto& announce) {
    CloseWaitBox();
    // The wait box must be closed before this return, or an empty page would leave it standing. An
    // empty page announces nothing, while a page of known records still announces an empty span.
    if (page.empty())
        return;
    RoleEntity::Records added;
    for (const tagRoleExchangeInfo& record : page) {
        if (std::ranges::find(known, record.ID, &tagRoleExchangeInfo::ID) == known.end()) {
            known.push_back(record);
            added.push_back(record);
        }
    }
    announce(added);
}

// ErrCoode is read only when Result is false. A wrong password has a text of its own; other errors
// put their number into a shared text.
void ShowCard(const LC_Cmd_ViewRoleExchange& reply) {
    if (reply.Result)
        RoleEntity::CardReceived(reply.CardInfo);
    else
        ShowTip(reply.ErrCoode == WrongPassword ? KeyText("RoomErrorText1") : KeyText("RoomErrorText9", reply.ErrCoode),
                3);
}

}  // namespace

bool RoleEntity::CheckEntityInfoIsCanUser() const {
    const tagRoleAddressInfo& details = RoleEntityInfo.Held();
    return CheckIsCanPhonePay() && !details.EntityItemUseName.empty() && !details.IdentityID.empty();
}

bool RoleEntity::CheckIsCanPhonePay() const {
    return FishDataInfo::IsCanUsePhone(RoleEntityInfo.Held().EntityItemUsePhone);
}

bool RoleEntity::SendChangeRoleEntityItemUseAddress(const std::string& address) {
    if (!IsAllowedText(address, 1, LongestAddress))
        return Refuse(UOM_Entity_EntityItemUseAddress_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_ChangeRoleEntityItemUseAddress>(address));
}

bool RoleEntity::SendChangeRoleEntityItemUseName(const std::string& name) {
    if (!IsAllowedText(name, ShortestName, FishDataInfo::MAX_NAME_LENTH))
        return Refuse(UOM_Entity_EntityItemUseName_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_ChangeRoleEntityItemUseName>(name));
}

// The same test as in CheckIsCanPhonePay, so a number that passes here also passes there once a
// reply has stored it unchanged.
bool RoleEntity::SendChangeRoleEntityItemUsePhone(u64 phone) {
    if (!FishDataInfo::IsCanUsePhone(phone))
        return Refuse(UOM_Entity_EntityItemUsePhone_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_ChagneRoleEntityItemUsePhone>(phone));
}

// Gives the live list, not a copy. It is still empty on the call that asks; the records arrive
// later through ReceivePage, so a window also needs EntityRecordsReceived.
const RoleEntity::Records& RoleEntity::ExchangeEntity() {
    if (ExchangeEntityList.empty())
        RequestExchangeEntityList(0);
    return ExchangeEntityList;
}

const RoleEntity::Records& RoleEntity::ExchangeItem() {
    if (ExchangeItemList.empty())
        RequestExchangeItemList(0);
    return ExchangeItemList;
}

bool RoleEntity::RequestExchangeEntityList(u8 state) {
    return SendRequest(MakeCommand<CL_Cmd_LoadRoleExchangeEntity>(state), LoadingRecords);
}

bool RoleEntity::RequestExchangeItemList(u8 state) {
    return SendRequest(MakeCommand<CL_Cmd_LoadRoleExchangeItem>(state), LoadingRecords);
}

// False for a reply that is not about the details.
bool RoleEntity::HandleDetails(const NetCmdBase& reply) {
    tagRoleAddressInfo& details = RoleEntityInfo.Held();
    std::optional<UserOperateMessage> outcome;
    // The whole record goes through the lazy list itself, while the replies below each overwrite
    // one field of what is held.
    if (const auto* whole = reply.TryAs<LC_Cmd_LoadUserEntity>()) {
        RoleEntityInfo.ReceiveWhole(whole->UserEntityInfo);
    } else if (const auto* name = reply.TryAs<LC_Cmd_ChangeRoleName>()) {
        details.Name = name->Name;
    } else if (const auto* phone = reply.TryAs<LC_Cmd_ChangeRolePhone>()) {
        details.Phone = phone->Phone;
    } else if (const auto* email = reply.TryAs<LC_Cmd_ChangeRoleEmail>()) {
        details.Email = email->Email;
    } else if (const auto* identity = reply.TryAs<LC_Cmd_ChangeRoleEntityID>()) {
        details.IdentityID = identity->IdentityID;
    } else if (const auto* recipient = reply.TryAs<LC_Cmd_CHangeRoleEntityItemUseName>()) {
        details.EntityItemUseName = recipient->EntityItemUseName;
        outcome = UOM_Entity_EntityItemUseName_Sucess;
    } else if (const auto* recipientPhone = reply.TryAs<LC_Cmd_ChangeRoleEntityItemUsePhone>()) {
        details.EntityItemUsePhone = recipientPhone->EntityItemUsePhone;
        CloseWaitBox();
    } else if (const auto* address = reply.TryAs<LC_Cmd_ChangeRoleEntityItemUseAddress>()) {
        details.EntityItemUseAddres = address->EntityItemUseAddress;
        outcome = UOM_Entity_EntityItemUseAddress_Sucess;
    } else {
        // Leaves before the event is raised, so that exchange replies do not make windows redraw
        // the details.
        return false;
    }
    Raise<tagEntityChangeEvent>();
    // Reported after the event, so that listeners have already seen the new value when the message
    // is issued.
    if (outcome)
        Report(*outcome);
    return true;
}

bool RoleEntity::HandleCmd(const NetCmdBase& obj) {
    if (HandleDetails(obj))
        return true;
    if (const auto* goods = obj.TryAs<LC_Cmd_LoadRoleExchangeEntity>())
        ReceivePage(goods->Array, ExchangeEntityList, EntityRecordsReceived);
    else if (const auto* items = obj.TryAs<LC_Cmd_LoadRoleExchangeItem>())
        ReceivePage(items->Array, ExchangeItemList, ItemRecordsReceived);
    else if (const auto* card = obj.TryAs<LC_Cmd_ViewRoleExchange>())
        ShowCard(*card);
    return true;
}

// ReceivePage only adds to the lists, so records left here would stay in front of the next ones
// and hide any with the same ID.
void RoleEntity::OnClear() {
    RoleEntityInfo.Clear();
    ExchangeEntityList.clear();
    ExchangeItemList.clear();
}

// The account is the same after a reconnection, and an open window may be showing its exchanges.
void RoleEntity::ResetInfo() {
    // Cleared before the event, so that a listener reading the details again does not get the old
    // ones.
    RoleEntityInfo.Clear();
    Raise<tagEntityChangeEvent>();
}
