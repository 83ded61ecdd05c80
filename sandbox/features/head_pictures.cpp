// Players' own pictures: the upload in chunks, the picture server, and the profile that a seat panel looks up.
#include "base/crc.h"
#include "base/digest.h"
#include "base/format.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "sandbox/feature.h"

namespace sandbox {
namespace {

constexpr std::string_view Folder = "/heads/VidoVevazuv/images/";
constexpr u16 MaxPictureBytes = 32767;
// A face id up to this one names a built-in head.
constexpr u32 LastBuiltInFace = 100;
constexpr u8 Yes = 1;
constexpr u8 No = 0;

// Only the newest is kept.
struct OwnPicture {
    static constexpr const char* Key = "headPicture";
    std::string fileName;
    std::string base64;
    SAVED_FIELDS(fileName, base64)
};

class HeadPictures final : public Feature {
public:
    explicit HeadPictures(Sandbox& sandbox) : Feature(sandbox) {
        On(&HeadPictures::Begin);
        On(&HeadPictures::TakeChunk);
        OnGet(Format("{0}*", Folder), &HeadPictures::Serve);
        OnWeb("V1_B_001C", &HeadPictures::LookUp);
    }

    void OnLogoff(Account& account) override { m_Uploads.erase(account.Id()); }

private:
    // One upload per account. The bytes received so far also tell which StartIndex the next chunk
    // must have.
    struct Upload {
        std::size_t size = 0;
        Bytes received;
    };

    void Begin(Account& account, const NetCmdUploadImgRequest& request) {
        const bool allowed = request.Size > 0 && request.Size <= MaxPictureBytes;
        // A new request drops an unfinished upload even when it is refused itself, so chunks sent
        // after a refusal find no entry and are refused too.
        m_Uploads.erase(account.Id());
        if (allowed)
            m_Uploads[account.Id()].size = request.Size;
        Send(account, MakeCommand<NetCmdUploadImgResponse>(allowed ? Yes : No));
    }

    void TakeChunk(Account& account, const NetCmdUploadImgChunk& chunk) {
        Upload* upload = Find(m_Uploads, account.Id());
        // Chunks must follow each other without gap or overlap: after 1000 bytes the next must
        // start at 1000. A chunk that breaks the order or runs past the announced size ends the
        // whole upload, and the client has to begin again.
        if (!upload || chunk.StartIndex != upload->received.size() ||
            chunk.StartIndex + chunk.ImgData.size() > upload->size) {
            m_Uploads.erase(account.Id());
            return Send(account, MakeCommand<NetCmdUploadImgChunkResponse>(No));
        }
        upload->received.insert(upload->received.end(), chunk.ImgData.begin(), chunk.ImgData.end());
        if (upload->received.size() < upload->size)
            return Send(account, MakeCommand<NetCmdUploadImgChunkResponse>(Yes));
        // Taking the node out of the map ends the upload before the picture is published. The node
        // lives until the end of this statement, so the reference to its bytes holds throughout
        // Publish.
        Publish(account, m_Uploads.extract(account.Id()).mapped().received);
    }

    void Publish(Account& account, const Bytes& picture) {
        // The checksum doubles as the face id. One of 100 or less would select a built-in head, so
        // it is raised to 101.
        const u32 crc = std::max(Crc::Crc32(picture), LastBuiltInFace + 1);
        // The account id leads the name because Serve finds the owner by it: account 7 with
        // checksum 5000 gets "7_5000.jpg". Assigning the whole state replaces the previous
        // picture.
        account.State<OwnPicture>() = {std::to_string(account.Id()) + "_" + std::to_string(crc) + ".jpg",
                                       Base64Encode(picture)};
        account.role.dwFaceID = crc;
        Send(account, MakeCommand<NetCmdUploadImgComplete>(Yes, crc));
        Send(account, MakeCommand<LC_Cmd_ChangeRoleFaceID>(crc));
    }

    HttpReply Serve(const HttpRequest& request) {
        const std::string name = request.path.substr(Folder.size());
        // What stands before the first underscore is read as the account id. Without an underscore
        // the whole name is tried.
        Account* owner = FindAccount(name.substr(0, name.find('_')));
        // The full name must match, checksum included, so the address of a replaced picture is no
        // longer found.
        if (!owner || owner->State<OwnPicture>().fileName != name)
            return HttpReply::NotFound();
        const auto picture = Base64Decode(owner->State<OwnPicture>().base64);
        return picture ? HttpReply{200, std::string(AsText(*picture)), "image/jpeg"} : HttpReply::NotFound();
    }

    WebReply LookUp(Account&, const Json& parameters) {
        const std::string id = parameters["gameuserid"].Text();
        const Account* player = FindAccount(id);
        if (!player)
            return WebReply::Refused("There is no such player.");
        return Json::Object({{"gameuserid", id},
                             {"nickname", std::string_view(player->role.NickName)},
                             {"viplevel", player->role.VipLevel}});
    }

    Account* FindAccount(std::string_view userId) {
        // Text that is no number gives null just as an unknown id does, so callers have a single
        // case to handle.
        const auto id = Parse<u32>(userId);
        return id ? m_Sandbox.Accounts().Find(*id) : nullptr;
    }

    std::map<u32, Upload> m_Uploads;
};

SANDBOX_FEATURE(HeadPictures);

}  // namespace
}  // namespace sandbox
