// A role that may hold a timed-match record: the local player and the others at the table. Without a record the
// getters give neutral values and the setters do nothing.
#pragma once

#include <optional>

#include "net/protocol/commands/month.h"

template <class Base>
class MatchRecordRole : public Base {
public:
    using Base::Base;

    void SetMonthInfo(std::optional<tagRoleMonthInfo> record) { RoleMonthInfo = record; }

    // The timed match that the player is in; its id is 0 outside one.
    u8 GetMonthID() const override { return Match().bMonthID; }
    void SetMonthID(u8 value) override { Store(&tagRoleMonthInfo::bMonthID, value); }
    u32 GetMonthIndex() const override { return Match().dwIndex; }
    void SetMonthIndex(u32 value) override { Store(&tagRoleMonthInfo::dwIndex, value); }
    u32 GetMonthGlobel() const override { return Match().dwMonthGlobel; }
    void SetMonthGlobel(u32 value) override { Store(&tagRoleMonthInfo::dwMonthGlobel, value); }
    u32 GetMonthScore() const override { return Match().dwMonthScore; }
    void SetMonthScore(u32 value) override { Store(&tagRoleMonthInfo::dwMonthScore, value); }
    u8 GetMonthAddGlobelNum() const override { return Match().wUserAddGlobelNum; }
    void SetMonthAddGlobelNum(u8 value) override { Store(&tagRoleMonthInfo::wUserAddGlobelNum, value); }
    // The best score is kept across matches but shown only inside one.
    u32 GetMonthUpperSocre() const override { return GetMonthID() != 0 ? MonthUpperSocre : 0; }
    void SetMonthUpperSocre(u32 score) override { MonthUpperSocre = score; }

private:
    tagRoleMonthInfo Match() const { return RoleMonthInfo.value_or(tagRoleMonthInfo{}); }

    template <class Field>
    void Store(Field tagRoleMonthInfo::*field, Field value) {
        if (RoleMonthInfo)
            (*RoleMonthInfo).*field = value;
    }

    std::optional<tagRoleMonthInfo> RoleMonthInfo;
    u32 MonthUpperSocre = 0;
};
