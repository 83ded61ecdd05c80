#include "app/client.h"

#include "app/wiring/wiring.h"

void StartClient() {
    Wiring::ConnectAll();
}
