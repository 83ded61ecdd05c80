#include "sandbox/features/promotion.h"

#include "base/digest.h"
#include "base/format.h"
#include "sandbox/sandbox.h"

namespace sandbox {

Promotion::Promotion(Sandbox& sandbox) : Feature(sandbox) {
    OnGet("/agent/*", &Promotion::Agent);
    OnGet("/short", &Promotion::Shorten);
    OnGet("/i/*", &Promotion::Invitation);
}

HttpReply Promotion::Agent(const HttpRequest& request) {
    const std::string user = request.Field("userid");
    const std::string_view service = std::string_view(request.path).substr(std::string_view("/agent/").size());
    if (service == "agent_data")
        return HttpReply::Text("agent-" + user);
    if (service == "register")
        return HttpReply::Text("Welcome aboard! Register to play with agent " + request.Field("data") + ".");
    if (service == "charge_list") {
        Json list = Json::Array();
        for (int i = 0; i < Recruits; ++i)
            list.Append(Json::Object({{"accountname", Format("sailor{0}{1}", user, i)},
                                      {"create_time", Format("2026-12-{0:02} 1{1}:2{1}:30", 10 + i % 18, i % 10)},
                                      {"agent_level", std::to_string(1 + i % 3)},
                                      {"return_charge", 150 * (i + 1)}}));
        return HttpReply::Of(list);
    }
    if (service == "charge_info")
        return HttpReply::Of(Json::Object({{"all_score", "67500"},
                                           {"today_score", "1350"},
                                           {"score", "12500"},
                                           {"all_subs", std::to_string(Recruits)}}));
    return HttpReply::NotFound();
}

HttpReply Promotion::Shorten(const HttpRequest& request) {
    const std::string link = request.Field("long");
    if (link.empty())
        return HttpReply::Of(Json::Object({{"url", ""}, {"err", "Nothing to shorten."}}));
    return HttpReply::Of(
        Json::Object({{"url", m_Sandbox.Setup().HttpBase() + "/i/" + Md5Hex(link).substr(0, 8)}, {"err", ""}}));
}

HttpReply Promotion::Invitation(const HttpRequest&) {
    return HttpReply::Text("Welcome aboard!");
}

SANDBOX_FEATURE(Promotion);

}  // namespace sandbox
