/*
 * Wiring goes first, so that the hooks are connected before RootBehaviour and the five prefabs are
 * created.
 */
#include "app/client.h"

#include "app/root_behaviour.h"
#include "app/wiring/wiring.h"
#include "engine/resources/prefab.h"

void StartClient() {
    Wiring::ConnectAll();
    Node::Create("SceneMain")->Add<RootBehaviour>();
    for (const char* root : {"MainCamera", "SceneCamera", "SceneBackground", "HallBg", "SceneUIRoot"})
        Instantiate(std::string("StartScene/") + root);
}
