#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/singleton.h"
#include "engine/routine.h"

enum class DownloadResult { Success = 0, Fail = 1, NotFindFile = 2, Downloading = 3, AllDownloadFinished = 4 };

// One request, and how far it has got. Each report is a copy of it.
struct DownloadInfo {
    // True saves each of tDownlaodURL to its path, resuming what is there. False fetches nNowDownloadURL into
    // nToFileData.
    bool nIsSavaeFile = true;
    std::vector<std::string> tDownlaodURL;
    std::vector<std::string> tSavaeFullFilePath;
    std::string nNowDownloadURL;
    u32 nDownloadTimeout = 6000;  // Milliseconds.
    f32 nUpdateExeCallTime = 1;   // Seconds between progress reports.

    DownloadResult tDownloadState = DownloadResult::Success;
    std::size_t nDownloadIndex = 0;  // The file that the report is about.
    std::string nSavaeFullFilePath;
    i64 nNowTotalSize = 0;        // Of that file.
    i64 nTimeDownSpeed = 0;       // Bytes since the last progress report.
    i64 nLocalFileTotalSize = 0;  // Bytes received, over all files.
    bool tIsDone = false;         // The last file is complete.
    std::string nToFileData;
};

using DownlaodFileCallback = Callback<void(const DownloadInfo& varInfo, DownloadResult varResultType)>;

// Downloads in the background, one request after the other. Every report reaches its callback once, in order, on the
// main thread.
class HttpDownload : public Singleton<HttpDownload> {
public:
    static HttpDownload& GetInstacne() { return Instance(); }

    void DownLoad(DownloadInfo request, DownlaodFileCallback tDownloadCallback);
    // Downloads the files afresh.
    void UpgradeVeresionFiles(DownloadInfo request, DownlaodFileCallback tDownloadCallback);

    // The length that the server states: 0 on any error, -1 when it states none. Blocks, so it is for jobs.
    static i64 GetLength(const std::string& url, u32 timeoutMs);

private:
    struct Task {
        DownloadInfo Request;
        DownlaodFileCallback Callback;
    };

    void StartTask();
    Routine ServeQueue();

    std::deque<Task> tDownloadList;
    RoutineHandle m_Serving;
    Lifetime m_Lifetime;
};
