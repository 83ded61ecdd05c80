/*
 * Sends pictures through the avatar manager and checks what it hands back, what it fetches over
 * HTTP and what it keeps on the device. Uploads travel as commands to the sandbox, while downloads
 * go to a local HTTP backend that passes them to the same sandbox. The work spans several frames,
 * so a test starts it, calls Settle and then looks at the recorded deliveries.
 */
#include "player/avatars/header_manager.h"

#include "base/files.h"
#include "base/format.h"
#include "config/server_setting.h"
#include "core/runtime_info.h"
#include "engine/net/local_http.h"
#include "net/protocol/commands/game.h"
#include "tests/player/model_test.h"

namespace {

using enum HeaderOptType;

class HeaderManagerTest : public ModelTest {
protected:
    HeaderManagerTest() {
        RuntimeInfo::GlobalInit();
        Http::SetBackend(&m_Http);
        ServerSetting::httpConfig.head_ip = "http://127.0.0.1/heads/";
        NetServices::OfferToAvatarService = [this](const NetCmdPack& pack) { return heads.HandleCmd(pack); };
        HeaderManager::Deliver = [this](HeaderOptType, u32 id, const TexturePtr& texture, const HeaderExtra&) {
            delivered.emplace_back(id, texture ? texture->Width() : 0);
        };
        WriteFileAtomic(photo, Image(Side, Side, Color::White).EncodePng());
    }
    // The backend and the lambdas belong to this fixture but are reached through static hooks, so
    // they must be unhooked before the members go away.
    ~HeaderManagerTest() override {
        Http::SetBackend(nullptr);
        NetServices::OfferToAvatarService = nullptr;
        HeaderManager::Deliver = nullptr;
    }

    // One pass moves files and HTTP, the manager and the network forward once each. An upload or
    // download needs several such turns, as one step's result starts the next.
    void Settle() {
        for (int i = 0; i < 40; ++i) {
            engine.RunFrames();
            heads.UpdateHead(0);
            Deliver();
        }
    }

    static constexpr int Side = 24;

    HeaderManager& heads = HeaderManager::Instance();
    const std::string photo = engine.Folder() / "photo.png";
    std::vector<std::pair<u32, int>> delivered;  // The player, and the picture's width or 0.
    int downloads = 0;
    bool garbled = false;

private:
    // Reads the flag at each request, so a test can set it after construction. A garbled reply
    // still has status 200, which leaves the decoding as the place where it fails.
    LocalHttp m_Http{[this](const HttpQuery& query) {
        ++downloads;
        const sandbox::HttpReply reply = box.OnHttp({query.Method, query.Url});
        return garbled ? HttpResponse{200, "", "no picture"}
                       : HttpResponse{reply.status, HttpStatus::ErrorOf(reply.status), reply.body};
    }};
};

TEST_F(HeaderManagerTest, AnUploadedPictureIsServedAndThenComesFromTheDevice) {
    heads.UploadHeader(photo);
    Settle();
    const u32 me = Me().GetUserID();
    const u32 crc = Me().GetFaceID();
    // A picture already in memory is returned even if the checksum asked for is another one.
    EXPECT_NE(heads.GetPlayerHeader(me, crc + 1, HEADER_ME), nullptr);

    const std::string cached = Format("{0}/images/{1}_{2}.jpg", RuntimeInfo::GetLocalDirectory(), me, crc);
    ASSERT_TRUE(FileExists(cached));
    RemoveFile(cached);
    for (int i = 0; i < 2; ++i) {
        // The first round finds neither memory nor file, so it downloads and saves again; the
        // second reads that file. With the upload this makes three deliveries but one download.
        heads.ClearCachTexture();
        EXPECT_EQ(heads.GetPlayerHeader(me, crc, HEADER_ME), nullptr);
        Settle();
    }
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(delivered, std::vector(3, std::pair(me, Side)));
}

TEST_F(HeaderManagerTest, UndecodableDownloadsFailInTurnAndAreNotCached) {
    garbled = true;
    for (const u32 id : {1, 2, 3, 4})
        heads.GetPlayerHeader(id, 500, HEADER_FRIEND);
    Settle();
    // Width 0 stands for no texture. Player 1 is served at once; the others wait and are taken
    // from the newest back, and a failure does not hold up the next.
    EXPECT_EQ(delivered, (decltype(delivered){{1, 0}, {4, 0}, {3, 0}, {2, 0}}));
    EXPECT_TRUE(std::filesystem::is_empty(RuntimeInfo::GetLocalDirectory() + "/images"));
}

TEST_F(HeaderManagerTest, RepliesThatComeBeforeTheFileIsReadSendAndSaveNothing) {
    heads.UploadHeader(photo);
    // Push runs the network but no engine frames, so these replies arrive while the photo is still
    // unread.
    Push(MakeCommand<NetCmdUploadImgResponse>(u8{1}));
    Push(MakeCommand<NetCmdUploadImgChunkResponse>(u8{1}));
    Push(MakeCommand<NetCmdUploadImgComplete>(u8{1}, 500u));
    Settle();
    EXPECT_EQ(Sent().Count(CMD_UPLOADING_CHUNK), 0u);
    EXPECT_TRUE(delivered.empty());
}

}  // namespace
