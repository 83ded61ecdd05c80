// What a player does and sees.

#include <fmt/ranges.h>

#include "base/text.h"
#include "core/windows/windows_manager.h"
#include "engine/frame_time.h"
#include "engine/resources/prefab.h"
#include "tests/rig/game.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/hit_area.h"
#include "ui/pointer/pointer.h"
#include "ui/widgets/label.h"

namespace {

// Active nodes, parents first.
void VisitShown(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.IsActive())
        return;
    visit(node);
    for (Node* child : node.ChildSpan())
        VisitShown(*child, visit);
}

bool PathEndsWith(const Node* node, const std::vector<std::string>& names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name, node = node->Parent())
        if (!node || node->Name() != *name)
            return false;
    return true;
}

std::vector<Node*> ShownAt(std::string_view path) {
    const std::vector<std::string> names = Split(path, '/', EmptyPieces::Drop);
    std::vector<Node*> found;
    for (Node* root : Node::Roots()) {
        VisitShown(*root, [&](Node& node) {
            if (PathEndsWith(&node, names))
                found.push_back(&node);
        });
    }
    return found;
}

std::optional<Vec2> PressPointOfAny(const std::vector<Node*>& nodes) {
    for (const Node* node : nodes)
        if (auto point = Pointer::FindPressPoint(*node))
            return point;
    return std::nullopt;
}

void CollectTexts(Node& top, std::vector<std::string>& texts) {
    VisitShown(top, [&](Node& node) {
        if (const Ref<Label> label = node.Get<Label>(); label && label->IsShown())
            texts.push_back(label->ShownText());
    });
}

}  // namespace

Ref<Node> Game::RunUntilShown(std::string_view path) {
    RunUntil([&] { return IsShown(path); }, fmt::format("\"{}\" to be shown", path));
    return Find(path);
}

Ref<Node> Game::RunUntilOpen(std::string_view windowPath) {
    RunUntil([&] { return IsOpen(windowPath); }, fmt::format("{} to open", windowPath));
    const Ref<Node> window = OpenWindow(windowPath);
    RunFrames();  // It may not have had its first frame yet.
    return window;
}

void Game::RunUntilClosed(std::string_view windowPath) {
    RunUntil([&] { return !IsOpen(windowPath); }, fmt::format("{} to close", windowPath));
}

// The window is the node that the windows manager made for the path, never a node elsewhere that shares its layout's
// root name (the room picker's CreateRoom button is not the CreateRoom window).
Ref<Node> Game::OpenWindow(std::string_view windowPath) const {
    if (!Resources::TryLoad<Prefab>(windowPath))
        Fail(fmt::format("There is no window {}", windowPath));
    const Ref<Node> window = WindowsManager::Instance().GetWindow(windowPath);
    return window && window->IsActiveInTree() ? window : nullptr;
}

Vec2 Game::Reach(std::string_view path) {
    return ReachAny([path] { return ShownAt(path); }, path);
}

Vec2 Game::Reach(const Ref<Node>& node) {
    const auto ifShown = [&] {
        return node && node->IsActiveInTree() ? std::vector{node.Get()} : std::vector<Node*>();
    };
    return ReachAny(ifShown, node->Path());
}

// A point where the node stands and has stood for a moment: what has just come may still be sliding into its place.
Vec2 Game::ReachAny(const std::function<std::vector<Node*>()>& candidates, std::string_view what) {
    std::optional<Vec2> point;
    const auto settled = [&] {
        point = PressPointOfAny(candidates());
        return point && Pointer::SettledAtMs(*point) <= FrameTime::RealNowMs();
    };
    if (!TryRunUntil(settled, DefaultPatience))
        Fail(fmt::format("\"{}\" is {}", what,
                         point                  ? "still coming or going, or something else is there"
                         : candidates().empty() ? "not shown"
                                                : "covered, off the screen or not touchable"));
    return *point;
}

void Game::Tap(std::string_view path) {
    TapAt(Reach(path));
}

void Game::Tap(const Ref<Node>& node) {
    TapAt(Reach(node));
}

void Game::TapAt(Vec2 point) {
    PointerDown(point);
    PointerUp();
}

void Game::TapAtOnce(Vec2 point) {
    PressAtOnce(point);
    PointerUp();
}

// Whatever keeps coming and going at a point for as long as a test is patient takes every press there: a fault.
void Game::AwaitSettled(const std::vector<Vec2>& points) {
    const auto settled = [&] {
        return std::ranges::all_of(points,
                                   [](Vec2 point) { return Pointer::SettledAtMs(point) <= FrameTime::RealNowMs(); });
    };
    if (!TryRunUntil(settled, DefaultPatience))
        Fail(fmt::format("Something kept coming and going for {} s where a press was to land", DefaultPatience));
}

void Game::PressAtOnce(Vec2 point) {
    Input::FeedPointerButton(point, true);
    RunFrames();
}

void Game::DoubleTap(std::string_view path) {
    DoubleTapAt(Reach(path));
}

void Game::DoubleTap(const Ref<Node>& node) {
    DoubleTapAt(Reach(node));
}

// The release's own frame is the first of the gap.
void Game::DoubleTapAt(Vec2 point, const std::function<void()>& beforeTheSecond) {
    TapAt(point);
    RunFrames(DoubleTapGapMs / FrameMs - 1);
    if (beforeTheSecond)
        beforeTheSecond();
    TapAtOnce(point);
}

void Game::Pause() {
    RunFrames(static_cast<int>(Pointer::SettleMs) / FrameMs);
}

void Game::Drag(std::string_view path, Vec2 pixels) {
    constexpr int Steps = 10;
    const Vec2 start = Reach(path);
    PointerDown(start);
    for (int step = 1; step <= Steps; ++step)
        PointerMove(start + pixels * (static_cast<f32>(step) / Steps));
    RunFrames(Steps);  // The finger rests, so nothing is flung.
    PointerUp();
}

void Game::Scroll(std::string_view path, f32 notches) {
    PointerMove(Reach(path));
    Input::FeedWheel(notches);
    RunFrames();
}

void Game::PointerDown(Vec2 point) {
    AwaitSettled({point});
    PressAtOnce(point);
}

void Game::PointerMove(Vec2 point) {
    Input::FeedPointerMove(point);
    RunFrames();
}

void Game::PointerUp() {
    Input::FeedPointerButton(Input::PointerPosition(), false);
    RunFrames();
}

void Game::Type(std::string_view path, std::string_view text) {
    Tap(path);
    if (!Input::IsTakingText())
        Fail(fmt::format("\"{}\" takes no text", path));
    Input::FeedKey(Key::SelectAll);
    if (text.empty())
        Input::FeedKey(Key::Backspace);
    else
        Input::FeedText(std::string(text));
    RunFrames();
}

void Game::Press(Key key) {
    Input::FeedKey(key);
    RunFrames();
}

EventBatch& EventBatch::Tap(Vec2 point) {
    m_TapPoints.push_back(point);
    m_Feeds.emplace_back([point] {
        Input::FeedPointerButton(point, true);
        Input::FeedPointerButton(point, false);
    });
    return *this;
}

// The window makes text of a key only while its text input is on, and it does so as the key comes, before the frame
// that routes the batch's presses.
EventBatch& EventBatch::Type(std::string_view text) {
    for (const char32_t character : ToCodePoints(text)) {
        m_Feeds.emplace_back([typed = ToUtf8(std::u32string(1, character))] {
            if (Input::MakesText())
                Input::FeedText(typed);
        });
    }
    return *this;
}

EventBatch& EventBatch::Press(Key key) {
    m_Feeds.emplace_back([key] { Input::FeedKey(key); });
    return *this;
}

// The batch's taps come after a player's pause where needed, as its first tap would.
void Game::Feed(const EventBatch& batch) {
    AwaitSettled(batch.m_TapPoints);
    for (const std::function<void()>& feed : batch.m_Feeds)
        feed();
    RunFrames();
}

Ref<Node> Game::Find(std::string_view path) const {
    const std::vector<Node*> shown = ShownAt(path);
    if (shown.empty())
        Fail(fmt::format("\"{}\" is not shown", path));
    return shown.front();
}

bool Game::IsShown(std::string_view path) const {
    return !ShownAt(path).empty();
}

// A finger taps the label where it is: its own button, the nearest that holds it, and nothing else of its window,
// nor what lies over it.
bool Game::TryTapText(std::string_view text) {
    std::vector<Node*> buttons;
    for (Node* root : Node::Roots()) {
        VisitShown(*root, [&](Node& node) {
            const Ref<Label> label = node.Get<Label>();
            if (!label || !label->IsShown() || label->ShownText() != text)
                return;
            for (Node* holder = &node; holder; holder = holder->Parent()) {
                if (holder->Get<HitArea>()) {
                    buttons.push_back(holder);
                    break;
                }
            }
        });
    }
    const auto point = PressPointOfAny(buttons);
    if (point)
        TapAt(*point);
    return point.has_value();
}

bool Game::CanTap(std::string_view path) const {
    return PressPointOfAny(ShownAt(path)).has_value();
}

std::vector<std::pair<Ref<Node>, Vec2>> Game::TouchPoints() const {
    std::vector<std::pair<Ref<Node>, Vec2>> points;
    for (Node* root : Node::Roots()) {
        VisitShown(*root, [&](Node& node) {
            if (!node.Get<HitArea>())
                return;
            if (const auto point = Pointer::FindPressPoint(node))
                points.emplace_back(&node, *point);
        });
    }
    return points;
}

std::string Game::Text(std::string_view path) const {
    const Ref<Node> node = Find(path);
    if (const Ref<TextInput> field = node->Get<TextInput>())
        return field->Text();
    std::vector<std::string> texts;
    CollectTexts(*node, texts);
    if (texts.empty())
        Fail(node->Path() + " shows no text");
    return texts.front();
}

std::vector<std::string> Game::Texts() const {
    std::vector<std::string> texts;
    for (Node* root : Node::Roots())
        CollectTexts(*root, texts);
    std::erase(texts, "");
    return texts;
}

bool Game::ShowsText(std::string_view part) const {
    return std::ranges::any_of(Texts(), [part](const std::string& text) { return Contains(text, part); });
}

void Game::Fail(const std::string& cause) const {
    throw std::runtime_error(fmt::format("{}. The screen says: {}", cause, fmt::join(Texts(), " | ")));
}
