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
    // Click handlers that live as long as this object (click_handler.h): of the child of its node at that path, of
    // another node such as a cloned row's, or of that node's child.
    Ref<Node> OnClick(std::string_view path, ClickHandler handler);
    Ref<Node> OnClick(Ref<Node> node, ClickHandler handler);
    Ref<Node> OnClick(Ref<Node> root, std::string_view path, ClickHandler handler);
};
