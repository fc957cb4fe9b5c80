// Internet reachability as the desktop judges it: the machine has a default network route that
// is up. Read from the kernel's routing table (Linux's /proc/net/route: a header line, then one
// route per line with the destination and flags in hex); a table that cannot be read counts as
// no route.
#pragma once

#include <filesystem>
#include <string>

#include "engine/services/IReachability.h"

namespace Engine {

class RouteTableReachability final : public IReachability {
public:
    static constexpr const char* DEFAULT_TABLE = "/proc/net/route";

    explicit RouteTableReachability(std::filesystem::path table = DEFAULT_TABLE) : _table(std::move(table)) {}

    bool IsInternetReachable() override;
    /// Whether `table` (the file's text) lists a default route that is up.
    static bool HasDefaultRoute(const std::string& table);

private:
    std::filesystem::path _table;
};

} // namespace Engine
