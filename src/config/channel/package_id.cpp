/*
 * Settles the main and sub package numbers according to the build's channel family. Wayfinder and
 * the channel SDK have fixed main numbers, while the other families read both from an XML text
 * asset.
 */
#include "config/channel/package_id.h"

#include "base/numbers.h"
#include "config/channel/channel.h"
#include "config/config_element.h"
#include "engine/resources/resources.h"

bool PackageID::Init() {
    switch (BuildChannel::ConstChannelType()) {
        case BuildChannel::Family::Wayfinder:
            mThisMainPackageID = mThisSubPackageID = static_cast<i32>(SpecialPackage::Wayfinder);
            return true;
        case BuildChannel::Family::YiJie_Channels:
            mThisMainPackageID = static_cast<i32>(SpecialPackage::YiJieMainID);
            // PayChannel is copied once, so Init must run after the channel SDK has reported the
            // store; before that this would be BasePackage, 1.
            mThisSubPackageID = static_cast<i32>(BuildChannel::PayChannel);
            return true;
        default:
            return ReadDescription();
    }
}

bool PackageID::ReadDescription() {
    const auto asset = Resources::Load<TextAsset>("GlobalRes/PackageID");
    if (!asset)
        return false;
    try {
        const ConfigDocument document(asset->Text, "PackageID: ");
        const ConfigElement ids = document.Root().Child("AndroidPackageID");
        // A missing element or attribute throws and makes the method return false, but a text that
        // is no number gives 0 and still counts as success.
        mThisMainPackageID = Parse<i32>(ids.Require<std::string>("MainIndex")).value_or(0);
        mThisSubPackageID = Parse<i32>(ids.Require<std::string>("SubIndex")).value_or(0);
        return true;
    } catch (const ConfigError&) {
        return false;
    }
}
