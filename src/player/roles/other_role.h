// What the views of other players share: each owns one of the server's records, and these name some fields alike.
#pragma once

#include "player/roles/role_base.h"

// Record must have each field named here, under the same name and with a fitting type, or the
// class does not compile. User ID and nickname are left to the derived classes, because the
// records name those differently.
template <class Record>
class OtherRole : public RoleBase {
public:
    explicit OtherRole(Record record) : RoleInfo(std::move(record)) {}

    // Refers to the record inside this view: it shows later changes and must not outlive the view.
    const Record& GetRoleInfo() const { return RoleInfo; }

    // Has no setter in RoleBase, so it changes only with the record.
    u32 GetGameID() const override { return RoleInfo.GameID; }
    u32 GetFaceID() const override { return RoleInfo.dwFaceID; }
    void SetFaceID(u32 value) override { RoleInfo.dwFaceID = value; }
    bool GetGender() const override { return RoleInfo.bGender; }
    void SetGender(bool value) override { RoleInfo.bGender = value; }
    std::string GetIPAddress() const override { return RoleInfo.IPAddress; }
    void SetIPAddress(const std::string& value) override { RoleInfo.IPAddress = value; }
    u8 GetTitleID() const override { return RoleInfo.TitleID; }
    void SetTitleID(u8 value) override { RoleInfo.TitleID = value; }
    u16 GetLevel() const override { return RoleInfo.wLevel; }
    void SetLevel(u16 value) override { RoleInfo.wLevel = value; }
    u32 GetAchievementPoint() const override { return RoleInfo.dwAchievementPoint; }
    void SetAchievementPoint(u32 value) override { RoleInfo.dwAchievementPoint = value; }
    // A view of the record's own array, not a copy. It is valid only while this object lives.
    std::span<const u32> GetCharmInfo() const override { return RoleInfo.CharmArray; }
    void SetCharmInfo(const CharmCounts& value) override { RoleInfo.CharmArray = value; }
    u8 GetVipLevel() const override { return RoleInfo.VipLevel; }
    void SetVipLevel(u8 value) override { RoleInfo.VipLevel = value; }
    bool GetIsInMonthCard() const override { return RoleInfo.IsInMonthCard; }
    void SetIsInMonthCard(bool value) override { RoleInfo.IsInMonthCard = value; }

protected:
    // Protected so that derived classes can reach the fields that only their record has.
    Record RoleInfo;
};
