// A stage on the screen for the friend system's plain rows, which no window of the hall holds: a panel at the depth of
// the dialogs with a frame behind the rows, and the two row templates loaded into it. It stays on the screen.
#pragma once

#include "core/scene_obj_mgr.h"
#include "engine/resources/prefab.h"

struct PlainRowStage {
    static constexpr std::string_view FriendRow = "ExtraRes/UI/Predab/FriendsSys/FriendItem";
    static constexpr std::string_view ApplyRow = "ExtraRes/UI/Predab/FriendsSys/ApplyItem";

    PlainRowStage() {
        static const std::shared_ptr<Prefab> stage = Prefab::Parse(
            R"(<Screen name="PlainRows" depth="${dialogDepth}"><Frame size="1060 560"/></Screen>)", "PlainRows");
        Root = stage->Instantiate(SceneObjMgr::Instance().UIRoot());
        FriendTemplate = Instantiate(FriendRow, Root);
        ApplyTemplate = Instantiate(ApplyRow, Root);
    }
    PlainRowStage(const PlainRowStage&) = delete;

    Ref<Node> Root;
    Ref<Node> FriendTemplate;
    Ref<Node> ApplyTemplate;
};
