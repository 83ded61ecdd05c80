// The four boxes of the chest window: they appear one after another, spin, and rock or shrink before they open.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"

struct OpenParma {
    u8 byOpenIndex = 0;
    u8 byOpenCount = 0;  // With this one.
    u8 byRewardid = 0;
    u8 byChestOnceID = 0;
    bool bManual = false;  // The player has opened it; otherwise it is only being shown what it held.
    bool bImmediately = false;
    f32 fDelayOpen = 0.5f;
};

// The model that is both a box of the window and a chest on its way there.
namespace BoxModel {
Ref<Node> Make(Vec3 place);
void Play(const Ref<Node>& box, std::string_view motion);
}  // namespace BoxModel

class BoxShow {
public:
    static constexpr u8 BoxCount = 4;

    class Window {
    public:
        virtual Vec3 BoxPlace(u8 index) const = 0;
        virtual void ShowLabel(u8 index) = 0;
        virtual void SetButton(bool enabled) = 0;
        virtual void BoxRocked(const OpenParma& open) = 0;

    protected:
        ~Window() = default;
    };

    explicit BoxShow(Window& window) : m_pChest(window) {}

    // A chest that has just landed may be given as the first box. Nothing while boxes are still appearing.
    void Show(bool immediately, Ref<Node> first, f32 delay);
    void Update(f32 delta);
    void RockBox(const OpenParma& open);
    void Hide();

private:
    void ActiveWnd();
    void OnBoxRocked(u8 index);

    Window& m_pChest;
    std::array<Ref<Node>, BoxCount> m_goBox;
    std::array<std::optional<OpenParma>, BoxCount> m_OpenParam;
    f32 m_NextBoxIn = 0;
    u8 m_byMoveIndex = BoxCount;
};
