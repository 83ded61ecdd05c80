// The announcements of what players have bought. Nothing here makes one, but the client asks only once for the list.

#include "net/protocol/commands/announcement.h"
#include "sandbox/feature.h"

namespace sandbox {
namespace {

class Announcements final : public Feature {
public:
    explicit Announcements(Sandbox& sandbox) : Feature(sandbox) { On(&Announcements::SendAll); }

private:
    void SendAll(Account& account, const CL_Cmd_GetAllAnnouncement&) {
        m_Sandbox.SendList<LC_Cmd_GetAllAnnouncement>(account, {});
    }
};

SANDBOX_FEATURE(Announcements);

}  // namespace
}  // namespace sandbox
