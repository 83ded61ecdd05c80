/*
 * Gives account forms their numbered input fields, their texts and a check of new passwords.
 * TakeInputs must run first: it collects the nodes Inputs/0, Inputs/1 and so on into m_Inputs, and
 * Input, Text and CheckNewPassword then use the same numbers.
 */
#include "logon/account/account_form.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "logon/logon_support.h"
#include "player/managers/requests.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

// Appends, so a second call would put its fields after the first call's, and the field numbers
// would no longer match the nodes.
void AccountForm::TakeInputs(int count) {
    for (int field = 0; field < count; ++field)
        m_Inputs.push_back(GetNode().Find<TextInput>(Format("Inputs/{0}", field)));
}

void AccountForm::TakeInputs(std::initializer_list<FieldTexts> fields) {
    TakeInputs(static_cast<int>(fields.size()));
    for (int field = 0; const FieldTexts& texts : fields) {
        SetKeyText(Format("Texts/{0}", field), texts.Caption);
        SetKeyText(Format("Inputs/{0}/Label", field), texts.Hint);
        ++field;
    }
}

TextInput& AccountForm::Input(int field) const {
    return *m_Inputs.at(field);
}

std::string AccountForm::Text(int field) const {
    return Input(field).Text();
}

void AccountForm::SetKeyText(std::string_view path, std::string_view key) {
    GameTools::SetLabelText(&GetNode(), path, KeyText(key));
}

void AccountForm::ShowServiceTelephone() {
    m_Note->SetText(KeyText("kzv_Up05", FishConfig::Instance().m_SystemConfig.Telephone));
}

bool AccountForm::Reject(std::string_view key) {
    return RefuseWithTip(key, 1);
}

// The first rule broken decides the tip, so the player sees one at a time. The two entries are
// compared last, once the password itself is acceptable. Reject's result is passed on as the
// check's own.
bool AccountForm::CheckNewPassword(int passwordField, int againField) const {
    if (IsTooShortForPassword(Text(passwordField)))
        return Reject("Ec_BindPhone_psemtpy");
    // Logging on takes only these characters, so a password with others could never be used.
    if (!IsValidPassword(Text(passwordField)))
        return Reject("password_rule");
    if (Text(againField) != Text(passwordField))
        return Reject("Ec_BindPhone_psnotsame");
    return true;
}
