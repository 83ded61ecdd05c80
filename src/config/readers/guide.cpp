#include <algorithm>

#include "config/readers/sections.h"

namespace {

void ReadStep(const ConfigElement& row, ModelConfig& model) {
    StepConfig step;
    step.NowStep = std::min(row.Attribute<u32>("NowStep"), StepConfig::Finished);
    step.NextStep = std::min(row.Attribute<u32>("NextStep"), StepConfig::Finished);
    row.Attribute("State", step.State);
    row.Attribute("Direction", step.Direction);
    row.Attribute("HandPosition", step.HandPosition);
    row.Attribute("FarmePosition", step.FarmePosition);
    row.Attribute("FarmeSize", step.FarmeSize);
    row.Attribute("FigurePosition", step.FigurePosition);
    row.Attribute("IsShowBreakGUID", step.IsShowBreakGUID);
    row.Attribute("IsShowHandEF", step.IsShowHandEF);
    row.Attribute("IsShowHand", step.IsShowHand);
    row.Attribute("StepShowText", step.StepShowText);
    row.Attribute("FontSize", step.FontSize);
    row.AddTo(model.StepConfig, step.NowStep, step);
}

}  // namespace

void LoadGUIDConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("GUID");
    GUIDConfig& guide = tables.m_GUIDConfig;
    section.Attribute("FishType", guide.FishType);
    section.Attribute("BulletCount", guide.BulletCount);
    section.Attribute("GUIDFinishedTask", guide.GUIDFinishedTask);
    section.Attribute("FireBulletCount", guide.FireBulletCount);
    section.Attribute("NewFishSceneStep", guide.NewFishSceneStep);
    for (const auto& row : section.Children("Step")) {
        ModelConfig model;
        row.Attribute("ModleID", model.ModleID);
        row.Attribute("StartGUIDLevel", model.StartGUIDLevel);
        row.Attribute("Gold", model.StartGoldGUID);
        row.Attribute("Rate", model.StartGUIDRate);
        row.Attribute("IfType", model.IfType);
        for (const auto& step : row.Children("StartDesc"))
            ReadStep(step, model);
        row.AddTo(guide.tagGUIDConfig, model.ModleID, model);
    }
}
