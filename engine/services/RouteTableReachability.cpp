/*
 * Reads the route table afresh on each call and scans its text for a usable default route, so the
 * answer follows changes in the network.
 */
#include "engine/services/RouteTableReachability.h"

#include <fstream>
#include <sstream>

namespace Engine {

namespace {
// The route is usable (RTF_UP in the kernel's route flags).
constexpr unsigned long ROUTE_UP = 0x1;
} // namespace

bool RouteTableReachability::IsInternetReachable() {
    std::ifstream in(_table);
    if (!in) {
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return HasDefaultRoute(text.str());
}

bool RouteTableReachability::HasDefaultRoute(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line); // the column names
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string interface, destination, gateway, flags;
        if (!(fields >> interface >> destination >> gateway >> flags)) {
            continue;
        }
        unsigned long flagBits = 0;
        try {
            // Flags are parsed as hex: "0003" gives 3, whose lowest bit is ROUTE_UP, so that route
            // counts as up.
            flagBits = std::stoul(flags, nullptr, 16);
        } catch (const std::exception&) {
            continue; // not a route line
        }
        // A default route has an all-zero destination; one that is down is passed over and the
        // scan goes on.
        if (destination == "00000000" && (flagBits & ROUTE_UP) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
