#include "app/program.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv);
}

#ifdef __SANITIZE_ADDRESS__
// The GL driver and the desktop's libraries keep memory to the end, which the leak checker would blame on the game.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif
