// The limits that the servers set. Windows check input against them, and the records size their fields from them.
#pragma once

#include "base/types.h"

struct FishDataInfo {
    // The longest and shortest texts, in UTF-16 units. "Name" alone is the legal name.
    static constexpr i32 AccountNameLength = 32;
    static constexpr i32 AccountNameMinLength = 4;
    static constexpr i32 PasswordLength = 32;
    static constexpr i32 PasswordMinLength = 3;
    static constexpr i32 NickNameLength = 8;
    static constexpr i32 NickNameMinLength = 2;
    static constexpr i32 MaxMailContexeLength = 128;
    static constexpr i32 MinMailContexeLength = 1;
    static constexpr i32 MAX_CHARM_ITEMSUM = 8;  // Number of charm item kinds.
    static constexpr i32 MAX_NAME_LENTH = 10;
    static constexpr i32 MIN_NAME_LENTH = 2;
    static constexpr i32 MAX_ADDRESS_LENGTH = 128;
    static constexpr i32 MIN_ADDRESS_LENGTH = 1;
    static constexpr i32 MAX_IDENTITY_LENGTH = 32;
    static constexpr i32 MIN_IDENTITY_LENGTH = 15;
    static constexpr i32 MAX_EMAIL_LENGTH = 64;
    static constexpr i32 MIN_EMAIL_LENGTH = 12;
    static constexpr i32 MAX_ADDRESS_LENGTH_IP = 16;
    static constexpr i32 MAX_MESSAGE_LENGTH = 128;
    static constexpr i32 MIN_MESSAGE_LENGTH = 1;

    // The bits of States that mark the first and the last part of a list.
    static constexpr u8 MsgBegin = 1;
    static constexpr u8 MsgEnd = 2;

    // A payment order id, an exchange code and a device id.
    static constexpr i32 RMB_OnceOnlyID_Length = 32;
    static constexpr i32 ExChangeCode_Length = 16;
    static constexpr i32 ExChangeCode_MinLength = 10;
    static constexpr i32 MacAddressLength = 56;

    // The betting games. ClientSum counts the betting areas, BrandSum the cards of a hand, GameSum the fields of the
    // wheel and PAGESUM the ordinary seats on a page.
    static constexpr i32 MAX_NIUNIU_ClientSum = 4;
    static constexpr i32 MAX_NIUNIU_BrandSum = 5;
    static constexpr i32 MAX_NIUNIU_BankerShowSum = 8;
    static constexpr i32 MAX_NIUNIU_VipSeat = 8;
    static constexpr i32 MAX_NORMAL_PAGESUM = 10;
    static constexpr i32 MAX_Dial_ClientSum = 12;
    static constexpr i32 MAX_Dial_GameSum = 24;
    static constexpr i32 MAX_Dial_BankerShowSum = 8;
    static constexpr i32 MAX_Dial_VipSeat = 8;
    static constexpr i32 MAX_DialNORMAL_PAGESUM = 10;
    static constexpr i32 MAX_Car_ClientSum = 8;
    static constexpr i32 MAX_Car_BankerShowSum = 8;
    static constexpr i32 MAX_Car_VipSeat = 8;
    static constexpr i32 MAX_CarNORMAL_PAGESUM = 10;

    static constexpr i32 MAX_MonthList_Length = 4;            // Entries of a match rank list.
    static constexpr i32 MAX_ROLECHAR_LENGTH = 256;           // Longest chat message.
    static constexpr i32 MAX_RelationRequest_MsgLength = 32;  // Longest friend-request message.

    // A phone number has eleven digits.
    static constexpr bool IsCanUsePhone(u64 number) { return number >= 10'000'000'000 && number < 100'000'000'000; }
};
