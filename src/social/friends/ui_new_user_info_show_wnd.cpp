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

void UINewUserInfoShowWnd::OnCreate() {
    OnClick("CloseWnd", [this] { CloseCurrentWindow(); });
}

void UINewUserInfoShowWnd::OnFirstFrame() {
    Instance = this;
    Node& root = GetNode();
    TextureHead = root.Find<Sprite>("ButtonHead/TextureHead");
    VIPLevelSprite = root.Find<Sprite>("ButtonHead");
    NickNameLabel = root.Find<Label>("NickNameLabel");
    IDLabel = root.Find<Label>("IDLabel");
    SexNanImage = root.Find("Sex/NanIcon");
    SexNvImage = root.Find("Sex/NvIcon");
    SignLabel = root.Find<Label>("SignBgSprite/Label");
    GetUserInfoHttpRequest();
}

void UINewUserInfoShowWnd::OnDestroy() {
    if (Instance == this)
        Instance = {};
}

void UINewUserInfoShowWnd::GetUserInfoHttpRequest() {
    GetUserInfoInputParameter request;
    request.userid = userid;
    StartRoutine(SendGetUserInfoPost(std::move(request)));
}

Routine UINewUserInfoShowWnd::SendGetUserInfoPost(GetUserInfoInputParameter parameters) {
    auto request = WebService::Post(Code, parameters);
    if (auto data = co_await request)
        ShowUser(*data);
}

void UINewUserInfoShowWnd::ShowUser(const Json& data) {
    if (!data.Has("main"))
        return;
    const Json main = data["main"];
    if (const std::optional<u32> head = Parse<u32>(main["headid"].Text());
        head && *head < GlobalHallUIMgr::BuiltInHeads && TextureHead)
        TextureHead->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(*head, 0));
    if (main.Has("viplevel") && VIPLevelSprite)
        VIPLevelSprite->SetSprite(Format("vip_{0}", main["viplevel"].Text()));
    if (NickNameLabel)
        NickNameLabel->SetText(main["nickname"].Text());
    if (IDLabel)
        IDLabel->SetText(main.Has("id") ? Format("ID:{0}", main["id"].Text()) : std::string());
    const bool female = main["xb"].Text() == "2";
    if (SexNvImage)
        SexNvImage->SetActive(female);
    if (SexNanImage)
        SexNanImage->SetActive(!female);
    const std::string sign = main["signtext"].Text();
    if (SignLabel)
        SignLabel->SetText(sign.empty() ? std::string("No Sign Text") : sign);
}

void UINewUserInfoShowWnd::CloseCurrentWindow() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}
