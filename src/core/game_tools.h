// The toolbox with which windows reach their widgets by child path and format what they show. The empty path is the
// root itself. An empty root is skipped; so is a missing child, which is also a content error.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/format.h"
#include "base/hook.h"
#include "base/log.h"
#include "core/windows/click_handler.h"
#include "engine/render/color.h"
#include "engine/render/rect.h"
#include "engine/scene/node.h"

class Widget;

namespace GameTools {

// Each replaces the child's one handler of that kind, and gives the child. The click handler is OnClick's
// (click_handler.h), which is how code binds a click; this is its form in the toolbox, beside the others.
Ref<Node> RegisterButton(Ref<Node> root, std::string_view path, Owner owner, ClickHandler handler);
Ref<Node> RegisterPressButton(Ref<Node> root, std::string_view path, Owner owner,
                              std::function<void(Node&, bool down)> handler);
Ref<Node> RegisterDragButton(Ref<Node> root, std::string_view path, Owner owner,
                             std::function<void(Node&, Vec2 pixels)> handler);
Ref<Node> RegisterDragEndButton(Ref<Node> root, std::string_view path, Owner owner, ClickHandler handler);

template <class T>
Ref<T> GetCommpent(Ref<Node> root, std::string_view path) {
    return root ? root->Find<T>(path) : Ref<T>();
}

template <class T>
void SetCommpentActive(Ref<Node> root, std::string_view path, bool state) {
    if (const Ref<T> component = GetCommpent<T>(root, path))
        component->SetEnabled(state);
}

// For these two alone the empty path does nothing.
void SetActive(Ref<Node> root, std::string_view path, bool state);
void SetParent(Ref<Node> root, std::string_view path, Ref<Node> newChild);

void SetLocalScale(Ref<Node> root, std::string_view path, Vec3 scale);
void SetGameObjectPosition(Ref<Node> root, std::string_view path, Vec3 position, bool state = true,
                           bool isSetActive = false, bool isWorld = false);
void SetGameObjectRotation(Ref<Node> root, std::string_view path, Vec3 degrees);

// A text or a number. With a length, a longer text is cut to that many UTF-16 units and gets "...".
void SetLabelText(Ref<Node> root, std::string_view path, const FormatArg& text);
void SetLabelText(Ref<Node> root, std::string_view path, const FormatArg& text, std::size_t length);

void SetSpriteColor(Ref<Node> root, std::string_view path, Color color);
void SetSpriteColor(Ref<Node> root, std::string_view path, std::string_view hexColor);
// False only without a root.
bool SetSpriteName(Ref<Node> root, std::string_view path, const FormatArg& name, bool naturalSize = false);
// Shows the first of the "fishicon_..." sprites whose name has the id between its underscores; false for none.
bool SetFishIconSpriteName(Ref<Node> root, std::string_view path, const FormatArg& id, bool naturalSize = false);

// Whether a screen point lies on the widget's rectangle on the screen, or within ten pixels of it.
bool IsInWidget(Ref<Widget> widget, Vec2 screen);

// An amount, from `unit` upward as a multiple of it with the suffix. With no decimals asked, as many as it needs.
std::string GetBitWNumber(std::string_view prefix, u64 amount, u32 unit, u8 decimals, std::string_view suffix);
std::string GetBitNumber(std::string_view prefix, u64 amount, u32 unit, u8 decimals, std::string_view suffix);
// The same in whole units.
std::string GetBitNumberWNumFont(std::string_view prefix, u64 amount, u32 unit, u8 decimals, std::string_view suffix);
std::string GetUnitWNumber(u64 amount);
std::string GetUnitNumber(u64 amount);

// Two to seven letters, digits or ideographs. A refusal is shown as a tip.
bool ISName(std::string_view name);

inline void CheckNum(u32 target, u32& result) {
    result = std::max(result, target);
}

// Whether a reward holds an item of the exchange shop.
inline Hook<bool(u16 rewardId)> IsExItem;

std::string ToBase64hmac(std::string_view text, std::string_view key);

// Empty when it cannot be deciphered or read.
std::string DeCodingContext(std::string_view context, std::string_view key);
std::string DeCodingFile(const std::string& filePath, std::string_view key);

// Only errors are logged (LogError in base/log.h); these lesser kinds are dropped.
inline void Log(const FormatArg&) {}
inline void LogWarning(const FormatArg&) {}
inline void LogText(const FormatArg&) {}

// Saves a screenshot under that name in the data folder, and calls back once the file is written.
void SaveScreenImage(std::string fileName, Owner owner, std::function<void()> written);
// Writes the part of a rectangle of screen pixels, from the bottom left, that lies on the screen as a PNG of 24-bit
// colour, as the scene stands: a routine calls it once the frame has ended. False, and a line in the error log, when
// nothing of the rectangle is on the screen or the file cannot be written.
bool SaveScreenPart(const Rect& pixels, const std::filesystem::path& file);

}  // namespace GameTools
