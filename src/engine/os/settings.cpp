/*
 * Fills in settings from "key = value" text by way of a registry of all living Setting objects.
 * Each one enters itself by name on construction and leaves on destruction. Load reads the text,
 * Apply walks its lines while carrying the current section along, and Set hands each value to the
 * objects of that name.
 */
#include "engine/os/settings.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/os/device.h"

namespace {

// A setting that is declared in a header is there once for each file that includes it.
std::multimap<std::string, const SettingBase*, std::less<>>& Declared() {
    // Built on first use, so it is ready for settings at namespace scope in whatever order they
    // are constructed. It is complete before the first of them is, and so outlives them at exit.
    static std::multimap<std::string, const SettingBase*, std::less<>> declared;
    return declared;
}

void ApplyLine(std::string_view line, std::string& section) {
    if (line.empty() || line.starts_with('#'))
        return;
    if (line.starts_with('[') && line.ends_with(']')) {
        section = Trim(line.substr(1, line.size() - 2));
        return;
    }
    const size_t equals = line.find('=');
    if (equals == line.npos)
        throw std::runtime_error("expected \"key = value\" or \"[section]\"");
    // Under [splash], "fade_seconds = 0.5" sets splash.fade_seconds. Only the first equals sign
    // splits, so a value may contain more of them.
    SettingsFile::Set(fmt::format("{}.{}", section, Trim(line.substr(0, equals))), Trim(line.substr(equals + 1)));
}

}  // namespace

SettingBase::SettingBase(std::string_view name) : m_Name(name) {
    Declared().emplace(m_Name, this);
}

SettingBase::~SettingBase() {
    std::erase_if(Declared(), [this](const auto& entry) { return entry.second == this; });
}

void SettingsFile::Load(const std::filesystem::path& file) {
    const auto text = ReadTextFile(file);
    if (!text)
        throw std::runtime_error(file.string() + ": the settings file cannot be read");
    Apply(*text, file.string());
}

void SettingsFile::Apply(std::string_view text, std::string_view fileName) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::string section;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        try {
            ApplyLine(Trim(line), section);
        } catch (const std::runtime_error& error) {
            // Lines before the failing one have already been applied and keep their values.
            throw std::runtime_error(fmt::format("{}:{}: {}", fileName, number, error.what()));
        }
    }
}

void SettingsFile::Set(std::string_view name, std::string_view value) {
    const auto [begin, end] = Declared().equal_range(name);
    if (begin == end)
        throw std::runtime_error(fmt::format("there is no setting {}", name));
    // Every object of the name takes the value; otherwise Get would differ between the files that
    // include the declaration.
    for (auto entry = begin; entry != end; ++entry)
        if (!entry->second->Assign(value))
            throw std::runtime_error(fmt::format("{} cannot be \"{}\"", name, value));
}

void SettingsFile::RestoreDefaults() {
    for (const auto& [name, setting] : Declared())
        setting->Restore();
}

std::filesystem::path SettingsFile::ShippedPath() {
    return Device::InstallFolder() / "settings.ini";
}
