/*
 * Gathers the jobs of a whole bake: pictures first, then sounds, the joined string table and the
 * files that are copied through. PlanAssets reads and checks the strings and the copied files
 * while planning, so an error in one of them stops the bake before it has any jobs to run. Folders
 * with a planner of their own are kept out of the copying by IsCopiedThrough.
 */
#include "tools/baker/plan.h"

#include <algorithm>
#include <map>

#include "tools/baker/pictures/picture_jobs.h"
#include "tools/baker/sounds/recipes.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

void CheckString(pugi::xml_node entry, const Location& where) {
    const std::string key = entry.name();
    const std::string show = entry.attribute("IsShow").as_string("1");
    // Digits are checked before the value, which rules out signs, fractions and an empty
    // attribute.
    if (show.empty() || show.find_first_not_of("0123456789") != show.npos || where.Number(show) > 255)
        where.Fail("IsShow of \"" + key + "\" must be 0 to 255");
    if (!Elements(entry).empty())
        where.Fail("the string \"" + key + "\" holds an element; write < as &lt;");
    // Only a string with IsShow 0 may be blank.
    if (where.Number(show) != 0 && Words(entry.text().get()).empty())
        where.Fail("the string \"" + key + "\" is empty");
}

Job JoinStrings(const fs::path& folder) {
    pugi::xml_document table;
    auto root = table.append_child("Strings");
    // Shared by all files of the folder, so a key may occur only once among them.
    std::map<std::string, Location> keys;
    for (const auto& file : FilesUnder(folder, ".xml")) {
        const XmlSource source(file);
        for (const auto entry : Elements(source.Root())) {
            const Location where = source.Where(entry);
            CheckString(entry, where);
            if (const auto [first, added] = keys.emplace(entry.name(), where); !added)
                where.Fail("the string \"" + first->first + "\" is already defined at " + first->second.Text());
            root.append_copy(entry);
        }
    }
    return TextJob("InnerRes/InnerStringTable.xml", {folder.string()}, Serialise(table, pugi::format_indent));
}

bool IsCopiedThrough(const fs::path& relative) {
    // Only the first part of the path counts: art/a.txt is left out, while fonts/art/a.txt is
    // copied.
    const fs::path top = *relative.begin();
    return top != "art" && top != "sounds" && top != "strings" && top != "sea" && top != "CMakeLists.txt";
}

Job Copy(const fs::path& file, const fs::path& relative) {
    if (file.extension() == ".svg")
        Location{file.string()}.Fail("vector art belongs in a sheet under art/");
    // Parsed only to check it; what is copied is the file's own text.
    if (file.extension() == ".xml")
        const XmlSource wellFormed(file);
    return TextJob(relative.generic_string(), {file.string()}, ReadFile(file));
}

}  // namespace

std::vector<Job> PlanAssets(const fs::path& sources) {
    if (!fs::is_directory(sources))
        throw SourceError(sources.string() + ": no such folder");
    std::vector<Job> jobs = PlanPictures(sources / "art");
    std::ranges::move(PlanSounds(sources / "sounds"), std::back_inserter(jobs));
    jobs.push_back(JoinStrings(sources / "strings"));
    for (const auto& file : FilesUnder(sources)) {
        if (const auto relative = file.lexically_relative(sources); IsCopiedThrough(relative))
            jobs.push_back(Copy(file, relative));
    }
    return jobs;
}

}  // namespace baker
