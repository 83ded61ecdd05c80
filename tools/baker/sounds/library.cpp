/*
 * Reads instruments and phrases into the shared Library. An instrument is parsed at once into
 * layers, with one table driving the numeric attributes, while a phrase is kept as its XML
 * element. Both kinds add their markup to one text, which PlanSounds puts into each job.
 */
#include "tools/baker/sounds/library.h"

#include <algorithm>

namespace baker {
namespace {

struct Knob {
    const char* name;
    float Layer::*field;
    float least;
    float most;
};

// Singing a note divides by sharpness, attack, decay, release, sweepTime and fmDecay, so their
// least values must stay above 0.
constexpr Knob Knobs[] = {
    {"sharpness", &Layer::sharpness, 0.3f, 50},
    {"ratio", &Layer::ratio, 0.05f, 100},
    {"gain", &Layer::gain, 0, 10},
    {"attack", &Layer::attack, 0.0005f, 10},
    {"decay", &Layer::decay, 0.001f, 10},
    {"sustain", &Layer::sustain, 0, 1},
    {"release", &Layer::release, 0.005f, 10},
    {"sweep", &Layer::sweep, -60, 60},
    {"sweepTime", &Layer::sweepTime, 0.001f, 10},
    {"vibrato", &Layer::vibrato, 0, 12},
    {"tremolo", &Layer::tremolo, 0, 1},
    {"rate", &Layer::rate, 0, 100},
    {"fm", &Layer::fm, 0, 20},
    {"fmRatio", &Layer::fmRatio, 0.1f, 20},
    {"fmDecay", &Layer::fmDecay, 0.001f, 10},
};

Layer ReadLayer(Element element) {
    Layer layer;
    if (element.Kind() == "Tone")
        layer.harmonics = element.Where().Numbers(element.Text("harmonics", "1"));
    else if (element.Kind() == "Noise")
        layer.harmonics.clear();
    else
        element.Misplaced();
    // The field's own default serves as the fallback, so an absent attribute leaves the layer
    // unchanged.
    for (const Knob& knob : Knobs)
        layer.*knob.field = element.Number(knob.name, layer.*knob.field, knob.least, knob.most);
    element.RejectOtherAttributes();
    return layer;
}

}  // namespace

void Library::Add(Element element) {
    const std::string name = element.Text("name");
    element.RejectOtherAttributes();
    // Instruments and phrases share one set of names, so neither insertion below can meet a
    // duplicate.
    if (instruments.contains(name) || phrases.contains(name))
        element.Where().Fail("\"" + name + "\" is already defined");
    markup += element.Markup();
    if (element.Kind() == "Phrase") {
        phrases.emplace(name, element);
        return;
    }
    Instrument instrument;
    std::ranges::transform(element.Children(), std::back_inserter(instrument.layers), ReadLayer);
    instruments[name] = std::make_shared<Instrument>(std::move(instrument));
}

}  // namespace baker
