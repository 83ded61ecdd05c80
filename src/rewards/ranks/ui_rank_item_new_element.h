// A row of the web service's leader boards: the place, or a crown for the first three, the player's head with the
// frame of the VIP level, the name, the signature and the gold; and the entry of a board's reply that it shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "core/windows/widget_table.h"

class Label;
class Sprite;

struct NewRankInfoModel {
    std::string id;
    std::string headid;
    std::string viplevel;
    std::string nickname;
    std::string signtext;
    std::string gold;

    // None for an element that is not an object; a member that is missing or not a text reads as empty.
    static std::optional<NewRankInfoModel> From(const Json& element);
    // The entries of a board's list that are objects, in order.
    static std::vector<NewRankInfoModel> ListFrom(const Json& list);
};

// The built-in head that a web row names, or none for a text that is not one of them.
std::optional<u32> BuiltInHeadOf(std::string_view headid);

class UIRankItemNewElement final : public Component {
public:
    static std::span<const WidgetField<UIRankItemNewElement>> DeclaredWidgets();
    void ShowNewRankInfo();

    bool isEarningType = false;
    i32 itemNum = 0;
    NewRankInfoModel model;

private:
    void FindWidgets();

    bool isInitNewRankItem = false;
    Ref<Label> m_RankLabel;
    Ref<Sprite> m_Crown;
    Ref<Sprite> m_HeadImage;
    Ref<Sprite> m_VipSprite;
    Ref<Label> m_NameLabel;
    Ref<Label> m_InfoLabel;
    Ref<Label> m_CoinLabel;
};
