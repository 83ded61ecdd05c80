/*
 * Opens web addresses through SDL, noting each accepted one first, so that LastOpened names it
 * even when no browser starts.
 */
#include "engine/os/browser.h"

#include <SDL.h>

#include "base/text.h"
#include "engine/os/display.h"

namespace {
std::string lastOpened;
}

bool Browser::Open(const std::string& address) {
    if (!IsWebAddress(address))
        return false;
    lastOpened = address;
    const bool isSeen = Display::IsOpen() && std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    return !isSeen || SDL_OpenURL(address.c_str()) == 0;
}

const std::string& Browser::LastOpened() {
    return lastOpened;
}
