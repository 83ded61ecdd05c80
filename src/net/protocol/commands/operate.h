// Account operations: identity, phone and e-mail binding, payment orders and the sending password.
#pragma once

#include "net/protocol/net_cmd_base.h"

struct CL_Cmd_RealNameVerification : ToServer<CMD_CL_RealNameVerification> {
    LegalNameText Name;
    IdentityText IDCard;
    WIRE_FIELDS(Name, IDCard)
};

struct LC_Cmd_RealNameVerification : ToClient<CMD_LC_RealNameVerification> {
    u8 ErrorID{};
    LegalNameText Name;
    IdentityText IDCard;
    WIRE_FIELDS(ErrorID, Name, IDCard)
};

struct CL_Cmd_GetPhoneVerificationNum : ToServer<CMD_CL_GetPhoneVerificationNum> {
    u64 PhoneNumber{};
    WIRE_FIELDS(PhoneNumber)
};

struct LC_Cmd_GetPhoneVerificationNum : ToClient<CMD_LC_GetPhoneVerificationNum> {
    u8 ErrorID{};
    u64 PhoneNumber{};
    WIRE_FIELDS(ErrorID, PhoneNumber)
};

struct CL_Cmd_BindPhone : ToServer<CMD_CL_BindPhone> {
    u64 PhoneNumber{};
    u16 Zone{};
    u32 BindNumber{};  // The verification number.
    u32 SecPasswordCrc1{};
    u32 SecPasswordCrc2{};
    u32 SecPasswordCrc3{};
    LegalNameText Name;
    IdentityText IDCard;
    u8 Type{};
    u16 TempMainAgentNo{};
    u16 TempSubAgentNo{};
    u8 TempPlateFormID{};
    WIRE_FIELDS(PhoneNumber, Zone, BindNumber, SecPasswordCrc1, SecPasswordCrc2, SecPasswordCrc3, Name, IDCard, Type,
                TempMainAgentNo, TempSubAgentNo, TempPlateFormID)
};

struct LC_Cmd_BindPhone : ToClient<CMD_LC_BindPhone> {
    u8 ErrorID{};
    bool IsFirstBind{};
    u64 PhoneNumber{};
    WIRE_FIELDS(ErrorID, IsFirstBind, PhoneNumber)
};

struct CL_Cmd_UnBindPhone : ToServer<CMD_CL_UnBindPhone> {
    u64 PhoneNumber{};
    u16 Zone{};
    u32 BindNumber{};
    WIRE_FIELDS(PhoneNumber, Zone, BindNumber)
};

struct LC_Cmd_UnBindPhone : ToClient<CMD_LC_UnBindPhone> {
    u8 ErrorID{};
    u8 Type{};
    WIRE_FIELDS(ErrorID, Type)
};

struct LC_Cmd_BuyEntityItem : ToClient<CMD_LC_BuyEntityItem> {
    u8 ErrorID{};
    WIRE_FIELDS(ErrorID)
};

struct CL_Cmd_BindEmail : ToServer<CMD_CL_BindEmail> {
    EmailText EMail;
    WIRE_FIELDS(EMail)
};

struct LC_Cmd_BindEmail : ToClient<CMD_LC_BindEmail> {
    u8 ErrorID{};
    EmailText EMail;
    WIRE_FIELDS(ErrorID, EMail)
};

struct LC_Cmd_PhonePay : ToClient<CMD_LC_PhonePay> {
    u8 ErrorID{};
    WIRE_FIELDS(ErrorID)
};

// A payment order, with its transaction id and signature as raw bytes.
struct LC_Cmd_AddNormalOrderID : ToClient<CMD_LC_AddNormalOrderID> {
    bool Result{};
    std::array<u8, FishDataInfo::RMB_OnceOnlyID_Length + 1> Transid{};
    std::array<u8, 256> Sign{};
    u32 ShopID{};
    u32 OrderID{};
    WIRE_FIELDS(Result, Transid, Sign, ShopID, OrderID)
};

// The client sends it, despite the number's name.
struct CL_Cmd_ChangePlatformSendPass : ToServer<CMD_LC_ChangePlatformSendPass> {
    u32 OldSendPasswordCrc1{};
    u32 OldSendPasswordCrc2{};
    u32 OldSendPasswordCrc3{};
    u32 NewSendPasswordCrc1{};
    u32 NewSendPasswordCrc2{};
    u32 NewSendPasswordCrc3{};
    WIRE_FIELDS(OldSendPasswordCrc1, OldSendPasswordCrc2, OldSendPasswordCrc3, NewSendPasswordCrc1, NewSendPasswordCrc2,
                NewSendPasswordCrc3)
};
