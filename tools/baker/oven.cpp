/*
 * Compares each job's fingerprint with the ledger of the last bake and runs the jobs that differ
 * on a pool of threads. Bake writes the ledger twice: before the work with the due files marked
 * stale, and after it with the fingerprints of those that succeeded. Run turns exceptions into
 * text inside the worker, because one that escaped a thread would end the program; Bake joins the
 * texts and throws them as one error at the end.
 */
#include "tools/baker/oven.h"

#include <atomic>
#include <map>
#include <thread>

namespace baker {
namespace {

namespace fs = std::filesystem;

// The fingerprint of the ingredients of each baked file.
using Ledger = std::map<std::string, std::string>;

// Beside the baked folder, so that the game finds only resources inside it.
fs::path LedgerFile(const fs::path& folder) {
    // Appending an empty name and taking the parent drops a trailing slash: "out/baked" and
    // "out/baked/" both give "out/baked.ledger".
    return (folder / "").parent_path().string() + ".ledger";
}

Ledger ReadLedger(const fs::path& file) {
    Ledger ledger;
    // A missing file gives an empty ledger, which makes every job due; a line without exactly two
    // fields is skipped, so its output counts as unknown.
    for (const auto& line : Words(fs::exists(file) ? ReadFile(file) : "", "\n")) {
        if (const auto fields = Words(line, "\t"); fields.size() == 2)
            ledger[fields[0]] = fields[1];
    }
    return ledger;
}

void WriteLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [output, fingerprint] : ledger)
        text.append(output).append("\t").append(fingerprint).append("\n");
    WriteFile(file, text);
}

// The game matches resource paths without regard to case.
void RejectClashes(const std::vector<Job>& jobs) {
    std::map<std::string, const Job*> makers;
    for (const Job& job : jobs) {
        if (const auto [other, added] = makers.emplace(ToLower(job.output), &job); !added)
            job.origin.Fail(job.output + " is already made by " + other->second->origin.Text());
    }
}

// Returns the job's complaint, or nothing when it succeeded.
std::string Run(const Job& job, const fs::path& folder) {
    try {
        WriteFile(folder / job.output, job.make());
        return {};
    } catch (const SourceError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return job.origin.Text() + ": " + error.what();
    }
}

std::vector<std::string> RunAll(const std::vector<const Job*>& jobs, const fs::path& folder) {
    // One slot per job, sized before the threads start, so each worker writes its own element
    // without a lock.
    std::vector<std::string> complaints(jobs.size());
    std::atomic<size_t> next = 0;
    // The standard lets hardware_concurrency return 0, hence at least one worker.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // The atomic increment hands each index to a single worker, and a slow job holds up
            // none of the others.
            for (size_t i = next++; i < jobs.size(); i = next++)
                complaints[i] = Run(*jobs[i], folder);
        });
    }
    // Destroying a jthread joins it, so all complaints are in place before they are returned.
    workers.clear();
    return complaints;
}

}  // namespace

Job TextJob(std::string output, Location origin, std::string content) {
    return {std::move(output), std::move(origin), content, [content] { return content; }};
}

int Bake(const std::vector<Job>& jobs, const fs::path& folder, const std::string& toolVersion) {
    RejectClashes(jobs);
    Ledger before = ReadLedger(LedgerFile(folder));
    Ledger after;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        after[job.output] = std::to_string(std::hash<std::string>{}(toolVersion + job.ingredients));
        // Indexing gives an empty fingerprint for an output the ledger lacks, which differs from
        // any hash. The file check also remakes one that was deleted by hand.
        if (before[job.output] != after[job.output] || !fs::exists(folder / job.output))
            due.push_back(&job);
    }
    for (const auto& [output, fingerprint] : before) {
        if (!after.contains(output))
            fs::remove(folder / output);
    }

    // Until they are made, the due files count as stale, whatever interrupts this bake.
    Ledger ledger = after;
    // Hashes are written as decimal digits, so this word matches none of them.
    for (const Job* job : due)
        ledger[job->output] = "stale";
    WriteLedger(LedgerFile(folder), ledger);

    const auto complaints = RunAll(due, folder);
    std::string report;
    for (size_t i = 0; i < due.size(); ++i) {
        if (complaints[i].empty())
            ledger[due[i]->output] = after[due[i]->output];
        else
            report += (report.empty() ? "" : "\n") + complaints[i];
    }
    // Saved before the throw, so the next bake repeats the failed jobs and not those that
    // succeeded.
    WriteLedger(LedgerFile(folder), ledger);
    if (!report.empty())
        throw SourceError(report);
    return static_cast<int>(due.size());
}

}  // namespace baker
