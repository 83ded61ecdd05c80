/*
 * Picks the server list addresses by the build's channel family and pairs them with the text to
 * report if there are none. Two families store folders, to which a file name is added here; the
 * others store whole addresses.
 */
#include "config/update/channel_records.h"

#include "config/channel/channel.h"
#include "engine/os/settings.h"

namespace {

using Addresses = std::vector<std::string>;

const Setting<Addresses> Android_ServerList("server_list.official");
const Setting<Addresses> IOS_ServerListDicectory("server_list.appstore_folders");
const Setting<std::string> AppStoreServerListFileName("server_list.appstore_file");
const Setting<Addresses> Android_ServerListDicectory("server_list.yijie_folders");
const Setting<Addresses> Wayfinder_ServerList("server_list.wayfinder");

// Works on its own copy of the list. The name is appended as it is, so each folder has to end with
// its separator.
Addresses InFolders(Addresses folders, const std::string& file) {
    for (std::string& folder : folders)
        folder += file;
    return folders;
}

}  // namespace

ServerListAddresses FindServerListAddresses() {
    switch (BuildChannel::ConstChannelType()) {
        case BuildChannel::Family::Official_Channels:
            return {Android_ServerList.Get(), "SceneMain.Instance.ServerListUrl_ANDROID List Is Null!"};
        case BuildChannel::Family::IOS_AppStore_Channels:
            return {InFolders(IOS_ServerListDicectory.Get(), AppStoreServerListFileName.Get()),
                    "SceneMain.Instance.IOS.IOS_ServerListDicectory Error!"};
        case BuildChannel::Family::YiJie_Channels:
            // Under this family the file is named after the pay channel, so each store has its own
            // list.
            return {InFolders(Android_ServerListDicectory.Get(), NameOf(BuildChannel::PayChannel) + ".xml"),
                    "SceneMain.Instance.SceneMain.Instance.Android_YiJie Error!"};
        case BuildChannel::Family::Wayfinder:
            // Leaves the switch for the return below, which also serves a value that no case
            // names.
            break;
    }
    return {Wayfinder_ServerList.Get(), "The setting server_list.wayfinder is empty"};
}
