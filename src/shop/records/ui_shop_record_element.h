// A row of the exchange records: what was exchanged, when, for how much, and how far it has gone.
#pragma once

#include "engine/scene/node.h"
#include "net/protocol/commands/entity.h"

class Label;
class Sprite;

class UIShopRecordElement final : public Component {
public:
    void SetInfo(const tagRoleExchangeInfo& record, bool itemTab);

    void Bind(Bindings& bindings) override;

private:
    Ref<Label> NameLabel, TimeLabel, StatusLabel, NumLabel;
    Ref<Sprite> IconSprite, IconSpriteSW;
    Ref<Node> Btn;
};
