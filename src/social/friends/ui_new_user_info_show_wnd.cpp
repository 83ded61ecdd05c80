/*
 * Fetches one web user's data and shows it on a card. OpenFor hands the id to the window, the
 * first frame posts the request, and the routine resumes with the reply and passes it to ShowUser.
 * ReadUser turns the JSON into a UserCard without touching a widget, which keeps the rules for
 * missing or odd fields apart from the display.
 */
#include "social/friends/ui_new_user_info_show_wnd.h"

#include "base/format.h"
#include "base/json.h"
#include "base/numbers.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "platform/web/web_service.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UINewUserInfoShowWnd);

void UINewUserInfoShowWnd::OpenFor(std::string userId) {
    WindowsManager::Instance().Open<UINewUserInfoShowWnd>(
        Forever(), [userId = std::move(userId)](UINewUserInfoShowWnd& card) { card.userid = userId; });
}

std::span<const WidgetField<UINewUserInfoShowWnd>> UINewUserInfoShowWnd::DeclaredWidgets() {
    static constexpr WidgetField<UINewUserInfoShowWnd> widgets[]{
        WidgetAt<&UINewUserInfoShowWnd::TextureHead>("ButtonHead/TextureHead"),
        WidgetAt<&UINewUserInfoShowWnd::VIPLevelSprite>("ButtonHead"),
        WidgetAt<&UINewUserInfoShowWnd::NickNameLabel>("NickNameLabel"),
        WidgetAt<&UINewUserInfoShowWnd::IDLabel>("IDLabel"),
        WidgetAt<&UINewUserInfoShowWnd::SexNanImage>("Sex/NanIcon"),
        WidgetAt<&UINewUserInfoShowWnd::SexNvImage>("Sex/NvIcon"),
        WidgetAt<&UINewUserInfoShowWnd::SignLabel>("SignBgSprite/Label"),
        ClickAt<&UINewUserInfoShowWnd::CloseCurrentWindow>("CloseWnd"),
    };
    return widgets;
}

void UINewUserInfoShowWnd::OnCreate() {
    BindWidgets(*this);
}

// The request copies userid here, so the id must be set before the first frame; a later change
// does not reach the request.
void UINewUserInfoShowWnd::OnFirstFrame() {
    Instance = this;
    GetUserInfoHttpRequest();
}

void UINewUserInfoShowWnd::OnDestroy() {
    // Another card may have taken Instance in the meantime, and its entry must stay.
    if (Instance == this)
        Instance = {};
}

void UINewUserInfoShowWnd::GetUserInfoHttpRequest() {
    GetUserInfoInputParameter request;
    request.userid = userid;
    StartRoutine(SendGetUserInfoPost(std::move(request)));
}

// The parameters are taken by value so that the coroutine holds its own copy while it waits for
// the reply.
Routine UINewUserInfoShowWnd::SendGetUserInfoPost(GetUserInfoInputParameter parameters) {
    auto request = WebService::Post(Code, parameters);
    if (auto data = co_await request)
        ShowUser(*data);
}

std::optional<UINewUserInfoShowWnd::UserCard> UINewUserInfoShowWnd::ReadUser(const Json& data) {
    if (!data.Has("main"))
        return std::nullopt;
    const Json main = data["main"];
    UserCard card;
    // A head that is not a number, or not below BuiltInHeads, stays empty, and ShowUser then
    // leaves the picture alone.
    if (const std::optional<u32> head = Parse<u32>(main["headid"].Text());
        head && *head < GlobalHallUIMgr::BuiltInHeads)
        card.Head = head;
    // A level of 3 gives the sprite vip_3; without the field the frame is left as it is.
    if (main.Has("viplevel"))
        card.Frame = Format("vip_{0}", main["viplevel"].Text());
    card.Nickname = main["nickname"].Text();
    if (main.Has("id"))
        card.Id = Format("ID:{0}", main["id"].Text());
    // Only the text 2 means female; any other value counts as male.
    card.IsFemale = main["xb"].Text() == "2";
    const std::string sign = main["signtext"].Text();
    card.Signature = sign.empty() ? std::string("No Sign Text") : sign;
    return card;
}

void UINewUserInfoShowWnd::ShowUser(const Json& data) {
    const std::optional<UserCard> card = ReadUser(data);
    if (!card)
        return;
    if (card->Head && TextureHead)
        TextureHead->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(*card->Head, 0));
    if (card->Frame && VIPLevelSprite)
        VIPLevelSprite->SetSprite(*card->Frame);
    if (NickNameLabel)
        NickNameLabel->SetText(card->Nickname);
    // Unlike the head and the frame, a missing id is not skipped: its empty text clears the label.
    if (IDLabel)
        IDLabel->SetText(card->Id);
    if (SexNvImage)
        SexNvImage->SetActive(card->IsFemale);
    if (SexNanImage)
        SexNanImage->SetActive(!card->IsFemale);
    if (SignLabel)
        SignLabel->SetText(card->Signature);
}

void UINewUserInfoShowWnd::CloseCurrentWindow() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}
