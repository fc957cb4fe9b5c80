// The desktop URL opener: hands the address to the system's browser through SDL. A system that
// cannot open it (no browser, no desktop session) gets a warning line; the game goes on.
#pragma once

#include <string>

#include "engine/services/IUrlOpener.h"

namespace Backends::SdlGl {

class SdlUrlOpener final : public Engine::IUrlOpener {
public:
    void Open(const std::string& url) override;
};

} // namespace Backends::SdlGl
