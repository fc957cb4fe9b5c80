/*
 * Reads three independent on/off switches, each keeping its current value when the asset leaves it
 * out.
 */
#include "game/configs/DevConfig.h"

#include "engine/data/JsonFields.h"

namespace Quillmoor::Configs {

void DevConfig::ReadFields(const Engine::JsonFields& fields) {
    EnableDevPanel = fields.GetOr("EnableDevPanel", EnableDevPanel);
    SkipTutorial = fields.GetOr("SkipTutorial", SkipTutorial);
    DisableAds = fields.GetOr("DisableAds", DisableAds);
}

} // namespace Quillmoor::Configs
