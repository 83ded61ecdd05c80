// What the client fetches before it logs on: every file of the documents folder under /documents/, the two
// configuration documents enciphered under /config/, and their versions.

#include "base/crc.h"
#include "base/new_rc4.h"
#include "sandbox/feature.h"

namespace sandbox {
namespace {

class PublishedDocuments final : public Feature {
public:
    explicit PublishedDocuments(Sandbox& sandbox) : Feature(sandbox) {
        OnGet("/documents/*", &PublishedDocuments::Plain);
        OnGet("/stores/*", &PublishedDocuments::StoreServerList);
        OnGet("/config/*", &PublishedDocuments::Enciphered);
        OnGet("/config/versions", &PublishedDocuments::Versions);
    }

private:
    // Documents are held by name, so no path that a client asks for reaches the file system.
    const std::string* Requested(const HttpRequest& request) const {
        return m_Sandbox.Docs().Text(request.path.substr(request.path.find('/', 1) + 1));
    }

    HttpReply Plain(const HttpRequest& request) {
        const std::string* text = Requested(request);
        return text ? HttpReply::Xml(*text) : HttpReply::NotFound();
    }

    // Under the channel SDK each store has a server list of its own. Here they are all the same.
    HttpReply StoreServerList(const HttpRequest&) { return Plain({"GET", "/documents/server_list.xml"}); }

    HttpReply Enciphered(const HttpRequest& request) {
        const std::string* text = Requested(request);
        if (!text)
            return HttpReply::NotFound();
        const std::optional<std::string> enciphered = NewRc4::EncryptRC4wq(*text, m_Sandbox.Setup().fishKey);
        if (!enciphered)  // With an empty key.
            return {500, "The documents cannot be enciphered", "text/plain"};
        return HttpReply::Text(*enciphered);
    }

    // A document's version is its checksum, so that an edit reaches the client without anybody counting.
    HttpReply Versions(const HttpRequest&) {
        const auto version = [this](const char* name) {
            const std::string* text = m_Sandbox.Docs().Text(name);
            return std::to_string(text ? Crc::Crc32(AsBytes(*text)) : 0);
        };
        return HttpReply::Text(version(Documents::GameName) + "," + version(Documents::SettingsName));
    }
};

SANDBOX_FEATURE(PublishedDocuments);

}  // namespace
}  // namespace sandbox
