// What the promotion window asks: the agent service for the player's registration link and earnings, over plain
// GETs, and the game server for the feedback that the player writes.
#include "base/log.h"
#include "core/game_tools.h"
#include "hall/extras/hall_forms.h"
#include "platform/web/promotion_web.h"
#include "player/managers/requests.h"
#include "rewards/promotion/extension_wnd.h"
#include "ui/controls/text_input.h"

Routine ExtensionWnd::GetParamrter(std::string path, u8 type) {
    const PromotionWeb web(mFishInfo.url, mFishInfo.ShoruUrl, mUsid);
    auto request = web.Get(path);
    const HttpResponse reply = co_await request;
    if (!reply.Ok()) {
        LogError("promotion: {}", reply.Error);
        co_return;
    }
    if (type == 0) {
        const std::optional<std::string> link = web.RegistrationLink(reply.Body);
        if (!link) {
            LogError("promotion: the agent's data is too long for a link");
            dwCode("");
            co_return;
        }
        auto shortening = web.Shorten(*link);
        const HttpResponse shortened = co_await shortening;
        const std::optional<dwUrl> answer = shortened.Ok() ? dwUrl::Read(shortened.Body) : std::nullopt;
        dwCode(answer ? answer->url : *link);
        co_return;
    }
    ShowEarnings(reply.Body);

    auto totals = web.Get(url4);
    const HttpResponse answer = co_await totals;
    if (const std::optional<MoneyInfo> money = answer.Ok() ? PromotionWeb::ReadTotals(answer.Body) : std::nullopt)
        SetMoney(*money);
}

void ExtensionWnd::SendFeedback() {
    HallFeedback::SendFrom(*mbg2Input);
}
