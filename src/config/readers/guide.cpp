/*
 * Reads the GUID section: its own attributes, then a model for each Step with the StartDesc steps
 * inside it. A model is filled locally and joins the table after its steps.
 */
#include <algorithm>

#include "config/readers/rows.h"
#include "config/readers/sections.h"

namespace {

void ReadStep(const ConfigElement& row, ModelConfig& model) {
    StepConfig step;
    // Missing numbers read as 0, and larger ones are cut to StepConfig::Finished, so any number
    // beyond it means the same as Finished itself.
    step.NowStep = std::min(row.Attribute<u32>("NowStep"), StepConfig::Finished);
    step.NextStep = std::min(row.Attribute<u32>("NextStep"), StepConfig::Finished);
    GuideStepRows.Read(row, step);
    row.AddTo(model.StepConfig, step.NowStep, step);
}

}  // namespace

void LoadGUIDConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("GUID");
    GUIDConfig& guide = tables.m_GUIDConfig;
    GuideSectionRows.Read(section, guide);
    for (const auto& row : section.Children("Step")) {
        ModelConfig model = GuideRows.Read(row);
        for (const auto& step : row.Children("StartDesc"))
            ReadStep(step, model);
        row.AddTo(guide.tagGUIDConfig, model.ModleID, model);
    }
}
