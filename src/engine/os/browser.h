#pragma once

#include <string>

// The system's web browser.
class Browser {
public:
    // Refuses anything but an http or https address. With no window on a real display it only remembers the address.
    static bool Open(const std::string& address);
    static const std::string& LastOpened();
};
