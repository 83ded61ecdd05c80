/*
 * Runs one routine that shows the configured pictures in turn on a single sprite, then calls
 * InitGame and destroys its own node.
 */
#include "app/root_behaviour.h"
#include "engine/os/settings.h"
#include "engine/scene/bindings.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

namespace {

const Setting<std::vector<std::string>> SplashPictures("splash.pictures");
const Setting<f32> FadeSeconds("splash.fade_seconds", 0.7f);

}  // namespace

// The first screen: it fades each picture in and out, and then starts the game.
class Splash final : public Component {
    void OnFirstFrame() override { StartRoutine(ShowPictures()); }

    Routine ShowPictures() {
        const Ref<Sprite> texture = GetNode().Find<Sprite>("bg/SplashTex");
        const Ref<AlphaTween> alpha = GetNode().Find<AlphaTween>("bg/SplashTex");
        GetNode().Find("bg")->SetActive(true);
        // With no pictures configured the loop is skipped, and the game starts without a wait.
        for (const std::string& picture : SplashPictures.Get()) {
            texture->SetSprite(picture);
            alpha->Start(0, 1, FadeSeconds.Get());
            // Start only sets the fade going; without this wait the reverse fade would begin at
            // once and the picture would hardly be seen.
            co_await Seconds(alpha->Duration);
            alpha->PlayReverse();
            co_await Seconds(alpha->Duration);
        }
        if (RootBehaviour::Instance)
            RootBehaviour::Instance->InitGame();
        GetNode().Destroy();
    }
};

REGISTER_SCRIPT(Splash);
