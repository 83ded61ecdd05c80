#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/date_time.h"

class ConfigElement;

enum class PlatfromSwitch_ON_OFF : u8 {
    None,
    SmallSelect,
    BindPhone,
    HallBindBtn,
    HallOfficialWebsiteBtn,
    ModifyBtn,
    InfoPhoneShow,
    ShopEntity,
    ShopAddressBtn,
    NiuNiu,
    SLWH,
    BCBM,
    SHZ,
    QQWX,
    DH,
    CJ,
    FX,
};

// The features that the operator switches on and off for this channel, some of them by the hour and the weekday.
class PlatfromChannel {
public:
    struct DescInfo {
        bool State = false;
        u8 StartHour = 0;
        u8 EndHour = 0;
        std::vector<u8> WhileWeek;  // 0 is Sunday.

        bool IsOnAt(DateTime now) const;
    };

    static inline std::map<PlatfromSwitch_ON_OFF, DescInfo> States;

    // Replaces the switches with the "StateInfo" children of the element, skipping those that make no sense.
    static void LoadStateInfo(const std::optional<ConfigElement>& switches);
    // By the server's clock. A switch that was never configured is on.
    static bool Is_ON_OFF(PlatfromSwitch_ON_OFF feature);
};
