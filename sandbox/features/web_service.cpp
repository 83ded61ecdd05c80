// The one address of the web service. It checks the signature and the login key of a request, then hands it to the
// feature that has claimed its interface code.

#include "sandbox/feature.h"

namespace sandbox {
namespace {

class WebService final : public Feature {
public:
    explicit WebService(Sandbox& sandbox) : Feature(sandbox) { OnPost(WebForm::Path, &WebService::Dispatch); }

private:
    HttpReply Dispatch(const HttpRequest& request) { return HttpReply::Of(Answer(request).Envelope()); }

    WebReply Answer(const HttpRequest& request) {
        if (request.Field("appkey") != m_Sandbox.Setup().appKey || request.Field("sign") != WebForm::Signature(request))
            return WebReply::Refused("The request is not signed correctly.");
        const auto* handler = m_Sandbox.Routes().FindWeb(request.Field("interno"));
        if (!handler)
            return WebReply::Refused("This service is not available.");
        const auto parameters = Json::Parse(request.Field("bizparams"));
        if (!parameters || !parameters->IsObject())
            return WebReply::Refused("The request could not be read.");
        if (!handler->needsLogin)
            return handler->answer(nullptr, *parameters);

        // The key alone says who asks: "userid" may name another player, whose profile is wanted.
        const std::string loginKey = request.Field("loginkey");
        Account* account = FindIf(m_Sandbox.Accounts().All(), [&](const Account& candidate) {
            return !loginKey.empty() && candidate.credentials.loginKey == loginKey;
        });
        return account ? handler->answer(account, *parameters) : WebReply::Refused("Please log on again.");
    }
};

SANDBOX_FEATURE(WebService);

}  // namespace
}  // namespace sandbox
