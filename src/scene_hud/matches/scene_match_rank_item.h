// One row of the match standings: a place, a name, a score and a picture. A tap on it shows who that is.
#pragma once

#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "engine/render/texture.h"
#include "social/info/player_cards.h"

struct tagMonthRoleInfo;
class Label;
class Sprite;

class SceneMatchRankItem final : public BaseWnd {
public:
    static constexpr const char* one = "atlas_jhg";
    static constexpr const char* two = "atlas_yhg";
    static constexpr const char* three = "atlas_thg";

    static std::span<const WidgetField<SceneMatchRankItem>> DeclaredWidgets();
    // Binds the row under that node of the standings.
    void Init(Ref<Node> row);
    void SetInfo(const tagMonthRoleInfo& info);
    void SetMyInfo();
    // Null stands for a picture that could not be had.
    void SetHeader(const TexturePtr& texture);
    void OnClickNameCards();

    u32 m_UserID = 0;  // Of the list row shown; 0 until one is.
    bool m_bMySelf = false;

private:
    // `index` counts from 0.
    void ShowPlace(u32 index, const std::string& name, u32 score);

    Ref<Label> m_RankLabel;
    Ref<Label> m_NameLabel;
    Ref<Label> m_ScoreLabel;
    Ref<Sprite> m_Crow;
    Ref<Sprite> m_HeadTexture;
    SpendGuard* m_Cards = &PlayerCards::Guard();
};
