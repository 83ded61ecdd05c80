// A row of the promotion window's earnings: a recruit's account, masked, the time, the recruit's level and the
// commission.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class Label;

class ExtensionIteminfo final : public Component {
public:
    void Bind(Bindings& bindings) override;
    void Init(const std::string& varAccount, const std::string& varTime, const std::string& varLevel, i32 varMoney);

    // "ab*****yz", cut by characters.
    static std::string MaskAccount(std::string_view account);
    // "2019-05-12 10:20:30" as "19-05-12 10:20".
    static std::string ShortTime(std::string_view time);

private:
    Ref<Label> mAccount;
    Ref<Label> mTime;
    Ref<Label> mlevel;
    Ref<Label> mMoney;
};
