#include "config/update/http_download.h"

#include <fstream>
#include <mutex>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/net/http.h"
#include "engine/os/jobs.h"

namespace {

// The background half of one request. Only TakeReports belongs to the main thread.
class Transfer {
public:
    explicit Transfer(DownloadInfo request) : m_Info(std::move(request)) {}

    void Run() {
        if (!m_Info.nIsSavaeFile)
            return Report(FetchIntoMemory());
        for (std::size_t i = 0; i < m_Info.tSavaeFullFilePath.size() && !Jobs::IsCancelled(); ++i) {
            m_Info.nDownloadIndex = i;
            Report(FetchFile(i));
        }
    }

    std::vector<DownloadInfo> TakeReports() {
        const std::lock_guard lock(m_Lock);
        return std::exchange(m_Reports, {});
    }

private:
    HttpQuery Query() const {
        return {.Url = m_Info.nNowDownloadURL, .TimeoutMs = m_Info.nDownloadTimeout, .Http10 = true};
    }

    DownloadResult FetchIntoMemory() {
        HttpResponse response = Http::Perform(Query());
        if (!response.Ok()) {
            if (!Jobs::IsCancelled())
                LogError("Error:{}", response.Error);
            return DownloadResult::Fail;
        }
        m_Info.nToFileData = std::move(response.Body);
        return DownloadResult::Success;
    }

    DownloadResult FetchFile(std::size_t index) {
        if (index >= m_Info.tDownlaodURL.size())
            return DownloadResult::Fail;
        m_Info.nNowDownloadURL = m_Info.tDownlaodURL[index];
        m_Info.nSavaeFullFilePath = m_Info.tSavaeFullFilePath[index];
        const i64 total = HttpDownload::GetLength(m_Info.nNowDownloadURL, m_Info.nDownloadTimeout);
        if (total == 0)
            return DownloadResult::NotFindFile;
        m_Info.nNowTotalSize = total;

        // Without a length there is no telling how much of a stored part is good, or whether the body was whole.
        const bool isLengthKnown = total > 0;
        if (!isLengthKnown || StoredSize() < total) {
            if (!Receive(isLengthKnown ? StoredSize() : 0) || (isLengthKnown && StoredSize() != total))
                return DownloadResult::Fail;
        }
        m_Info.tIsDone = index + 1 == m_Info.tDownlaodURL.size();
        return m_Info.tIsDone ? DownloadResult::AllDownloadFinished : DownloadResult::Success;
    }

    i64 StoredSize() const {
        std::error_code error;
        const auto size = std::filesystem::file_size(m_Info.nSavaeFullFilePath, error);
        return error ? 0 : static_cast<i64>(size);
    }

    bool Receive(i64 from) {
        const std::filesystem::path path = m_Info.nSavaeFullFilePath;
        if (path.has_parent_path() && !MakeFolders(path.parent_path()))
            return false;
        std::ofstream file;
        HttpQuery query = Query();
        query.RangeStart = static_cast<u64>(from);
        query.OnData = [&](int status, std::string_view piece) {
            // A server that ignores the range sends the file from its beginning.
            if (!file.is_open())
                file.open(path,
                          std::ios::binary | (status == HttpStatus::PartialContent ? std::ios::app : std::ios::trunc));
            file.write(piece.data(), std::ssize(piece));
            CountProgress(std::ssize(piece));
            return file.good();
        };
        return Http::Perform(query).Ok() && file.flush().good();
    }

    void CountProgress(i64 bytes) {
        m_Info.nLocalFileTotalSize += bytes;
        m_BytesSinceReport += bytes;
        const i64 now = Clock::Current().TickMs();
        if (static_cast<f32>(now - m_ReportedAtMs) < m_Info.nUpdateExeCallTime * 1000)
            return;
        m_ReportedAtMs = now;
        m_Info.nTimeDownSpeed = std::exchange(m_BytesSinceReport, 0);
        Report(DownloadResult::Downloading);
    }

    void Report(DownloadResult state) {
        m_Info.tDownloadState = state;
        const std::lock_guard lock(m_Lock);
        m_Reports.push_back(m_Info);
    }

    DownloadInfo m_Info;
    i64 m_BytesSinceReport = 0;
    i64 m_ReportedAtMs = Clock::Current().TickMs();
    std::mutex m_Lock;
    std::vector<DownloadInfo> m_Reports;
};

}  // namespace

void HttpDownload::DownLoad(DownloadInfo request, DownlaodFileCallback tDownloadCallback) {
    tDownloadList.push_back({std::move(request), std::move(tDownloadCallback)});
    StartTask();
}

void HttpDownload::UpgradeVeresionFiles(DownloadInfo request, DownlaodFileCallback tDownloadCallback) {
    for (const std::string& path : request.tSavaeFullFilePath)
        RemoveFile(path);
    DownLoad(std::move(request), std::move(tDownloadCallback));
}

i64 HttpDownload::GetLength(const std::string& url, u32 timeoutMs) {
    const HttpResponse response = Http::Perform({.Url = url, .Method = "HEAD", .TimeoutMs = timeoutMs});
    return response.Ok() ? response.ContentLength : 0;
}

void HttpDownload::StartTask() {
    if (!m_Serving.IsRunning())
        m_Serving = Routines::Start(&m_Lifetime, ServeQueue());
}

Routine HttpDownload::ServeQueue() {
    while (!tDownloadList.empty()) {
        const DownlaodFileCallback callback = tDownloadList.front().Callback;
        const auto transfer = std::make_shared<Transfer>(std::move(tDownloadList.front().Request));
        tDownloadList.pop_front();
        const Job job = Jobs::Start([transfer] { transfer->Run(); });
        for (bool isDone = false; !isDone;) {
            co_await NextFrame();
            isDone = job.IsDone();  // Asked first, so that the last report cannot be missed.
            for (const DownloadInfo& report : transfer->TakeReports())
                callback(report, report.tDownloadState);
        }
    }
}
