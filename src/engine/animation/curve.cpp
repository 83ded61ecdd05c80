/*
 * Reads curves and easing names from text, and evaluates curves. ParseValue gives each piece an
 * evenly spaced time, which ParseKey replaces if the piece has its own. It accepts only keys in
 * order of time, because At finds its place by binary search.
 */
#include "engine/animation/curve.h"

#include "base/text.h"
#include "engine/render/color.h"
#include "engine/resources/text_value.h"

namespace {

// Maps the way between two keys, 0 to 1. Halfway, In gives 0.25, Smooth 0.5 and Out 0.875. Step
// stays at 0, so the earlier key holds until the next one is reached.
f32 Ease(Blend blend, f32 t) {
    switch (blend) {
        case Blend::Linear:
            break;
        case Blend::Smooth:
            return t * t * (3 - 2 * t);
        case Blend::In:
            return t * t;
        case Blend::Out:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Blend::Step:
            return 0;
    }
    return t;
}

// Expects a key with its default time set and a width of 0, since numbers are appended at the
// width.
bool ParseKey(std::string_view text, Curve::Key& key) {
    if (const size_t colon = text.find(':'); colon != text.npos) {
        if (!ParseValue(text.substr(0, colon), key.time))
            return false;
        text.remove_prefix(colon + 1);
    }
    text = Trim(text);
    if (Color color; text.starts_with('#') && ParseValue(text, color)) {
        key = {key.time, {color.r, color.g, color.b, color.a}, 4};
        return true;
    }
    std::vector<f32> numbers;
    if (!ParseValue(text, numbers) || numbers.empty() || numbers.size() > 4)
        return false;
    for (const f32 number : numbers)
        key.value[key.width++] = number;
    return true;
}

}  // namespace

Vec4 Curve::At(f32 time) const {
    if (Keys.empty())
        return Vec4(0);
    // The first key strictly later than the time. The key before it is therefore earlier than
    // `next`, and the division below never meets 0, even where two keys share a time to make a
    // jump.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::time);
    if (next == Keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == Keys.end())
        return last.value;
    return Lerp(last.value, next->value, Ease(Easing, (time - last.time) / (next->time - last.time)));
}

bool ParseValue(std::string_view text, Curve& value) {
    const std::vector<std::string> pieces = Split(text, ',');
    // The old keys are gone even if parsing then fails.
    value.Keys.clear();
    for (const std::string& piece : pieces) {
        // Three pieces get 0/2, 1/2 and 2/2, so 0, 0.5 and 1.
        Curve::Key key{Fraction(f32(value.Keys.size()), f32(pieces.size() - 1)), Vec4(0), 0};
        if (!ParseKey(piece, key))
            return false;
        value.Keys.push_back(key);
    }
    return !value.Keys.empty() && std::ranges::is_sorted(value.Keys, {}, &Curve::Key::time);
}

bool ParseValue(std::string_view text, Blend& value) {
    // In the order of Blend, as the index found is cast to it.
    constexpr std::string_view names[] = {"linear", "smooth", "in", "out", "step"};
    const auto found = std::ranges::find(names, text);
    if (found != std::end(names))
        value = Blend(found - names);
    return found != std::end(names);
}
