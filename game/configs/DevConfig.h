// Developer switches of a build: whether testers get the in-game debug options panel, and two
// switches kept for authored data that nothing reads.
#pragma once

#include "engine/data/Asset.h"

namespace Quillmoor::Configs {

class DevConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "DevConfig";

    /// Read once at start-up: set, the debug options panel is initialised; clear in a release
    /// build, multi-touch and all logging are switched off. Default false.
    bool EnableDevPanel = false;
    /// Authored, read by nothing. Default false.
    bool SkipTutorial = false;
    /// Authored, read by nothing. Default false.
    bool DisableAds = false;

protected:
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
