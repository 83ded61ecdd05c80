// Parses the path file once, in the background, and keeps it for the rest of the run. Nothing of it can be seen before
// all of it is there; a damaged file is logged and never becomes ready.
#pragma once

#include <memory>
#include <optional>

#include "base/singleton.h"
#include "engine/os/jobs.h"
#include "sea/path_file.h"

class PathManager final : public Singleton<PathManager> {
public:
    // Starts the parse, unless that has been done. False when the file is missing.
    bool Init();
    bool IsInitOK() const { return File() != nullptr; }

    // These give null, or 0, until the file is ready and for a number that it does not have.
    const PathFile* File() const;
    const PathLinearInterpolator* GetPath(size_t idx, bool bInverse) const;
    const PathFile::Paths* GetPathGroup(size_t idx, bool bInverse) const;
    size_t PathCount() const;
    size_t PathGroupCount() const;
    u32 PathCRC() const;

    // The paths of effects, for a table, which never starts before they are ready. Earlier they throw.
    PathLinearInterpolator& BoLang() { return Ready().m_BoLang; }
    const PathLinearInterpolator& DouDongPath() { return Ready().m_DouDongPath; }
    const PathFile::Paths& LongJuanFeng() { return Ready().m_LongJuanFeng; }

private:
    // The parse's result once the job has finished: a file, or nothing for a damaged one. Null before.
    std::optional<PathFile>* Finished() const;
    PathFile& Ready();

    // The job's to write until it is done.
    std::shared_ptr<std::optional<PathFile>> m_Parsed;
    Job m_Parse;
};
