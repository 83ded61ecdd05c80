/*
 * Translates the channel and logon enumerators to and from the text that stands for them, and
 * holds the setting that tells which channel family this build belongs to. Each enumeration has
 * one table here, which the templates NameIn and ValueIn search from the top. A new enumerator
 * needs a row in its table, or it is written as a bare number and its name is not recognised.
 */
#include "config/channel/channel.h"

#include "config/channel/named_values.h"
#include "engine/os/settings.h"

namespace GamePlatformAppliction {
namespace {

// Names are compared exactly, so "Official" with a capital does not match.
constexpr NamedValue<ChannelType> Families[] = {
    {ChannelType::Official_Channels, "official"},
    {ChannelType::IOS_AppStore_Channels, "appstore"},
    {ChannelType::YiJie_Channels, "yijie"},
    {ChannelType::Wayfinder, "wayfinder"},
};

constexpr NamedValue<PayChannelReport> PayChannels[] = {
    {PayChannelReport::None, "None"},
    {PayChannelReport::BasePackage, "BasePackage"},
    {PayChannelReport::AppStore, "AppStore"},
    {PayChannelReport::YingYongBao, "YingYongBao"},
    {PayChannelReport::UC, "UC"},
    {PayChannelReport::BaiDu, "BaiDu"},
    {PayChannelReport::OPPO, "OPPO"},
    {PayChannelReport::HuaWei, "HuaWei"},
    {PayChannelReport::XiaoMi, "XiaoMi"},
    {PayChannelReport::Safe360, "Safe360"},
    {PayChannelReport::VIVO, "VIVO"},
    {PayChannelReport::MeiZu, "MeiZu"},
};

constexpr NamedValue<LogonType> LogonTypes[] = {
    {LogonType::None, "None"},
    {LogonType::YiJie, "YiJie"},
    {LogonType::QQ, "QQ"},
    {LogonType::WX, "WX"},
    {LogonType::Google, "Google"},
    {LogonType::FaceBook, "FaceBook"},
    {LogonType::Wayfinder, "Wayfinder"},
    {LogonType::Apple, "Apple"},
};

}  // namespace

// A value without a row, such as 5, comes out as "5".
std::string NameOf(PayChannelReport channel) {
    return NameIn(PayChannels, channel);
}

std::string NameOf(LogonType type) {
    return NameIn(LogonTypes, type);
}

LogonType LogonTypeNamed(std::string_view name) {
    return ValueIn(LogonTypes, name).value_or(LogonType::None);
}

bool ParseValue(std::string_view text, ChannelType& family) {
    // An unknown text leaves `family` as it was and returns false, so the caller's earlier value
    // survives.
    const auto named = ValueIn(Families, text);
    family = named.value_or(family);
    return named.has_value();
}

}  // namespace GamePlatformAppliction

namespace {
const Setting<BuildChannel::Family> ChannelFamily("channel.family", BuildChannel::Family::Official_Channels);
}

BuildChannel::Family BuildChannel::ConstChannelType() {
    return ChannelFamily.Get();
}
