/*
 * Turns amounts into short texts, checks names, deciphers texts and saves screenshots. The amount
 * functions differ in how they compare with the unit and divide by it, but all end in Amount,
 * which joins prefix, number and suffix. A refused name goes through RefuseName to the system
 * tips. SaveScreenImage hands its work to a routine and returns at once, whereas SaveScreenPart
 * captures and writes within the call.
 */
#include <algorithm>

#include "base/digest.h"
#include "base/files.h"
#include "base/hmac.h"
#include "base/new_rc4.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "engine/os/device.h"
#include "engine/render/renderer.h"

// The half of GameTools that works on amounts, texts and files.
namespace GameTools {
namespace {

// Zero decimals pass an empty format, which leaves the number of decimals to the value; 2 passes
// "F2".
std::string Amount(std::string_view prefix, f32 amount, u8 decimals = 0, std::string_view suffix = {}) {
    return Format("{0}{1}{2}", prefix, ToText(amount, decimals != 0 ? fmt::format("F{}", decimals) : ""), suffix);
}

std::string InUnits(std::string_view prefix, u64 amount, u32 unit, u8 decimals, std::string_view suffix) {
    return Amount(prefix, Fraction(static_cast<f32>(amount), static_cast<f32>(unit)), decimals, suffix);
}

bool IsNameCharacter(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FBB) || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Gives false so that a caller can show the tip and refuse in one statement.
bool RefuseName(std::string_view key) {
    GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString(key), 1);
    return false;
}

// The name is taken by value because the routine outlives the call that starts it. The picture is
// taken after the wait, so it shows the screen as it is then. `written` is not called when the
// file cannot be written.
Routine SaveScreenshot(std::string fileName, Callback<> written) {
    co_await Seconds(0.01f);
    if (WriteFileAtomic(Device::DataFolder() / fileName, Renderer::Screenshot().EncodePng()))
        written();
}

}  // namespace

std::string GetBitWNumber(std::string_view prefix, u64 amount, u32 unit, u8 decimals, std::string_view suffix) {
    return amount < unit ? Amount(prefix, static_cast<f32>(amount)) : InUnits(prefix, amount, unit, decimals, suffix);
}

std::string GetBitNumber(std::string_view prefix, u64 amount, u32 unit, u8 decimals, std::string_view suffix) {
    // Both sides are compared as f32, where GetBitWNumber compares integers. The two agree while
    // amount and unit fit in 24 bits; beyond that, rounding can make an amount just below the unit
    // count as equal to it.
    const auto rounded = static_cast<f32>(amount);
    return rounded < static_cast<f32>(unit) ? Amount(prefix, rounded) : InUnits(prefix, amount, unit, decimals, suffix);
}

std::string GetBitNumberWNumFont(std::string_view prefix, u64 amount, u32 unit, u8 decimals, std::string_view suffix) {
    // The test for zero guards the integer division below, which drops the remainder before any
    // decimals are applied: 29999 with a unit of 10000 counts as 2.
    if (amount < unit || unit == 0)
        return Amount(prefix, static_cast<f32>(amount));
    const u64 wholeUnits = amount / unit;
    return Amount(prefix, static_cast<f32>(wholeUnits), decimals, suffix);
}

std::string GetUnitWNumber(u64 amount) {
    return GetBitWNumber("X", amount, 10000, 0, "0000");
}

std::string GetUnitNumber(u64 amount) {
    // 9999 gives "x9999" and 25000 gives "x2.5万".
    return GetBitNumber("x", amount, 10000, 0, "万");
}

bool ISName(std::string_view name) {
    const std::u32string characters = ToCodePoints(name);
    // Works on code points, so an ideograph counts as one character and not as its bytes. An empty
    // name passes this test and is refused by the length below.
    if (!std::ranges::all_of(characters, IsNameCharacter))
        return RefuseName("GeRenInfo37");
    if (characters.size() < 2 || characters.size() > 7)
        return RefuseName("GeRenInfo23");
    return true;
}

std::string ToBase64hmac(std::string_view text, std::string_view key) {
    return Base64Encode(HmacSha1(text, key));
}

std::string DeCodingContext(std::string_view context, std::string_view key) {
    return NewRc4::DecryptRC4wq(context, key).value_or("");
}

std::string DeCodingFile(const std::string& filePath, std::string_view key) {
    return DeCodingContext(ReadTextFile(filePath).value_or(""), key);
}

void SaveScreenImage(std::string fileName, Owner owner, std::function<void()> written) {
    // The owner is attached to the callback alone; the routine itself runs under Forever().
    Routines::Start(Forever(), SaveScreenshot(std::move(fileName), {owner, std::move(written)}));
}

bool SaveScreenPart(const Rect& pixels, const std::filesystem::path& file) {
    const Image part = Renderer::Screenshot(pixels);
    if (part.IsEmpty()) {
        LogError("The picture {} was not saved: the rectangle at {} {} of {} by {} lies off the screen", file.string(),
                 pixels.x, pixels.y, pixels.width, pixels.height);
        return false;
    }
    return WriteFileAtomic(file, part.EncodeRgbPng());  // It logs its own failure.
}

}  // namespace GameTools
