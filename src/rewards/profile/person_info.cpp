/*
 * Reads a profile reply over a copy of an earlier profile, all or nothing, and tells built-in head
 * numbers from others.
 */
#include "rewards/profile/person_info.h"

#include "core/global_hall_ui_mgr.h"

namespace {

// False means only that a value has the wrong kind. A missing or null member counts as success and
// leaves the field alone, as does a failed conversion.
template <class T>
bool Take(const Json& main, std::string_view name, T& field) {
    if (!main.Has(name) || main[name].IsNull())
        return true;
    if constexpr (std::is_same_v<T, std::string>) {
        const std::optional<std::string> text = main[name].TryText();
        if (text)
            field = *text;
        return text.has_value();
    } else {
        const std::optional<T> number = main[name].template TryNumber<T>();
        if (number)
            field = *number;
        return number.has_value();
    }
}

}  // namespace

std::optional<PersonInfo> PersonInfo::From(const Json& main, PersonInfo base) {
    if (!main.IsObject())
        return std::nullopt;
    // The chain stops at the first bad member, perhaps with some fields already overwritten. That
    // does no harm, since base is a copy and is dropped.
    const bool whole = Take(main, "needcharge", base.needcharge) && Take(main, "chargenum", base.chargenum) &&
                       Take(main, "signtext", base.signtext) && Take(main, "nickname", base.nickname) &&
                       Take(main, "id", base.id) && Take(main, "viplevel", base.viplevel) &&
                       Take(main, "nexlevel", base.nexlevel) && Take(main, "username", base.username) &&
                       Take(main, "headid", base.headid) && Take(main, "xb", base.xb);
    return whole ? std::optional(std::move(base)) : std::nullopt;
}

std::optional<u32> PersonInfo::BuiltInHead() const {
    // The negative test is needed by itself: cmp_greater_equal compares true values, so -1 would
    // pass as below the limit.
    if (headid < 0 || std::cmp_greater_equal(headid, GlobalHallUIMgr::BuiltInHeads))
        return std::nullopt;
    return static_cast<u32>(headid);
}
