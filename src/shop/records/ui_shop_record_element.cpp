/*
 * Fills one row of the records list from an exchange record. SetInfo writes the time, amount, name
 * and status, then decides which icon shows and whether the row has a button. A press on that
 * button passes the record's ID and the item's name to the records window, which opens its
 * password panel for them.
 */
#include "shop/records/ui_shop_record_element.h"

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "core/windows/click_handler.h"
#include "engine/scene/bindings.h"
#include "shop/records/ui_shop_record_wnd.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIShopRecordElement);

void UIShopRecordElement::Bind(Bindings& bindings) {
    BIND_FIELD(NameLabel);
    BIND_FIELD(TimeLabel);
    BIND_FIELD(StatusLabel);
    BIND_FIELD(NumLabel);
    BIND_FIELD(IconSprite);
    BIND_FIELD(IconSpriteSW);
    BIND_FIELD(Btn);
}

void UIShopRecordElement::SetInfo(const tagRoleExchangeInfo& record, bool itemTab) {
    const DateTime time = SystemTime::Instance().GetDateTimeByTotalSec(record.ShopTime);
    TimeLabel->SetText(StringTable::Fill("VD_Record3", time.Year(), time.Month(), time.Day(), time.Hour(),
                                         time.Minute(), time.Second()));
    NumLabel->SetText(std::to_string(record.ItemSum));
    std::string name;
    // An ItemID that the config does not know still gives a row: the name stays empty and both
    // icons are hidden.
    if (const tagItemConfig* item = FishConfig::Instance().FindItem(record.ItemID)) {
        name = item->ItemName;
        const bool real = item->ItemTypeID == EItemType::IT_Entity;
        IconSpriteSW->GetNode().SetActive(real);
        IconSprite->GetNode().SetActive(!real);
        (real ? IconSpriteSW : IconSprite)->SetSprite(item->ItemIcon);
    } else {
        IconSprite->GetNode().SetActive(false);
        IconSpriteSW->GetNode().SetActive(false);
    }
    NameLabel->SetText(name);
    // A row of the item tab has one fixed status and no button, whatever bCheck says.
    if (itemTab) {
        StatusLabel->SetText(StringTable::GetString("VD_Record4"));
        Btn->SetActive(false);
        return;
    }
    StatusLabel->SetText(StringTable::GetString(record.bCheck ? "VD_Record1" : "VD_Record2"));
    Btn->SetActive(record.bCheck);
    if (record.bCheck) {
        // The press comes after SetInfo has returned, so the handler keeps copies of the ID and
        // name instead of the record's reference.
        const u32 id = record.ID;
        ::OnClick(this, Btn, "", [id, name] {
            if (const Ref<UIShopRecordWnd> window = UIShopRecordWnd::Instance)
                window->HideSeeInfo(id, name);
        });
    }
}
