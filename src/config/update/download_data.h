// A download that is polled rather than called back, and what becomes of its result.
#pragma once

#include <any>
#include <atomic>
#include <limits>
#include <string>
#include <vector>

#include "base/hook.h"
#include "base/types.h"

enum class DownloadType {
    DOWNLOAD_DEFAULT,
    DOWNLOAD_RANK_INFO,
    DOWNLOAD_Month_Rank,
    DOWNLOAD_CHECK_VER,
    DOWNLOAD_MULTI_FILE,
    DOWNLOAD_ANNOUNCEMENT,
};

enum class DownloadState : u8 { DS_DOWNLOADING, DS_DOWNLOADED_OK, DS_DOWNLOADED_ERROR };

// A worker stores the bytes and then the state; the main thread reads the bytes once it has seen the state.
class DownloadData {
public:
    static constexpr u32 NotQueued = std::numeric_limits<u32>::max();

    DownloadData(std::string url, std::any data, DownloadType type)
        : Data(std::move(data)), m_Url(std::move(url)), m_DownType(type) {}

    const std::string& URL() const { return m_Url; }
    DownloadType Type() const { return m_DownType; }
    const ::Bytes& Bytes() const { return m_Bytes; }
    std::string_view Text() const { return AsText(m_Bytes); }
    void SetBytes(::Bytes bytes) {
        m_Bytes = std::move(bytes);
        DownloadBytes = static_cast<u32>(m_Bytes.size());
    }

    bool IsQueue() const { return Queue != NotQueued; }
    bool IsCompletion() const { return DownState != DownloadState::DS_DOWNLOADING; }
    bool IsOK() const { return DownState == DownloadState::DS_DOWNLOADED_OK; }
    bool HasError() const { return DownState == DownloadState::DS_DOWNLOADED_ERROR; }

    std::any Data;  // The caller's own.
    std::atomic<u32> Queue = NotQueued;
    std::atomic<u32> DownloadBytes = 0;
    std::atomic<DownloadState> DownState = DownloadState::DS_DOWNLOADING;

private:
    std::string m_Url;
    DownloadType m_DownType;
    ::Bytes m_Bytes;
};

struct AnnouncementData {
    std::string Title;
    std::string Date;
    std::string Content;
};

class DownloadHandler {
public:
    static inline Hook<void(ByteView document)> RanksDownloaded;

    // Hands a rank list on, or reads announcements and gives them back.
    static std::vector<AnnouncementData> Handle(const DownloadData& download);
};
