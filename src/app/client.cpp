#include "app/client.h"

#include "base/not_built_yet.h"
#include "ui/ui_root.h"

void StartClient() {
    Node::Create("SceneUIRoot")->Add<UiRoot>();
    NotBuiltYet("SceneMain");
}
