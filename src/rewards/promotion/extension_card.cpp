// The promotion card: the QR code of the player's registration link, and the card cut from the screen to be saved
// or shared.
#include <cmath>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/scene_main.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/os/device.h"
#include "engine/os/display.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "global_ui/notices/global_notice.h"
#include "logon/account/name_windows.h"
#include "logon/account/phone_windows.h"
#include "platform/game_appliction.h"
#include "platform/web/promotion_web.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/delivery/role_entity.h"
#include "rewards/promotion/extension_wnd.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

// The details are read at the tap, since they may arrive after the window opened; until they have, the tap does
// nothing.
void ExtensionWnd::OnClickGenrer() {
    const tagRoleAddressInfo* pEntity = PlayerRole::Instance().EntityManager().GetRoleEntityInfo();
    if (!pEntity)
        return;
    // Phone picks the way on: 0 and 1 each open a window of their own and end the tap, and any
    // other value goes on to fetch the link.
    if (pEntity->Phone == 0)
        return WindowsManager::Instance().Open<Logic_UpPrompt>();
    if (pEntity->Phone == 1)
        return WindowsManager::Instance().Open<Logic_BDXY>();
    StartRoutine(GetParamrter(std::string(url1), 0));
    // The code's panel opens and its tween restarts without waiting for the routine to finish.
    mCodeTran->SetActive(true);
    mCodeTweenP->Restart();
}

void ExtensionWnd::dwCode(const std::string& text) {
    // The old code is removed first, so that an empty or refused text can't leave the previous
    // link's code on show. Only a refused text is logged; an empty one is not.
    mQRcode->SetPicture(Picture());
    if (PromotionWeb::IsWebLink(text))
        QRcodeDraw::GetSing().ShowCode(mQRcode, text);
    else if (!text.empty())
        LogError("promotion: the short link is no web address");
    mQRcode->SetSize(Vec2(QrSide, QrSide));
    // The label depends on the texture and not on the text, so it also appears when a valid link
    // gave no picture.
    m_NoCodeLabel->SetActive(!mQRcode->GetPicture().texture);
}

void ExtensionWnd::OnClickBaoCun() {
    StartRoutine(getScreenTexture(true));
}

void ExtensionWnd::OnClickShare() {
    // Sharing uses the card already written, if there is one, and otherwise takes it first;
    // getScreenTexture then shares it at its end. Saving, by contrast, takes a new picture each
    // time.
    if (mpath.empty())
        StartRoutine(getScreenTexture(false));
    else
        ShareImage();
}

void ExtensionWnd::ShareImage() {
    ShareInfoDate share;
    share.OpenAllPlatform = false;
    share.platform = 0;
    share.shareType = ShareInfoDate::Picture;
    share.localimageurl = mpath;
    GameAppliction::GetInstance().Share(share);
}

// False hides the notices and true brings them back. Hiding notes in bl1 and bl2 whether each was
// active, so a notice that was already hidden stays hidden afterwards. Calls must alternate: a
// second hide in a row would note both as inactive, and the next show would bring back neither.
void ExtensionWnd::HideNotiy(bool show) {
    if (const Ref<GlobalNotice_1> notice = GlobalNotice_1::Instance) {
        if (!show)
            bl1 = notice->GetNode().IsActive();
        notice->GetNode().SetActive(show && bl1);
    }
    if (const Ref<GlobalNotice_2> notice = GlobalNotice_2::Instance) {
        if (!show)
            bl2 = notice->GetNode().IsActive();
        notice->GetNode().SetActive(show && bl2);
    }
    EventsManager::UINotificationEvents(UIEvent::HideNotiy, show);
}

Routine ExtensionWnd::getScreenTexture(bool save) {
    GlobalHallUIMgr::Instance().CloseSystemTips();
    HideNotiy(false);
    // The tips and notices were only just switched off. The pixels are read after the frame's end
    // so that the picture is taken without them.
    co_await EndOfFrame();
    GameTools::SaveScreenImage(std::string(WholeScreenPicture), this, [] {});
    const Rect pixels = CardPixels(Display::Width(), Display::Height(), mPoint);
    capwidth = static_cast<i32>(pixels.width);
    capheight = static_cast<i32>(pixels.height);
    const Image card = pixels.IsEmpty() ? Image() : Renderer::Screenshot(pixels);
    // Forgets the earlier card before the new one is written; WriteCard sets the path again only
    // on success.
    mpath.clear();
    if (card.IsEmpty())
        LogError("promotion: the card lies off the screen");
    else
        WriteCard(card, save);
    // Reached whether or not the card was written, since nothing above returns early. An early
    // return added there would leave the notices hidden.
    HideNotiy(true);
    if (!save)
        ShareImage();
}

// The path is kept only once the picture is written, so that a failed save is taken again at the next share.
bool ExtensionWnd::WriteCard(const Image& card, bool save) {
    const std::filesystem::path folder = PicturesFolder();
    const std::filesystem::path file = folder / Format(CardPicture, Me().GetGameID());
    std::error_code error;
    // With an error code the call reports failure without throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error || !WriteFileAtomic(file, card.EncodeRgbPng())) {
        LogError("promotion: the card could not be saved in {}: {}", folder.string(), error.message());
        return false;
    }
    mpath = file.string();
    if (save) {
        // On an iPhone the tip leaves out the file's path.
        const bool iPhone = SceneMain::Platform() == RuntimePlatform::IPhone;
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("kzv_system05") + (iPhone ? "" : mpath), 2);
    }
    GameAppliction::GetInstance().Refresh(mpath);
    return true;
}

// Turns a point of the 1280 by 720 layout into the card's rectangle in screen pixels. At 1280 by
// 720 with the point (180, 250), the size is 351 by 507 and the corner (640 - 180, 360 - 250),
// which is (460, 110).
Rect ExtensionWnd::CardPixels(int width, int height, Vec2 point) {
    // A screen 2160 to 2279 pixels wide keeps 120 pixels at either side for the notch.
    const bool notched = width / 120 == 18;
    // At a width of 2160 the card is sized and scaled from 1920, but its corner is still measured
    // from the whole screen's middle, 1080.
    const int usedWidth = notched ? width - 240 : width;
    const auto size =
        Vec2(std::floor(static_cast<f32>(usedWidth) / 3.64f), std::floor(static_cast<f32>(height) / 1.42f));
    const f32 scaleX = static_cast<f32>(usedWidth) / 1280, scaleY = static_cast<f32>(height) / 720;
    // The absolute values make the point's signs irrelevant: the corner never lies beyond the
    // middle on either axis.
    const Vec2 corner{width * 0.5f - std::abs(point.x * scaleX), height * 0.5f - std::abs(point.y * scaleY)};
    // Cuts off what lies outside the screen. A card wholly outside gives an empty rectangle, for
    // which getScreenTexture takes no screenshot.
    return Rect{corner.x, corner.y, size.x, size.y}.Intersection(
        {0, 0, static_cast<f32>(width), static_cast<f32>(height)});
}

std::filesystem::path ExtensionWnd::PicturesFolder() {
    switch (SceneMain::Platform()) {
        case RuntimePlatform::Android:
            // relative_path is needed because joining a path that starts at the root would discard
            // the data folder on the left.
            return Device::DataFolder() / std::filesystem::path(AndroidPictures).relative_path();
        default:
            return Device::DataFolder();
    }
}
