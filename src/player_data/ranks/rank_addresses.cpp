/*
 * Builds the two addresses of a rank download: first the name service's, from settings, then the
 * document's, from the notice base and a name that must pass StaysUnderBase.
 */
#include "player_data/ranks/rank_addresses.h"

#include <algorithm>

#include "base/text.h"
#include "base/types.h"
#include "engine/os/settings.h"

namespace {

const Setting<std::string> NameServiceHost("ranks.name_service_host", "http://127.0.0.1");
const Setting<u16> NameServicePort("ranks.name_service_port", 8080);

bool StaysUnderBase(std::string_view name) {
    // Taken as unsigned, so that the bytes of UTF-8 letters do not count as negative and thus as
    // control characters.
    const auto isControl = [](unsigned char character) { return character < ' ' || character == 0x7F; };
    return std::ranges::none_of(name, isControl) && !name.starts_with('/') && !Contains(name, "..") &&
           name.find_first_of("@?#\\") == name.npos;
}

}  // namespace

std::string RankNameServiceAddress() {
    return NameServiceHost.Get() + ":" + std::to_string(NameServicePort.Get()) + "/getfish/api/getfish/getxmlname";
}

std::optional<std::string> RankDocumentAddress(std::string_view noticeBase, std::string_view name) {
    const size_t scheme = noticeBase.find("://");
    // The search starts after "://", whose own slashes would otherwise be found first.
    const size_t path = noticeBase.find('/', scheme == noticeBase.npos ? 0 : scheme + 3);
    // The web server will undo any percent signs.
    if (!StaysUnderBase(UrlDecode(name)))
        return std::nullopt;

    std::string address(noticeBase.substr(0, path));
    if (address.ends_with(":80"))
        address += "10";
    // Without a slash between them, the name would become part of the host's.
    address += path == noticeBase.npos ? "/" : noticeBase.substr(path);
    return address.append(name);
}
