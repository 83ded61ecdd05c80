#include "config/update/resource_packs.h"

#include "base/byte_stream.h"
#include "base/crc.h"
#include "base/log.h"
#include "base/lzma_pack.h"
#include "core/report_exception.h"
#include "core/runtime_info.h"

Routine ResourcePacks::UnzipProcess() {
    for (std::size_t slot = 0; slot < RES_NUM; ++slot) {
        const auto group = static_cast<ResType>(slot);
        if (!Unpack(group, RuntimeInfo::GetResStreamingPath(group)))
            co_return;
        m_Progress = static_cast<f32>(slot + 1) / RES_NUM;
        co_await EndOfFrame();
    }
    m_bHasVerFile = true;
    if (!SaveVersion())
        ReportException::Instance().AddException("Exception:保存版本文件失败:");
}

bool ResourcePacks::Unpack(ResType group, const std::string& packed) {
    const Bytes pack = ReadFile(packed).value_or(Bytes());
    const auto content = LZMA::Decompress(pack);
    if (content && WriteFileAtomic(RuntimeInfo::GetResPersistentPath(group), *content)) {
        SetResVersion(group, Crc::Crc32(pack), static_cast<u32>(content->size()));
        return true;
    }
    m_Error = "资源解压失败:" + packed;
    if (pack.empty())
        LogError("解压失败，未找到文件:missing or empty, Path:{}", packed);
    else
        ReportException::Instance().AddException("Exception:解压文件失败: " + packed);
    return false;
}

bool ResourcePacks::SaveVersion() const {
    ByteWriter checksums;
    for (const ResVersion& version : ResVer)
        checksums.Write(version.ResCrc);
    ByteWriter file;
    file.Write(Crc::Crc32(checksums.Written()));
    file.WriteBytes(checksums.Written());
    return RuntimeInfo::SaveLocalFile(RuntimeInfo::GetVersionFileName(), file.Written());
}
