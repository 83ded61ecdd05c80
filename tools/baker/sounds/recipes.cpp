/*
 * Plans the sound jobs in two passes over the recipe files. The first gathers the shared
 * definitions and sets the sounds and tunes aside; the second arranges them, so a recipe may use
 * an instrument from a later file.
 */
#include "tools/baker/sounds/recipes.h"

#include <deque>

#include "tools/baker/sounds/arranger.h"
#include "tools/baker/sounds/mixer.h"

namespace baker {

std::vector<Job> PlanSounds(const std::filesystem::path& folder) {
    // Elements keep pointers to their sources, and a deque does not move its items as it grows.
    std::deque<XmlSource> sources;
    Library library;
    std::vector<std::pair<std::string, Element>> recipes;
    for (const auto& file : FilesUnder(folder, ".xml")) {
        const XmlSource& source = sources.emplace_back(file);
        Element root(source, source.Root());
        for (Element child : root.Children()) {
            if (child.Kind() == "Instrument" || child.Kind() == "Phrase") {
                library.Add(child);
            } else if (child.Kind() == "Sound" || child.Kind() == "Tune") {
                // The folder is asked for only here, so a file of mere instruments and phrases
                // needs none.
                const std::string output = root.Text("folder") + "/" + child.Text("name") + ".wav";
                recipes.emplace_back(output, child);
            } else {
                child.Misplaced();
            }
        }
    }
    std::vector<Job> jobs;
    jobs.reserve(recipes.size());
    for (const auto& [output, recipe] : recipes) {
        jobs.push_back({output, recipe.Where(), library.markup + recipe.Markup(),
                        [score = Arrange(recipe, library)] { return MixToWav(score); }});
    }
    return jobs;
}

}  // namespace baker
