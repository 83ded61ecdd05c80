// Real prizes: the player's personal and delivery details, and the record of what was exchanged.
#pragma once

#include "net/protocol/list_part.h"

// The player's own details, then (EntityItem...) those for delivering prizes.
struct tagRoleAddressInfo {
    LegalNameText Name;
    // A number rather than a text, and 64 bits wide because eleven digits need it: 13,000,000,000
    // is well past the 4,294,967,295 that a u32 holds. A leading zero or a plus sign cannot be
    // kept in it.
    u64 Phone{};
    EmailText Email;
    IdentityText IdentityID;
    LegalNameText EntityItemUseName;
    u64 EntityItemUsePhone{};
    // Spelled with one s here, while the two address commands below call their field
    // EntityItemUseAddress; code that copies between them needs both spellings.
    PostalAddressText EntityItemUseAddres;
    WireText<7> EmailCode;
    WireText<11> EntityItemStates;  // The province.
    WireText<11> EntityItemCity;
    bool isMale{};
    WIRE_FIELDS(Name, Phone, Email, IdentityID, EntityItemUseName, EntityItemUsePhone, EntityItemUseAddres, EmailCode,
                EntityItemStates, EntityItemCity, isMale)
};

// Both paged lists below are made of this record, so a change to its fields alters both answers.
struct tagRoleExchangeInfo {
    u32 ItemID{};
    u32 ItemSum{};
    i64 ShopTime{};
    u32 MedalNum{};
    bool bCheck{};
    u32 ID{};
    WIRE_FIELDS(ItemID, ItemSum, ShopTime, MedalNum, bCheck, ID)
};

// Reaches the client in LC_Cmd_ViewRoleExchange; the paged record leaves the card and its password
// out.
struct tagCardInfo {
    u32 dwID{};
    WireText<65> Card;
    WireText<65> CardPasswd;
    WireText<65> Odd;
    WIRE_FIELDS(dwID, Card, CardPasswd, Odd)
};

struct CL_Cmd_LoadUserEntity : ToServer<CMD_CL_LoadUserEntity> {};

// Brings the whole record at once; the single-field LC_Cmd_Change... messages below then each
// carry one part of it.
struct LC_Cmd_LoadUserEntity : ToClient<CMD_LC_LoadUserEntity> {
    tagRoleAddressInfo UserEntityInfo;
    WIRE_FIELDS(UserEntityInfo)
};

struct LC_Cmd_ChangeRoleName : ToClient<CMD_LC_ChangeRoleName> {
    LegalNameText Name;
    WIRE_FIELDS(Name)
};

struct LC_Cmd_ChangeRolePhone : ToClient<CMD_LC_ChangeRolePhone> {
    u64 Phone{};
    WIRE_FIELDS(Phone)
};

struct LC_Cmd_ChangeRoleEmail : ToClient<CMD_LC_ChangeRoleEmail> {
    EmailText Email;
    WIRE_FIELDS(Email)
};

struct LC_Cmd_ChangeRoleEntityID : ToClient<CMD_LC_ChangeRoleEntityID> {
    IdentityText IdentityID;
    WIRE_FIELDS(IdentityID)
};

struct CL_Cmd_ChangeRoleEntityItemUseName : ToServer<CMD_CL_ChangeRoleEntityItemUseName> {
    LegalNameText EntityItemUseName;
    WIRE_FIELDS(EntityItemUseName)
};

struct LC_Cmd_CHangeRoleEntityItemUseName : ToClient<CMD_LC_ChangeRoleEntityItemUseName> {
    LegalNameText EntityItemUseName;
    WIRE_FIELDS(EntityItemUseName)
};

struct CL_Cmd_ChagneRoleEntityItemUsePhone : ToServer<CMD_CL_ChagneRoleEntityItemUsePhone> {
    u64 EntityItemUsePhone{};
    WIRE_FIELDS(EntityItemUsePhone)
};

struct LC_Cmd_ChangeRoleEntityItemUsePhone : ToClient<CMD_LC_ChangeRoleEntityItemUsePhone> {
    u64 EntityItemUsePhone{};
    WIRE_FIELDS(EntityItemUsePhone)
};

struct CL_Cmd_ChangeRoleEntityItemUseAddress : ToServer<CMD_CL_ChangeRoleEntityItemUseAddress> {
    PostalAddressText EntityItemUseAddress;
    WIRE_FIELDS(EntityItemUseAddress)
};

struct LC_Cmd_ChangeRoleEntityItemUseAddress : ToClient<CMD_LC_ChangeRoleEntityItemUseAddress> {
    PostalAddressText EntityItemUseAddress;
    WIRE_FIELDS(EntityItemUseAddress)
};

struct CL_Cmd_LoadRoleExchangeEntity : ToServer<CMD_CL_LoadUserExchangeEntity> {
    u8 Page{};
    WIRE_FIELDS(Page)
};

struct LC_Cmd_LoadRoleExchangeEntity : PagedListPart<CMD_LC_LoadUserExchangeEntity, tagRoleExchangeInfo> {};

// The same shape as CL_Cmd_LoadRoleExchangeEntity, and answered with the same record, so the
// command number is what keeps the two lists apart.
struct CL_Cmd_LoadRoleExchangeItem : ToServer<CMD_CL_LoadUserExchangeItem> {
    u8 Page{};
    WIRE_FIELDS(Page)
};

struct LC_Cmd_LoadRoleExchangeItem : PagedListPart<CMD_LC_LoadUserExchangeItem, tagRoleExchangeInfo> {};

// Sends every field of the record, also those that the player left alone. Fill it from the loaded
// details first, or an untouched field goes out as zero or empty.
struct CL_Cmd_ChangeEntityInfo : ToServer<CMD_CL_ChangeEntityInfo> {
    tagRoleAddressInfo UserEntityInfo;
    WIRE_FIELDS(UserEntityInfo)
};

// Asks to see the card that exchange DWID gave.
struct CL_Cmd_ViewRoleExchange : ToServer<CMD_CL_ViewExchangeEntity> {
    u32 DWID{};
    u32 SendPasswordCrc1{};
    u32 SendPasswordCrc2{};
    u32 SendPasswordCrc3{};
    WIRE_FIELDS(DWID, SendPasswordCrc1, SendPasswordCrc2, SendPasswordCrc3)
};

struct LC_Cmd_ViewRoleExchange : ToClient<CMD_LC_ViewExchangeEntity> {
    // CardInfo is in the field list whatever Result says, so test Result before showing a card.
    bool Result{};
    u8 ErrCoode{};
    tagCardInfo CardInfo;
    WIRE_FIELDS(Result, ErrCoode, CardInfo)
};
