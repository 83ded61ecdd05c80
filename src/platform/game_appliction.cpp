/*
 * Creates the one facade through which the game reaches its host, and gives the behaviour it has
 * when a subclass does not override it. GetInstance builds the facade on first use, hooks message
 * delivery into the input phase of the frame, picks the pay channel and then starts the SDK.
 * Answers that take time come back through ApplictionCallback, so a request leaves its callback or
 * share details there before it starts. m_StorePurchase keeps store purchases to one at a time:
 * BuyInStore arms it and StoreAnswered clears it.
 */
#include "platform/game_appliction.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "core/global_hall_ui_mgr.h"
#include "core/runtime_info.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "engine/engine.h"
#include "engine/os/browser.h"
#include "engine/os/device.h"
#include "engine/os/preferences.h"
#include "engine/resources/resources.h"
#include "platform/android_appliction.h"
#include "platform/appliction_callback.h"

namespace {

using GamePlatformAppliction::PayChannelReport;

// Holds the facade by pointer because its class is chosen at run time.
struct FacadeHolder : Singleton<FacadeHolder> {
    std::unique_ptr<GameAppliction> Facade;
};

// BuildChannel::PayChannel changes only on an iPhone. Elsewhere, or for a channel in neither
// family, it keeps the value it had.
void ChoosePayChannel() {
    if (SceneMain::Platform() != RuntimePlatform::IPhone)
        return;
    if (BuildChannel::Is(BuildChannel::Family::Official_Channels))
        BuildChannel::PayChannel = PayChannelReport::None;
    else if (BuildChannel::Is(BuildChannel::Family::IOS_AppStore_Channels))
        BuildChannel::PayChannel = PayChannelReport::AppStore;
}

// The sharing SDK takes pictures as files.
std::string AppIconFile() {
    std::string file = RuntimeInfo::GetLocalPath("icon.png");
    // The resource is read only while the file is absent; an existing copy is used as it is.
    if (!FileExists(file)) {
        if (const auto icon = Resources::FindFile("ShareIcon/icon.png"))
            WriteFileAtomic(file, icon->ReadBytes());
        else
            ContentError("the picture ShareIcon/icon is missing");
    }
    return file;
}

ShareContent ContentOf(const ShareInfoDate& share) {
    // The values follow the field order of ShareContent: titleurl becomes Address and context
    // becomes Text. ImagePath starts empty and is filled only for a Picture (2) or a Link (4).
    ShareContent content{share.shareType, {}, share.title, share.titleurl, share.context, share.desc};
    if (share.shareType == ShareInfoDate::Picture)
        content.ImagePath = share.localimageurl;
    else if (share.shareType == ShareInfoDate::Link)
        content.ImagePath = AppIconFile();
    return content;
}

}  // namespace

GameAppliction& GameAppliction::GetInstance() {
    auto& facade = FacadeHolder::Instance().Facade;
    if (!facade) {
        // Every platform but the editor gets AndroidAppliction, an iPhone included.
        const bool hasHost = SceneMain::Platform() != RuntimePlatform::Editor;
        facade = hasHost ? std::make_unique<AndroidAppliction>() : std::make_unique<GameAppliction>();
        Engine::On(FramePhase::Input).Add(facade.get(), Host::DeliverMessages);
        ChoosePayChannel();
        // The facade is already stored by now, so a call to GetInstance made during InitSDK gets
        // this object and does not build a second one.
        facade->InitSDK();
    }
    return *facade;
}

std::filesystem::path GameAppliction::FullShareImagePathName() {
    return Device::DataFolder() / ShareImageName;
}

std::filesystem::path GameAppliction::VoicePath() {
    return Device::DataFolder() / "recording.dat";
}

std::filesystem::path GameAppliction::OnDownloadVoiceFullPath() {
    return Device::DataFolder() / "download.dat";
}

void GameAppliction::InitSDK() {
    ApplictionCallback::IsSDKInitSuccess = true;
}

void GameAppliction::GetCode(const std::string& phoneNumber, const std::string&, Callback<void(bool)> callback) {
    ApplictionCallback& receiver = ApplictionCallback::GetInstance();
    // The callback is stored before the routine starts, so that it is in place when the answer
    // comes. The zone is not used here.
    receiver.SetGetCodeCallback(std::move(callback));
    Routines::Start(this, receiver.GetCode(phoneNumber));
}

void GameAppliction::Pay(const std::string&) {
    GlobalHallUIMgr::Instance().ShowWaitLoad(StringTable::GetString("Chargeing"), static_cast<f32>(StoreAnswerSeconds),
                                             StringTable::GetString("ohtertext182"), true);
}

bool GameAppliction::BuyInStore(const std::string& productId) {
    if (IsPurchasePending())
        return false;
    // Armed before Pay, so that the purchase already counts as pending while Pay runs and another
    // call returns false.
    m_StorePurchase.ArmWithWaitUntilCleared();
    Pay(productId);
    return true;
}

// Drawn at random rather than taken from the hardware, about which it then says nothing.
std::string GameAppliction::GetMacAddress() {
    constexpr std::string_view Key = "DeviceIdentifier";
    // The first call draws 16 random bytes and stores them as 32 hex digits; later calls read that
    // text back.
    if (!Preferences::Has(Key))
        Preferences::SetText(Key, ToHex(SecureRandomBytes(16)));
    return Preferences::GetText(Key);
}

void GameAppliction::Exit() {
    SceneMain::Shutdown();
}

void GameAppliction::Share(const ShareInfoDate& share) {
    ShareSdk* sdk = IsOnPhone() ? Host::Current().Sharing() : nullptr;
    if (!sdk)
        return;
    ApplictionCallback& receiver = ApplictionCallback::GetInstance();
    receiver.SetShareInfo(share);
    // The share details and this handler are set before the SDK is called, because the result is
    // matched up with them later.
    sdk->Finished = {&receiver, std::bind_front(&ApplictionCallback::MobShareResult, &receiver)};
    if (share.OpenAllPlatform)
        sdk->ShareTo(share.platform, ContentOf(share));
    else
        sdk->ShowPlatformMenu(ContentOf(share), {100, 100});
}

bool GameAppliction::OpenURL(const std::string& address) {
    return Browser::Open(address);
}
