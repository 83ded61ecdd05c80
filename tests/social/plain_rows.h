// A stage on the screen for the friend system's plain rows, which no window of the hall holds: a dialog with the friend
// window's title, a close button that takes it away, and the two row templates loaded into it.
#pragma once

#include "core/scene_obj_mgr.h"
#include "engine/resources/prefab.h"
#include "ui/pointer/hit_area.h"

struct PlainRowStage {
    static constexpr std::string_view FriendRow = "ExtraRes/UI/Predab/FriendsSys/FriendItem";
    static constexpr std::string_view ApplyRow = "ExtraRes/UI/Predab/FriendsSys/ApplyItem";
    // Where the first row stands, and how far apart the rows are, for four rows inside the frame.
    static constexpr f32 FirstRowY = 130;
    static constexpr f32 RowPitch = 118;

    PlainRowStage() {
        static const std::shared_ptr<Prefab> stage = Prefab::Parse(
            R"(<Dialog name="PlainRows" size="1000 540" centre="0 -40" title="friends_title" close="Close"/>)",
            "PlainRows");
        Root = stage->Instantiate(SceneObjMgr::Instance().UIRoot());
        if (const Ref<HitArea> close = Root->Find<HitArea>("Close"))
            close->Clicked = {Forever(), [root = Root](Node&) { root->Destroy(); }};
        FriendTemplate = Instantiate(FriendRow, Root);
        ApplyTemplate = Instantiate(ApplyRow, Root);
    }
    PlainRowStage(const PlainRowStage&) = delete;

    Ref<Node> Root;
    Ref<Node> FriendTemplate;
    Ref<Node> ApplyTemplate;
};
