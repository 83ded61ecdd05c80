/*
 * Fetches the operator's switches and cuts their bracketed lists into entries. Request starts a
 * routine for the owner, which posts the query, reads the reply into text fields and hands them to
 * the callback; the receiver splits the lists it needs.
 */
#include "scene_hud/user_prop_state.h"

#include "base/text.h"
#include "platform/web/web_parameters.h"
#include "platform/web/web_service.h"

namespace {

// Unlike other requests this one shows no tip when it fails, and does not look at the reply's code.
Routine Ask(std::function<void(const UserPropStateDomain&)> received) {
    auto request = WebService::Post("V1_E_007C", TransactionAndExchangeTipInfoInputParameter{});
    request.AcceptAnyCode();
    const std::optional<Json> reply = co_await request;
    // On failure the callback is never run, so a caller must not count on being told.
    if (!reply)
        co_return;
    received(UserPropStateDomain::Read(*reply));
}

}  // namespace

void UserPropStateDomain::Request(Owner owner, std::function<void(const UserPropStateDomain&)> received) {
    Routines::Start(owner, Ask(std::move(received)));
}

UserPropStateDomain UserPropStateDomain::Read(const Json& data) {
    return {.cannons = data["cannons"].Text(),
            .cannonstitle = data["cannonstitle"].Text(),
            .cannonvips = data["cannonvips"].Text(),
            .items = data["items"].Text(),
            .itemstitle = data["itemstitle"].Text()};
}

std::vector<std::string> UserPropStateDomain::GetSplitArray(std::string_view text) {
    return Split(text, ',');
}

std::vector<std::string> UserPropStateDomain::Entries(std::string_view list) {
    // "[1,0,1]" has 7 characters; the middle 5, "1,0,1", give three entries. "[]" gives none.
    return list.size() > 2 ? GetSplitArray(list.substr(1, list.size() - 2)) : std::vector<std::string>();
}
