// A row of the give window: a player's picture and name, and the button that chooses the player.
#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

class Label;
class Sprite;

class UIGiveFriendElement final : public Component {
public:
    void SetHead(u32 faceID, u32 userid);
    void SetHeader(const TexturePtr& tex);
    void SetName(std::string_view name);

    void Bind(Bindings& bindings) override;

    Ref<Sprite> HeadTexture;
    Ref<Label> NameLabel;
    Ref<Node> GiveBtn;
    u32 GameID = 0;
    u32 UserID = 0;
};
