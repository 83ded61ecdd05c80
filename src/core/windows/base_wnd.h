// The base of a window part or a list row that is a plain object beside its node, not a script on it.
#pragma once

#include "core/windows/click_handler.h"
#include "engine/scene/node.h"

class BaseWnd : public Referable {
public:
    virtual ~BaseWnd() = default;

    // Both do nothing without a node.
    void Show(bool state);
    void CloseWindow();

    bool IsShown() const { return m_BaseWndObject && m_BaseWndObject->IsActive(); }

    Ref<Node> m_BaseWndObject;

protected:
    // Makes `handler` the click handler of the child at that path, for as long as this object lives.
    void OnClick(std::string_view path, ClickHandler handler);
};
