/*
 * Holds one handle to the hall's logic and one to its pages for the whole program; each is set by
 * its own call and emptied on its own by ShutDown.
 */
#include "hall/hall_run_time_info.h"

#include "hall/hall_logic.h"
#include "hall/hall_logic_ui.h"

namespace {

Ref<HallLogic> m_login;
Ref<HallLogicUI> m_loginUi;

}  // namespace

void HallRunTimeInfo::Init(HallLogic& login) {
    m_login = &login;
}

void HallRunTimeInfo::Init_UI(HallLogicUI& loginui) {
    m_loginUi = &loginui;
}

void HallRunTimeInfo::ShutDown(Half index) {
    if (index == Half::Logic)
        m_login = {};
    else
        m_loginUi = {};
}

Ref<HallLogic> HallRunTimeInfo::Login_() {
    return m_login;
}

Ref<HallLogicUI> HallRunTimeInfo::Login_UI() {
    return m_loginUi;
}
