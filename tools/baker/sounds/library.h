#pragma once

// The instruments and phrases, which all recipes share.

#include <map>

#include "tools/baker/sounds/element.h"
#include "tools/baker/sounds/score.h"

namespace baker {

struct Library {
    std::map<std::string, std::shared_ptr<const Instrument>> instruments;
    std::map<std::string, Element> phrases;
    std::string markup;

    void Add(Element element);
};

}  // namespace baker
