#include "sandbox/features/text_messages.h"

namespace sandbox {

SANDBOX_FEATURE(TextMessages);

TextMessages::TextMessages(Sandbox& sandbox) : Feature(sandbox) {
    OnPost("/sms", &TextMessages::SendCode);
}

HttpReply TextMessages::SendCode(const HttpRequest& request) {
    constexpr int Sent = 0, BadNumber = 1;
    const std::string phone = request.Field("mobile");
    if (!Parse<u64>(phone))
        return HttpReply::Of(Json::Object({{"resultCode", BadNumber}, {"msg", "That is not a phone number."}}));
    m_Asked.insert(phone);
    return HttpReply::Of(Json::Object({{"resultCode", Sent}}));
}

}  // namespace sandbox
