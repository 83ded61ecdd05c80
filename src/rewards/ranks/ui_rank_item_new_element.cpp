/*
 * Turns a web board's JSON reply into row models and draws one model on one row. ListFrom passes
 * each element of the reply through From and keeps those that gave a model. A row reads its public
 * itemNum and model when ShowNewRankInfo runs, so both must be set before that call. The first
 * call also finds the widgets, and a later one draws over them.
 */
#include "rewards/ranks/ui_rank_item_new_element.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/global_hall_ui_mgr.h"
#include "engine/scene/bindings.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIRankItemNewElement);

namespace {

constexpr const char* Crowns[]{"rank_item_1", "rank_item_2", "rank_item_3"};

}  // namespace

std::optional<NewRankInfoModel> NewRankInfoModel::From(const Json& element) {
    if (!element.IsObject())
        return std::nullopt;
    // Every member stays text, numbers too: the gold reaches its label as it was sent, and headid
    // is parsed only when the row is drawn.
    const auto text = [&](std::string_view name) { return element[name].Text(); };
    return NewRankInfoModel{.id = text("id"),
                            .headid = text("headid"),
                            .viplevel = text("viplevel"),
                            .nickname = text("nickname"),
                            .signtext = text("signtext"),
                            .gold = text("gold")};
}

std::vector<NewRankInfoModel> NewRankInfoModel::ListFrom(const Json& list) {
    std::vector<NewRankInfoModel> models;
    // A skipped element leaves no gap, so places counted from the result close up: of an object, a
    // null and an object, the last comes back at index 1.
    for (const Json& element : list.Items()) {
        if (auto model = From(element))
            models.push_back(std::move(*model));
    }
    return models;
}

std::optional<u32> BuiltInHeadOf(std::string_view headid) {
    const std::optional<u32> head = Parse<u32>(headid);
    // The bound is exclusive: a head equal to BuiltInHeads is already none.
    if (!head || *head >= GlobalHallUIMgr::BuiltInHeads)
        return std::nullopt;
    return head;
}

std::span<const WidgetField<UIRankItemNewElement>> UIRankItemNewElement::DeclaredWidgets() {
    static constexpr WidgetField<UIRankItemNewElement> widgets[]{
        WidgetAt<&UIRankItemNewElement::m_RankLabel>("RankLabel"),
        WidgetAt<&UIRankItemNewElement::m_Crown>("Crown"),
        WidgetAt<&UIRankItemNewElement::m_HeadImage>("Head/HeadImage"),
        WidgetAt<&UIRankItemNewElement::m_VipSprite>("Head/Sprite"),
        WidgetAt<&UIRankItemNewElement::m_NameLabel>("NameLabel"),
        WidgetAt<&UIRankItemNewElement::m_InfoLabel>("InfoLabel"),
        WidgetAt<&UIRankItemNewElement::m_CoinLabel>("CoinNum/CoinLabel"),
    };
    return widgets;
}

void UIRankItemNewElement::FindWidgets() {
    BindWidgets(*this, GetNode());
    isInitNewRankItem = true;
}

void UIRankItemNewElement::ShowNewRankInfo() {
    if (!isInitNewRankItem)
        FindWidgets();
    // itemNum counts from 0: 0 to 2 get a crown, and 3 shows the text "4". The test for a negative
    // number also keeps the index into Crowns within its three names.
    const bool crowned = itemNum >= 0 && itemNum < 3;
    // Label and crown are both switched on every call, so a row drawn again for another place does
    // not keep the earlier one's mark.
    m_RankLabel->GetNode().SetActive(!crowned);
    m_Crown->GetNode().SetActive(crowned);
    if (crowned)
        m_Crown->SetSprite(Crowns[itemNum]);
    else
        m_RankLabel->SetText(std::to_string(itemNum + 1));
    // A head that is not one of the built-in ones shows the first.
    m_HeadImage->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(BuiltInHeadOf(model.headid).value_or(0), 0));
    m_VipSprite->SetSprite(GlobalHallUIMgr::VipFrame(model.viplevel));
    m_NameLabel->SetText(model.nickname);
    m_InfoLabel->SetText(model.signtext);
    m_CoinLabel->SetText(model.gold);
}
