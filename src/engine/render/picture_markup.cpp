/*
 * Looks up the pictures an attribute names, in the order written, and reports those not found
 * while keeping the rest.
 */
#include "engine/render/picture_markup.h"

std::vector<const Picture*> ReadPictures(Markup& element, std::string_view attribute) {
    std::vector<const Picture*> pictures;
    for (const std::string& name : element.Get(attribute, std::vector<std::string>())) {
        const size_t before = pictures.size();
        if (name.ends_with('*'))
            std::ranges::copy(Pictures::WithPrefix(name.substr(0, name.size() - 1)), std::back_inserter(pictures));
        else if (const Picture* picture = Pictures::TryFind(name))
            pictures.push_back(picture);
        // Nothing added means a miss, for a plain name and a prefix alike.
        if (pictures.size() == before)
            element.Report("there is no picture named " + name);
    }
    return pictures;
}

Picture ReadPicture(Markup& element, std::string_view attribute) {
    // Later names are looked up too, so their misses are also reported.
    const auto pictures = ReadPictures(element, attribute);
    return pictures.empty() ? Picture() : *pictures.front();
}
