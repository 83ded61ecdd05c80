// Pictures as attributes name them. A name that matches nothing is reported at the element.
#pragma once

#include "engine/render/picture.h"
#include "engine/resources/markup.h"

// Names separated by blanks; one that ends in '*' stands for all that begin so.
std::vector<const Picture*> ReadPictures(Markup& element, std::string_view attribute);
// The first of them, or an empty picture.
Picture ReadPicture(Markup& element, std::string_view attribute);
