// How windows reach the hall while it runs. Outside the hall both handles are empty, so whoever can come late tests
// them first.
#pragma once

#include "base/ref.h"

class HallLogic;
class HallLogicUI;

class HallRunTimeInfo {
public:
    enum class Half : u8 { Logic, UI };

    static void Init(HallLogic& login);
    static void Init_UI(HallLogicUI& loginui);
    static void ShutDown(Half index);

    static Ref<HallLogic> Login_();
    static Ref<HallLogicUI> Login_UI();
};
