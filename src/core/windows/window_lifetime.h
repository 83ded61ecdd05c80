// How long a window may stay open, declared beside its path so that no stage keeps a list of the windows it closes:
//
//     static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/PetWnd";
//     static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
//     REGISTER_WINDOW(PetWnd);  // In the .cpp, in place of REGISTER_SCRIPT.
//
// A window that several screens open lives with each of them: `LivesWith::Hall | LivesWith::Table`. The stages end
// what lives with them through `WindowsManager::EndStage`, and a hall page closes its windows through
// `WindowsManager::CloseLivingWith`; a window that lives with nothing that ends is declared `LivesWith::Run`. Opening a
// window on a stage that it does not name is logged as an error, since that stage would leave it open.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/types.h"
#include "core/windows/widget_table.h"
#include "engine/scene/bindings.h"

enum class LivesWith : u8 {
    Logon = 1 << 0,
    Hall = 1 << 1,      // Until the player leaves the hall, whatever page is shown.
    HallPage = 1 << 2,  // Until the hall turns to another page, and at the latest until it ends.
    Table = 1 << 3,
    Player = 1 << 4,    // Until the player logs off, on whatever screen.
    Run = 1 << 5,       // No stage closes it: it goes by itself.
    MiniGame = 1 << 6,  // A game of its own beside the sea, such as the slot machine.
};

constexpr LivesWith operator|(LivesWith a, LivesWith b) {
    return static_cast<LivesWith>(static_cast<u8>(a) | static_cast<u8>(b));
}
// Whether the two share a stage.
constexpr bool operator&(LivesWith a, LivesWith b) {
    return (static_cast<u8>(a) & static_cast<u8>(b)) != 0;
}

// Closing a window destroys it, or only hides it so that it comes back at once and as it was left. A hidden window
// is still destroyed when its stage ends.
enum class WhenClosed : u8 { Destroyed, Hidden };

struct WindowLifetime {
    LivesWith With;
    WhenClosed Closed = WhenClosed::Destroyed;
};

// A window class as REGISTER_WINDOW made it known.
struct WindowClass {
    std::string_view Name;
    std::string_view Path;
    WindowLifetime Lifetime;
    // The widgets that its table declares (widget_table.h).
    std::vector<DeclaredWidget> (*Widgets)();
};

class WindowClasses {
public:
    WindowClasses(std::string_view name, std::string_view path, WindowLifetime lifetime,
                  std::vector<DeclaredWidget> (*widgets)());

    // In the order of registration, which is fixed for a build.
    static std::span<const WindowClass> All();
    static const WindowClass* Find(std::string_view path);
};

#define REGISTER_WINDOW(Class)                                                                                 \
    REGISTER_WINDOW_SCRIPT(Class);                                                                             \
    static_assert(std::is_same_v<decltype(Class::WindowLife), const WindowLifetime>,                           \
                  #Class " declares beside its WindowPath: static constexpr WindowLifetime WindowLife{...};"); \
    static const WindowClasses WindowClassOf##Class(#Class, Class::WindowPath, Class::WindowLife,              \
                                                    &DeclaredWidgetsOf<Class>)
