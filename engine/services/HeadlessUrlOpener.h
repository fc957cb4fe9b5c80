// The URL opener of runs without a display: opens nothing and keeps every address it was asked
// to open, in order, so tests and headless runs can read them.
#pragma once

#include <string>
#include <vector>

#include "engine/services/IUrlOpener.h"

namespace Engine {

class HeadlessUrlOpener final : public IUrlOpener {
public:
    void Open(const std::string& url) override { _openedUrls.push_back(url); }

    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    std::vector<std::string> _openedUrls;
};

} // namespace Engine
