// The service that sends verification codes to phones. There is no phone to send one to, so every code is the same;
// it is good only for a number that has asked for it.
#pragma once

#include <set>

#include "sandbox/feature.h"

namespace sandbox {

class TextMessages final : public Feature {
public:
    static constexpr std::string_view Code = "123456";

    explicit TextMessages(Sandbox& sandbox);

    void SendCodeTo(const std::string& phone) { m_Asked.insert(phone); }
    // Empty for a number that has not asked.
    std::string LastCode(const std::string& phone) const { return std::string(m_Asked.contains(phone) ? Code : ""); }
    bool IsValid(const std::string& phone, std::string_view code) const {
        return m_Asked.contains(phone) && code == Code;
    }

private:
    HttpReply SendCode(const HttpRequest& request);

    std::set<std::string> m_Asked;
};

}  // namespace sandbox
