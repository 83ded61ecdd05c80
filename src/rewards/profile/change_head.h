// Changes the player's head (one of the nine built-in ones), nickname and gender together, on the game server and
// in the web service's profile.
#pragma once

#include <vector>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "core/windows/window_lifetime.h"
#include "platform/web/web_parameters.h"
#include "rewards/profile/person_info.h"

struct RankHeader;
class Sprite;
class TextInput;

class UIChangeHeadElement final : public Component {
public:
    void Bind(Bindings& bindings) override;

    Ref<Sprite> m_HeadTexture;
    Ref<Node> CheckObj;
    Ref<Node> m_Sprite;
    u32 index = 0;
};

class ChangeHead final : public View {
public:
    static std::span<const WidgetField<ChangeHead>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/ChangeHead";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};

    void fillUserInfo(const PersonInfo& info);
    void CommitUserInfo();
    void UpdateUserInfo() {}
    void SetHeader(const RankHeader& header);
    void ShowTextyre();

    // The head that the OK button sends; none before a cell is chosen.
    std::optional<u32> Selected() const;
    i32 Sex() const { return sex; }

private:
    void OnCreate() override;
    void MakeCell(u32 index, std::optional<u32> current);
    void Select(UIChangeHeadElement& cell);
    void ShowSex(i32 value);
    void ChooseWoman();
    void ChooseMan();
    Routine Commit(ChangeUserHttpParams sent);
    void ApplyCommit(const ChangeUserHttpParams& sent);

    i32 sex = PersonInfo::Man;
    Ref<Sprite> m_HeadTex;
    Ref<Node> m_Grid;
    Ref<Node> BaseChild;
    Ref<TextInput> m_Name;
    Ref<Node> m_WomanCheck, m_ManCheck;
    Ref<UIChangeHeadElement> mNowSelectObj;
    RoutineHandle m_Commit;
    // One commit at a time: a second press waits for the first one's answer.
    SpendGuard m_Committing{"A change of head and name"};
};
