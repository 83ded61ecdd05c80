/*
 * Fills a recipe from the attributes of an element and works out how many particles it can need at
 * once. `Read` starts from the defaults, takes the attributes in three groups, and then reports a
 * recipe that lacks pictures, a source of particles or a life above 0.
 */
#include "engine/particles/particle_recipe.h"

#include "base/numbers.h"
#include "engine/render/picture_markup.h"

namespace {

constexpr size_t MostParticles = 2000;

void ReadTiming(Markup& element, ParticleRecipe& recipe) {
    element.Read("burst", recipe.burst);
    element.Read("rate", recipe.rate);
    element.Read("duration", recipe.duration);
    element.Read("delay", recipe.delay);
    element.Read("repeat", recipe.repeat);
    element.Read("prewarm", recipe.prewarm);
    element.Read("autoplay", recipe.playOnShow);
}

void ReadMotion(Markup& element, ParticleRecipe& recipe) {
    element.Read("radius", recipe.radius);
    element.Read("box", recipe.box);
    element.Read("direction", recipe.direction);
    element.Read("spread", recipe.spread);
    element.Read("even", recipe.even);
    element.Read("world", recipe.inWorld);
    element.Read("life", recipe.life);
    element.Read("speed", recipe.speed);
    element.Read("gravity", recipe.gravity);
    element.Read("drag", recipe.drag);
    element.Read("wobble", recipe.wobble);
    element.Read("turn", recipe.turn);
    element.Read("spin", recipe.spin);
    element.Read("align", recipe.align);
}

void ReadLook(Markup& element, ParticleRecipe& recipe) {
    recipe.pictures = ReadPictures(element, "picture");
    element.Read("fps", recipe.frameRate);
    element.Read("size", recipe.size);
    element.Read("stretch", recipe.stretch);
    element.Read("additive", recipe.additive);
    element.Read("palette", recipe.palette);
    element.Read("color", recipe.color);
    // Set before alpha is read, so that an element without the attribute gets this curve and not
    // the constant 1 that the recipe starts with.
    element.SetDefault("alpha", "0:1, 0.6:1, 1:0");
    element.Read("alpha", recipe.alpha);
    element.Read("grow", recipe.grow);
    element.Read("ease", recipe.grow.Easing);
}

}  // namespace

bool ParseValue(std::string_view text, RandomRange& value) {
    std::vector<f32> numbers;
    // One number gives a range with equal ends, as front and back are then the same element. The
    // numbers 7 and 3 are refused, and `value` keeps what it had.
    if (!ParseValue(text, numbers) || numbers.empty() || numbers.size() > 2 || numbers.front() > numbers.back())
        return false;
    value = {numbers.front(), numbers.back()};
    return true;
}

ParticleRecipe ParticleRecipe::Read(Markup& element) {
    ParticleRecipe recipe;
    ReadTiming(element, recipe);
    ReadMotion(element, recipe);
    ReadLook(element, recipe);
    if (!element.Has("picture"))
        element.Report("needs the attribute picture");
    if (recipe.burst <= 0 && recipe.rate <= 0)
        element.Report("needs a burst or a rate");
    // The lower end is enough to test, since parsing refuses a range whose max is below its min.
    if (recipe.life.min <= 0)
        element.Report("needs a life above 0");
    return recipe;
}

size_t ParticleRecipe::Capacity() const {
    // Counts the bursts whose particles can overlap. With a burst of 10, a repeat of 1, a life of
    // up to 2.5 and a rate of 4, that is 3 bursts, so 30 + 10 + 2 = 42.
    const f32 bursts = repeat > 0 ? std::floor(life.max / repeat) + 1 : 1;
    return std::min(Truncate<size_t>(f32(burst) * bursts + rate * life.max + 2), MostParticles);
}
