#pragma once

#include <string>
#include <string_view>

#include "base/types.h"

// The player's own small values, kept in preferences.xml in the data folder. Changes are written at the end of the
// frame. A damaged file is set aside as preferences.xml.damaged, and the defaults apply. Main thread only.
class Preferences {
public:
    static bool Has(std::string_view key);
    // The fallback is the answer for a missing key, and for a value of another kind.
    static i32 GetInt(std::string_view key, i32 fallback = 0);
    static f32 GetFloat(std::string_view key, f32 fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, i32 value);
    static void SetFloat(std::string_view key, f32 value);
    static void SetText(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
    static void Clear();

    // Writes now, if anything has changed.
    static void Save();
    // Saves, and reads the file again at the next use.
    static void Close();
};
