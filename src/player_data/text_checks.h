// The tests that a player's text passes before a manager sends it. Lengths count UTF-16 units.
#pragma once

#include "config/fish_config.h"
#include "net/protocol/fish_data_info.h"

// Any characters, but no blocked word.
inline bool IsAllowedText(std::string_view text, i32 minLength, i32 maxLength) {
    return FishConfig::Instance().m_ErrorString.CheckStringIsError(minLength, maxLength, text,
                                                                   StringCheckType::SCT_Normal);
}

inline bool IsAllowedPassword(std::string_view text) {
    return FishConfig::Instance().m_ErrorString.CheckStringIsError(
        FishDataInfo::PasswordMinLength, FishDataInfo::PasswordLength, text, StringCheckType::SCT_Password);
}
