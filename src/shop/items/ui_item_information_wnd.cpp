#include "shop/items/ui_item_information_wnd.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "base/containers.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "engine/os/display.h"
#include "engine/os/input.h"
#include "engine/render/camera.h"
#include "ui/text/rich_text.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIItemInformationWnd);

namespace {

// A text that the layout presets is fitted at this width a character, up to this many characters.
constexpr f32 PresetWidthPerCharacter = 9;
constexpr size_t LongestFittedPreset = 21;

// The head bar and its purses stand above this line; a tip that rose into them would hide what the player holds.
constexpr f32 HighestEdge = 250;
constexpr f32 ScreenMargin = 8;

// Between the box and a line of words that it leaves whole.
constexpr f32 WordGap = 4;
// Of the times the box is moved on past the words that it would slice.
constexpr int MostMoves = 6;

// How far a box centred at this height would reach into the head bar or below the screen.
f32 Beyond(f32 centre, f32 half) {
    const f32 screen = UiRoot::Height / 2 - ScreenMargin;
    return std::max(centre + half - std::min(HighestEdge, screen), 0.0f) + std::max(-screen - (centre - half), 0.0f);
}

// Lines of words that a box over them cuts through, and lines it hides whole; fewer cuts first, then fewer hidden.
struct Cover {
    size_t Sliced = 0;
    size_t Hidden = 0;
    auto operator<=>(const Cover&) const = default;
};

Cover CoverOf(const Rect& box, std::span<const Rect> lines) {
    Cover cover;
    for (const Rect& line : lines)
        if (box.Contains(line))
            ++cover.Hidden;
        else if (box.Overlaps(line))
            ++cover.Sliced;
    return cover;
}

// Halves go to the even neighbour.
Vec3 RoundedPlanar(Vec3 position) {
    return {std::nearbyint(position.x), std::nearbyint(position.y), position.z};
}

// Two kinds of item are named by what they are worth rather than by their pack.
std::string ShownName(std::string name) {
    for (const char* key : {"publictext6", "publictext5"}) {
        const std::string& plain = StringTable::GetString(key);
        if (name.find(plain) != std::string::npos)
            name = plain;
    }
    return name;
}

}  // namespace

void UIItemInformationWnd::Toggle(u32 itemId, Ref<Widget> icon) {
    WindowsManager& windows = WindowsManager::Instance();
    if (windows.IsOpenState(WindowPath))
        return windows.DestroyWindow(WindowPath);
    windows.OpenWindow(WindowPath, {icon, [itemId, icon](Node& window) {
                                        if (const Ref<UIItemInformationWnd> tip = window.Get<UIItemInformationWnd>())
                                            tip->ShowItemInformation(itemId, icon);
                                    }});
}

std::string UIItemInformationWnd::TipText(u32 itemId) {
    const tagItemConfig* item = Find(FishConfig::Instance().m_ItemInfo.m_ItemMap, itemId);
    if (!item)
        return "";
    // The configuration is the operator's, so its texts never read as markup.
    const std::string name = EscapeMarkup(ShownName(item->ItemName));
    if (item->ItemDec.empty() || item->ItemDec == "xx")
        return Format("[00FF02FF]{0}[-]", name);
    return Format("[00FF02FF]{0}[-]：{1}", name, EscapeMarkup(ReplaceAll(item->ItemDec, "/n", "\n")));
}

Vec2 UIItemInformationWnd::BoxOffset(Vec2 finger, Vec2 laidOut, Vec2 box) {
    const Vec2 half = box / 2.0f;
    const Vec2 screen{UiRoot::Width / 2 - ScreenMargin, UiRoot::Height / 2 - ScreenMargin};
    const auto beyond = [&](f32 y) { return Beyond(y, half.y); };
    Vec2 offset = laidOut;
    if (beyond(finger.y - laidOut.y) < beyond(finger.y + laidOut.y))
        offset.y = -laidOut.y;
    const f32 reach = std::max(screen.x - half.x, 0.0f);
    offset.x = std::clamp(finger.x + laidOut.x, -reach, reach) - finger.x;
    return offset;
}

void UIItemInformationWnd::Bind(Bindings& bindings) {
    BIND_FIELD(m_context);
}

std::span<const WidgetField<UIItemInformationWnd>> UIItemInformationWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIItemInformationWnd> widgets[]{
        OptionalWidgetAt<&UIItemInformationWnd::m_label>("Label"),
        OptionalWidgetAt<&UIItemInformationWnd::m_Bg>("Bg"),
    };
    return widgets;
}

void UIItemInformationWnd::OnCreate() {
    BindWidgets(*this);
    FitPresetText();
    if (m_Bg) {
        m_LaidOut = m_Bg->GetNode().Position();
        m_LaidOutHeight = m_Bg->Size().y;
    }
    if (m_Bg && m_label)
        m_LabelShift = m_label->GetNode().Position() - m_LaidOut;
}

std::vector<Rect> UIItemInformationWnd::LinesOnScreen() const {
    std::vector<Rect> lines;
    for (const Node* root : Node::Roots())
        for (const Ref<Label>& label : root->GetAllInChildren<Label>())
            if (label != m_label && label->IsVisible() && !label->ShownText().empty())
                for (const Rect& line : label->LineWorldRects())
                    lines.push_back(line);
    return lines;
}

void UIItemInformationWnd::MoveBox(Vec2 offset) {
    const Vec3 at{offset, m_LaidOut.z};
    m_Bg->GetNode().SetPosition(at);
    if (m_label)
        m_label->GetNode().SetPosition(at + m_LabelShift);
}

// As the layout has it where that cuts no words; else moved on, away from the finger, past the lines it would cut, or
// turned to the finger's other side, whichever cuts the fewest lines and then hides the fewest.
void UIItemInformationWnd::PlaceBox() {
    if (!m_Bg)
        return;
    // The background keeps its rim round the words, and is no taller than they need.
    if (m_label && m_LaidOutHeight > 0)
        m_Bg->SetHeight(std::min(m_LaidOutHeight, m_label->TextSize().y + m_LaidOutHeight - m_label->Size().y));
    const Vec2 finger(GetNode().Position());
    const Vec2 size = m_Bg->Size();
    const Vec2 first = BoxOffset(finger, Vec2(m_LaidOut), size);
    const std::vector<Rect> lines = LinesOnScreen();
    std::vector<Vec2> starts{first};
    if (Beyond(finger.y - first.y, size.y / 2) <= 0)
        starts.push_back({first.x, -first.y});
    // Also drawn aside, off the end of each line that it would cut, as far as the screen's sides allow.
    const f32 reach = std::max(UiRoot::Width / 2 - ScreenMargin - size.x / 2, 0.0f);
    for (const Vec2& start : std::vector(starts)) {
        MoveBox(start);
        const Rect box = m_Bg->WorldRect();
        if (box.width <= 0)
            continue;
        const f32 scale = box.width / size.x;
        for (const Rect& line : lines)
            if (box.Overlaps(line) && !box.Contains(line))
                for (const f32 shift :
                     {line.Max().x + WordGap * scale - box.Min().x, line.Min().x - WordGap * scale - box.Max().x}) {
                    const f32 x = start.x + shift / scale;
                    if (std::abs(finger.x + x) <= reach)
                        starts.push_back({x, start.y});
                }
    }

    Vec2 best = first;
    std::optional<Cover> least;
    for (Vec2 offset : starts) {
        const bool rising = offset.y >= 0;
        for (int move = 0; move <= MostMoves && Beyond(finger.y + offset.y, size.y / 2) <= 0; ++move) {
            MoveBox(offset);
            const Rect box = m_Bg->WorldRect();
            const Cover cover = CoverOf(box, lines);
            if (!least || cover < *least) {
                least = cover;
                best = offset;
            }
            if (cover.Sliced == 0 || box.height <= 0)
                break;
            // The near edge goes past the farthest of the cut lines.
            const f32 scale = box.height / size.y;
            const f32 gap = WordGap * scale;
            f32 step = 0;
            for (const Rect& line : lines)
                if (box.Overlaps(line) && !box.Contains(line))
                    step = rising ? std::max(step, line.Max().y + gap - box.Min().y)
                                  : std::min(step, line.Min().y - gap - box.Max().y);
            offset.y += step / scale;
        }
    }
    MoveBox(best);
}

void UIItemInformationWnd::FitPresetText() {
    const size_t length = ToCodePoints(m_context).size();
    if (!m_Bg || !m_label || length == 0 || length > LongestFittedPreset)
        return;
    const f32 oldWidth = m_Bg->Width();
    m_Bg->SetWidth(PresetWidthPerCharacter * static_cast<f32>(length));
    const Vec3 shift{std::trunc((m_Bg->Width() - oldWidth) / 2), 0, 0};
    for (Node* part : {&m_Bg->GetNode(), &m_label->GetNode()})
        part->SetPosition(part->Position() + shift);
    m_label->SetRichText(m_context);
}

void UIItemInformationWnd::ShowItemInformation(u32 itemID, Ref<Widget> icon) {
    if (!icon)
        return;
    widget = icon;
    m_Bound = true;
    m_context = TipText(itemID);
    if (m_label)
        m_label->SetRichText(m_context);
}

// Follows the pointer, and goes once it has left the icon.
void UIItemInformationWnd::OnUpdate(f32) {
    if (m_Bound && !widget)
        return Close();
    const Ref<Camera> camera = Camera::ForLayer(GetNode().GetLayer());
    if (m_Bg)
        m_Bg->GetNode().SetActive(true);
    if (m_label)
        m_label->GetNode().SetActive(true);
    const Vec3 pointer(Input::PointerPosition(), 0);
    const Vec2 screen = Display::Size();
    if (!camera)
        return GetNode().SetPosition(RoundedPlanar(pointer - Vec3(screen / 2.0f, 0)));

    const Vec3 viewport(glm::clamp(Vec2(pointer) / screen, 0.0f, 1.0f), pointer.z);
    GetNode().SetWorldPosition(camera->ViewportToWorld(viewport));
    if (!camera->Orthographic)
        return;
    GetNode().SetPosition(RoundedPlanar(GetNode().Position()));
    PlaceBox();
    if (!GameTools::IsInWidget(widget, Vec2(camera->ViewportToScreen(viewport))))
        Close();
}

void UIItemInformationWnd::Close() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}
