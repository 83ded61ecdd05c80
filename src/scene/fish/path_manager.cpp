/*
 * Hands the path file from a background job to its readers. Init creates an empty result and
 * starts the job that fills it; Finished withholds that result until the job is done, and the
 * other getters go through it.
 */
#include "scene/fish/path_manager.h"

#include "core/resources/res_manager.h"

bool PathManager::Init() {
    // Set as soon as a parse has started, so a damaged file is not parsed again. A missing asset
    // leaves it null, and a later call tries once more.
    if (m_Parsed)
        return true;
    const auto asset = ResManager::Instance().LoadObject<BinaryAsset>("NewFishData", "PathRes/");
    if (!asset)
        return false;
    m_Parsed = std::make_shared<std::optional<PathFile>>();
    // The job shares ownership of both the asset and the result, so neither can go away while it
    // runs.
    m_Parse = Jobs::Start([asset, parsed = m_Parsed] { *parsed = ReadPathFile(asset->Data); });
    return true;
}

std::optional<PathFile>* PathManager::Finished() const {
    return m_Parsed && m_Parse.IsDone() ? m_Parsed.get() : nullptr;
}

const PathFile* PathManager::File() const {
    const std::optional<PathFile>* parsed = Finished();
    // Two things can be absent: the pointer while the job runs, and the value inside it after a
    // damaged file.
    return parsed && *parsed ? &**parsed : nullptr;
}

PathFile& PathManager::Ready() {
    std::optional<PathFile>* parsed = Finished();
    if (!parsed || !*parsed)
        throw std::logic_error("the path file is not ready");
    return **parsed;
}

const PathLinearInterpolator* PathManager::GetPath(size_t idx, bool bInverse) const {
    return File() ? File()->GetPath(idx, bInverse) : nullptr;
}

const PathFile::Paths* PathManager::GetPathGroup(size_t idx, bool bInverse) const {
    return File() ? File()->GetPathGroup(idx, bInverse) : nullptr;
}

size_t PathManager::PathCount() const {
    return File() ? File()->m_PathInterpList.size() : 0;
}

size_t PathManager::PathGroupCount() const {
    return File() ? File()->m_PathGroupList.size() : 0;
}

u32 PathManager::PathCRC() const {
    return File() ? File()->m_PathCRC : 0;
}
