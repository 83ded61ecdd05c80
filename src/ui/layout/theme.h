// The named styles of assets/Theme.xml. A style is a set of default attributes for the element that names it.
#pragma once

class Markup;

// Gives the element those attributes of its style="..." that it does not set itself.
void ApplyStyle(Markup& element, const char* defaultStyle = "");
