// Reading widgets from a layout, for the elements that are built on one. docs/ui.md lists the attributes.
#pragma once

class Label;
class Markup;
class Node;
class Sprite;
class Widget;

void ReadWidget(Widget& widget, Markup& element);
void ReadLabel(Label& label, Markup& element);
Sprite& AddSprite(Node& node, Markup& element);
