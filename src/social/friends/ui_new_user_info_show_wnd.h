// A small card of another player as the web service knows them: head, VIP level, nickname, id, gender and signature.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/routine.h"
#include "platform/web/web_parameters.h"

class Json;
class Label;
class Sprite;

class UINewUserInfoShowWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UINewUserInfoShowWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static constexpr std::string_view Code = "V1_E_007A";
    static inline Ref<UINewUserInfoShowWnd> Instance;
    static std::span<const WidgetField<UINewUserInfoShowWnd>> DeclaredWidgets();

    // Opens the card of that web user.
    static void OpenFor(std::string userId);

    void GetUserInfoHttpRequest();
    // Posts the request and waits for the answer; failures and refusals are told as tips by the web service's client.
    Routine SendGetUserInfoPost(GetUserInfoInputParameter parameters);
    void CloseCurrentWindow();
    // Fills the card from the reply's data; what is missing or not a number leaves its part as it was.
    void ShowUser(const Json& data);

    // What the card shows of the reply's data; none without its "main".
    struct UserCard {
        std::optional<u32> Head;           // A built-in head.
        std::optional<std::string> Frame;  // The sprite of the VIP level's frame.
        std::string Nickname;
        std::string Id;  // "ID:7", or empty.
        bool IsFemale = false;
        std::string Signature;
    };
    static std::optional<UserCard> ReadUser(const Json& data);

    std::string userid;

    Ref<Sprite> TextureHead;
    Ref<Sprite> VIPLevelSprite;  // The frame round the head, by VIP level.
    Ref<Label> NickNameLabel;
    Ref<Label> IDLabel;
    Ref<Node> SexNanImage;
    Ref<Node> SexNvImage;
    Ref<Label> SignLabel;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};
