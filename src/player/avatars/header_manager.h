// Players' own pictures: from memory, the device's cache or the picture server, one download at a time. It also uploads
// the local player's new picture, in chunks over the game connection.
#pragma once

#include <map>
#include <variant>

#include "base/hook.h"
#include "base/singleton.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

struct NetCmdPack;
struct NetCmdUploadImgComplete;

// Who is waiting for a picture.
enum class HeaderOptType : u8 {
    HEADER_UPLOAD,
    HEADER_ME,
    HEADER_SCENE,
    HEADER_HALLFRIEND,
    HEADER_FRIEND,
    HEADER_CHATS,
    HEADER_VIPJOIN,
    HEADER_ROOMCHATS,
    HEADER_FIND,
    HEADER_BLACK,
    HEADER_RANK,
    HEADER_MATCH,
    HEADER_CARDS,
    HEADER_NIUNIU,
    HEADER_NIUNIUHOST,
    HEADER_NIUNIUVIP,
    HEADER_NIUNIUNORMAL,
    HEADER_MATCHRANK,
    HEADER_FORESTDANCE,
    HEADER_FORESTDANCEVIP,
    HEADER_FORESTDANCEHOST,
    HEADER_FORESTDANCENORMAL,
    HEADER_CAR_SELF,
    HEADER_CAR_HOST,
    HEADER_CAR_PlAYER_LIST,
    HEADER_GAME_SHARE,
    HEADER_OHTERHEAD,
    HEADER_GIVE,
    HEADER_SELECTROOM,
};

// Handed back with the picture: a seat or a user id, or a text.
using HeaderExtra = std::variant<u32, std::string>;

// What the UI events carry, except UpdateMatchTex (a TexturePtr) and UpdateInformationHead (a RankHeader).
struct FriendHeader {
    u32 userID = 0;
    TexturePtr tex;
};
struct RankHeader {
    HeaderExtra extra;
    TexturePtr tex;
};

class HeaderManager final : public Singleton<HeaderManager> {
public:
    static constexpr f32 UPLOAD_TIMEOUT = 20;

    // The player's picture in memory, whatever its CRC. Otherwise null, and it is delivered to `opt` later.
    TexturePtr GetPlayerHeader(u32 playerid, u32 crc, HeaderOptType opt, HeaderExtra extraData = {});
    // Keeps and delivers a picture. Null stands for a failed download.
    void GetPlayerHeaderResult(u32 id, const TexturePtr& texture, HeaderOptType opt, const HeaderExtra& extraData);
    void ClearCachTexture() { mPlayerHeader.clear(); }
    static bool SaveTex(u32 id, u32 crc, ByteView bytes);

    // Ignored while another upload is under way.
    void UploadHeader(const std::string& path);
    void ClearUpload() { m_Upload.reset(); }

    // Fills the seat panel with that player's name and VIP frame from the web service.
    void GetUserInfoByFishIdHttpRequest(const std::string& fisherid, Ref<Node> panel);
    void ForgetSeatPanels() { userTransformDictionary.clear(); }

    void UpdateHead(f32 delta);
    bool HandleCmd(const NetCmdPack& pack);

    static inline Hook<void(HeaderOptType opt, u32 id, const TexturePtr& texture, const HeaderExtra& extraData)>
        Deliver;

private:
    struct DownPlayerHeader {
        HeaderOptType Opt{};
        u32 PlayerID = 0;
        u32 Crc = 0;
        HeaderExtra extraData;
        bool Local = false;
        std::unique_ptr<HttpRequest> Load = nullptr;
    };

    struct UploadData {
        std::unique_ptr<HttpRequest> Load;  // Null once the file is read.
        TexturePtr Tex;
        Bytes TexData;
        u16 UploadSize = 0;
        bool Allowed = false;
        f32 SinceLastChunk = 0;
    };

    void CheckDownList();
    void FinishDownload(const DownPlayerHeader& download);
    void RequestUpload(UploadData& upload);
    void SendChunk(UploadData& upload);
    void CompleteUpload(const NetCmdUploadImgComplete& reply);
    void FailUpload(std::string_view tipKey = "uploadfailed", f32 seconds = 2);

    std::map<u32, TexturePtr> mPlayerHeader;
    std::vector<DownPlayerHeader> m_DownList;
    std::optional<DownPlayerHeader> m_ActiveDown;
    std::optional<UploadData> m_Upload;
    std::map<std::string, Ref<Node>> userTransformDictionary;
    Lifetime m_Lifetime;
};
