/*
 * Keeps the binding state in ApplictionCallback, where ApplyBindingState writes it from a reply
 * and StartBinding reads it before a login.
 */
#include "rewards/binding/social_binding.h"

#include "core/scene_main.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"

std::optional<SocialBindings> ApplyBindingState(const Json& data) {
    ApplictionCallback& web = ApplictionCallback::GetInstance();
    std::optional<SocialBindings> bindings;
    if (const Json main = data["main"]; main.IsObject()) {
        bindings = SocialBindings{main["google"].Text(), main["facebook"].Text(), main["apple"].Text()};
        // One account that is not empty is enough. A reply without "main" leaves the earlier flag
        // as it was.
        web.isBindThirdPartyAccound = bindings->Any();
    }
    if (const Json award = data["bandaward"]; award.IsObject())
        web.BindAwardGold = award["firstband"].Text();
    return bindings;
}

void StartBinding(void (GameAppliction::*login)()) {
    ApplictionCallback& web = ApplictionCallback::GetInstance();
    if (web.isBindThirdPartyAccound)
        return ShowTip("This account has been bound to a third party account.", 3);
    // Set before the login starts, so that its answer already finds the mark.
    web.isInBindThirdPartyWnd = true;
    if (login && SceneMain::Platform() == RuntimePlatform::Android)
        (GameAppliction::GetInstance().*login)();
}
