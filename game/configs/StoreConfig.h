// Where the game's store page lives: the scheme and host of the store's address. The page's path
// and the application's identifier are added by the rate-us step.
#pragma once

#include <string>

#include "engine/data/Asset.h"

namespace Quillmoor::Configs {

class StoreConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "StoreConfig";

    /// Letters, digits, "+", "-" or "." after a first letter. Default "https".
    std::string Scheme = "https";
    /// A host name: letters, digits, "-" and ".". Default "play.google.com".
    std::string Host = "play.google.com";

protected:
    void ReadFields(const Engine::JsonFields& fields) override;
};

} // namespace Quillmoor::Configs
