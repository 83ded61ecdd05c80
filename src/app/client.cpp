#include "app/client.h"

#include "app/wiring/player.h"
#include "base/not_built_yet.h"

void StartClient() {
    WirePlayer();
    NotBuiltYet("SceneMain");
}
