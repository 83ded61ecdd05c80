/*
 * Fetches, caches and uploads the players' head pictures. GetPlayerHeader answers from memory or
 * queues a download; UpdateHead has to be called regularly, as it works through that queue one
 * entry at a time and moves the single upload along. An upload lives in m_Upload: its file is
 * loaded, the server is asked for consent, and HandleCmd then sends chunks as the answers arrive
 * until a completion command ends it. Downloads and finished uploads both end in
 * GetPlayerHeaderResult, which fills the memory cache and tells whoever asked.
 */
#include "player/avatars/header_manager.h"

#include "base/containers.h"
#include "base/files.h"
#include "config/server_setting.h"
#include "core/game_tools.h"
#include "core/runtime_info.h"
#include "net/cmd_handler.h"
#include "net/protocol/commands/game.h"
#include "platform/web/web_parameters.h"
#include "player/managers/requests.h"
#include "player/role_info.h"
#include "ui/widgets/sprite.h"

namespace {

// RequestUpload sends the size as a u16, so a limit above 65535 would let it be cut short. A
// picture of the full 32767 bytes takes 512 chunks, the last of 63 bytes.
constexpr size_t MaxUploadBytes = 32767;
constexpr size_t ChunkBytes = 64;
// One mebibyte, checked before decoding, so a larger body is not decoded at all.
constexpr size_t MaxDownloadBytes = 1 << 20;
constexpr int MaxDownloadSide = 2048;
constexpr size_t NickNameLength = 16;

// With the crc in the name, a changed picture gets a file of its own beside the old one: 7 and 99
// give "7_99.jpg". The server and the local cache use the same name.
std::string FileName(u32 id, u32 crc) {
    return Format("{0}_{1}.jpg", id, crc);
}

std::string CachePath(u32 id, u32 crc) {
    return RuntimeInfo::GetLocalDirectory() + "/images/" + FileName(id, crc);
}

std::unique_ptr<HttpRequest> Load(std::string url) {
    return std::unique_ptr<HttpRequest>(new HttpRequest(Http::Get(std::move(url))));
}

}  // namespace

TexturePtr HeaderManager::GetPlayerHeader(u32 playerid, u32 crc, HeaderOptType opt, HeaderExtra extraData) {
    if (const TexturePtr* cached = Find(mPlayerHeader, playerid))
        return *cached;
    // Null means that the picture is on order; `opt` and `extraData` wait in the queue for the
    // delivery. Repeated requests are not merged, so two for one player lead to two deliveries.
    m_DownList.push_back({opt, playerid, crc, std::move(extraData)});
    return nullptr;
}

void HeaderManager::GetPlayerHeaderResult(u32 id, const TexturePtr& texture, HeaderOptType opt,
                                          const HeaderExtra& extraData) {
    // A failure is delivered but not remembered, so the next GetPlayerHeader queues another try.
    if (texture)
        mPlayerHeader[id] = texture;
    Deliver(opt, id, texture, extraData);
}

bool HeaderManager::SaveTex(u32 id, u32 crc, ByteView bytes) {
    return WriteFileAtomic(CachePath(id, crc), bytes);
}

void HeaderManager::UpdateHead(f32 delta) {
    CheckDownList();
    if (!m_Upload)
        return;
    // RequestUpload takes Load away, so the request goes out once, and the wait for the server's
    // consent enters neither branch.
    if (m_Upload->Allowed) {
        m_Upload->SinceLastChunk += delta;
        if (m_Upload->SinceLastChunk > UPLOAD_TIMEOUT)
            FailUpload();
    } else if (m_Upload->Load && m_Upload->Load->IsDone()) {
        RequestUpload(*m_Upload);
    }
}

void HeaderManager::CheckDownList() {
    if (m_ActiveDown) {
        if (!m_ActiveDown->Load->IsDone())
            return;
        // The slot is emptied before the delivery, so code that the delivery runs does not find
        // the finished download still active.
        const DownPlayerHeader done = std::move(*m_ActiveDown);
        m_ActiveDown.reset();
        FinishDownload(done);
    }
    if (m_DownList.empty())
        return;
    // Takes the first entry without shifting the rest, which changes their order: A, B and C are
    // loaded as A, C, B.
    std::swap(m_DownList.front(), m_DownList.back());
    DownPlayerHeader& next = m_ActiveDown.emplace(std::move(m_DownList.back()));
    m_DownList.pop_back();

    const std::string cached = CachePath(next.PlayerID, next.Crc);
    // A cached file is loaded through the same kind of request, so FinishDownload treats both
    // alike; Local only keeps the file from being written again.
    next.Local = FileExists(cached);
    next.Load = Load(next.Local ? "file:///" + cached
                                : ServerSetting::httpConfig.head_ip + "VidoVevazuv/images/" +
                                      FileName(next.PlayerID, next.Crc));
}

void HeaderManager::FinishDownload(const DownPlayerHeader& download) {
    const HttpResponse& response = download.Load->Response();
    std::optional<Image> image;
    // A failed, oversized or undecodable body leaves `image` empty, and whoever asked still gets
    // an answer, with a null texture.
    if (response.Ok() && response.Body.size() <= MaxDownloadBytes)
        image = Image::Decode(AsBytes(response.Body), MaxDownloadSide);
    // Has to come before the texture is made, which moves the image away.
    if (image && !download.Local)
        SaveTex(download.PlayerID, download.Crc, image->EncodeJpeg());
    GetPlayerHeaderResult(download.PlayerID, image ? Texture::FromImage(std::move(*image)) : nullptr, download.Opt,
                          download.extraData);
}

void HeaderManager::UploadHeader(const std::string& path) {
    // One upload at a time: a second call is dropped without a tip.
    if (m_Upload)
        return;
    if (!FileExists(path))
        return ShowKeyTip("tipstext3", 4);
    m_Upload = UploadData();
    m_Upload->Load = Load("file:///" + path);
}

void HeaderManager::RequestUpload(UploadData& upload) {
    const auto load = std::move(upload.Load);
    auto image = load->Response().Ok() ? Image::Decode(AsBytes(load->Response().Body)) : std::nullopt;
    if (!image)
        return FailUpload("tipstext1", 3);
    // The limit applies to this new encoding, not to the chosen file, and these are the bytes that
    // the chunks carry. It is made before the image is moved into the texture.
    upload.TexData = image->EncodeJpeg();
    if (upload.TexData.size() > MaxUploadBytes)
        return FailUpload("Change_Header_Field", 4);
    upload.Tex = Texture::FromImage(std::move(*image));
    NetCmdUploadImgRequest request;
    request.Size = static_cast<u16>(upload.TexData.size());
    SendRequest(request);
}

bool HeaderManager::HandleCmd(const NetCmdPack& pack) {
    if (!pack.cmd)
        return false;
    if (const auto* answer = pack.cmd->TryAs<NetCmdUploadImgResponse>()) {
        if (answer->AllowUpload == 0) {
            FailUpload();
        } else if (m_Upload && m_Upload->Tex) {
            // Tex is set once the picture has passed its checks, so a consent that arrives earlier
            // starts nothing.
            m_Upload->Allowed = true;
            SendChunk(*m_Upload);
        }
    } else if (const auto* receipt = pack.cmd->TryAs<NetCmdUploadImgChunkResponse>()) {
        // A receipt that belongs to no running upload is still reported as handled.
        if (!m_Upload || !m_Upload->Allowed)
            return true;
        // An even result is a failure. An odd one below 128, such as 1, asks for the next chunk;
        // 129 sends nothing more and leaves the end to the completion command.
        if ((receipt->UploadResult & 1) == 0)
            FailUpload();
        else if (receipt->UploadResult < 128)
            SendChunk(*m_Upload);
    } else if (const auto* end = pack.cmd->TryAs<NetCmdUploadImgComplete>()) {
        CompleteUpload(*end);
    } else {
        return false;
    }
    return true;
}

void HeaderManager::SendChunk(UploadData& upload) {
    // UploadSize is both the bytes sent so far and the next start index. It cannot pass the end,
    // since a chunk is no longer than what is left.
    const ByteView left = ByteView(upload.TexData).subspan(upload.UploadSize);
    if (left.empty())
        return;
    NetCmdUploadImgChunk chunk;
    chunk.StartIndex = upload.UploadSize;
    chunk.Size = static_cast<u16>(std::min(ChunkBytes, left.size()));
    chunk.ImgData.assign(left.begin(), left.begin() + chunk.Size);
    upload.UploadSize += chunk.Size;
    // The timeout thus limits the wait after each chunk, not the whole upload.
    upload.SinceLastChunk = 0;
    // Rounded down, so 100 comes only with the last byte: 32704 of 32767 gives 99. The early
    // return above rules out a division by zero.
    const auto percent = static_cast<u32>(upload.UploadSize * size_t{100} / upload.TexData.size());
    SendRequest(chunk);
    if (percent == 100)
        CloseWaitBox();
    else
        ShowTip(KeyText("uploading", percent), 40);
}

void HeaderManager::CompleteUpload(const NetCmdUploadImgComplete& reply) {
    // Emptied first, so a repeated completion finds nothing to do.
    const auto upload = std::exchange(m_Upload, std::nullopt);
    if (!upload)
        return;
    if (reply.Result != 1 || !upload->Tex)
        return FailUpload();
    // Filed under the crc that the server reports, so a later download with that crc finds it on
    // disk.
    SaveTex(Me().GetUserID(), reply.ImgCrc, upload->TexData);
    GetPlayerHeaderResult(Me().GetUserID(), upload->Tex, HeaderOptType::HEADER_UPLOAD, {});
    ShowKeyTip("uploadok", 2);
}

void HeaderManager::FailUpload(std::string_view tipKey, f32 seconds) {
    ClearUpload();
    ShowKeyTip(tipKey, seconds);
}

void HeaderManager::GetUserInfoByFishIdHttpRequest(const std::string& fisherid, Ref<Node> panel) {
    // The first panel to wait for an ID stays; a second call sends another request but does not
    // replace it.
    if (Ref<Node>& waiting = userTransformDictionary[fisherid]; !waiting)
        waiting = panel;
    WebService::Post(&m_Lifetime, "V1_B_001C", GetUserInfoByFishIdInputParameter{.gameuserid = fisherid},
                     [this](const Json& data) {
                         // The ID in the reply finds the panel, so replies may come in any order.
                         // Extracting the entry lets the panel go, and a second reply for the same
                         // ID changes nothing.
                         const auto entry = userTransformDictionary.extract(data["gameuserid"].Text());
                         if (!entry || !entry.mapped())
                             return;
                         GameTools::SetLabelText(entry.mapped(), "user_info_bg/PlayerInfo/Label",
                                                 data["nickname"].Text(), NickNameLength);
                         if (const auto frame = entry.mapped()->Find<Sprite>("user_info_bg/VipHead"))
                             frame->SetSprite("vip_" + data["viplevel"].Text());
                     });
}
