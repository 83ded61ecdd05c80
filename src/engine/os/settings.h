#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/resources/text_value.h"

// The settings file (settings.ini): "[section]", "key = value", and comment lines that start with "#". Every failure
// is a std::runtime_error that gives the file, the line and the cause; a key that no Setting declares is one.
class SettingsFile {
public:
    static void Load(const std::filesystem::path& file);
    static void Apply(std::string_view text, std::string_view fileName);
    // One value, by "section.key".
    static void Set(std::string_view name, std::string_view value);
    static void RestoreDefaults();
    // The one that comes with the program.
    static std::filesystem::path ShippedPath();
};

class SettingBase {
public:
    SettingBase(const SettingBase&) = delete;

protected:
    explicit SettingBase(std::string_view name);
    ~SettingBase();

private:
    friend class SettingsFile;

    virtual bool Assign(std::string_view text) const = 0;
    virtual void Restore() const = 0;

    std::string m_Name;
};

// One key of the settings file, declared at namespace scope by the feature that reads it, and described in
// settings.ini. T is whatever ParseValue reads.
//
//   const Setting<f32> SplashFade("splash.fade_seconds", 0.5f);
//   ... SplashFade.Get() ...
template <class T>
class Setting final : SettingBase {
public:
    explicit Setting(std::string_view name, T fallback = {})
        : SettingBase(name), m_Default(fallback), m_Value(fallback) {}

    const T& Get() const { return m_Value; }

private:
    bool Assign(std::string_view text) const override { return ParseValue(text, m_Value); }
    void Restore() const override { m_Value = m_Default; }

    T m_Default;
    mutable T m_Value;
};
