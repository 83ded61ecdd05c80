// The base of an app-wide window whose layout stays loaded, so that it can be made again after it was closed.
#pragma once

#include <memory>
#include <string>

#include "engine/resources/prefab.h"

class Button;
class Grid;
class HitArea;

class GlobalBaseWind : public Referable {
public:
    virtual ~GlobalBaseWind() = default;

    // Loads the layout of that name from `Path`.
    std::shared_ptr<Prefab> Initobj(std::string_view objName);
    // Makes the window under the UI panel.
    void Init_GameObj(bool show);
    void SetParent(Node& window, bool show);
    void ShowWind();
    void CloseWind();

    // Adds a copy of a row to the grid.
    static Ref<Node> GridInstantiateObj(Grid& grid, Node& row);
    static void ChangeBtnName(Button& button, std::string_view spriteName);
    // What takes a node's clicks; it is added when missing.
    static HitArea& GetBtnLister(Node& button);
    // Nothing to do: every button sounds by itself.
    static void PlayBtnMusic() {}

    std::string Path = "ExtraRes/UI/Predab/";
    std::shared_ptr<Prefab> Obj;
    Ref<Node> WindObj;
};
