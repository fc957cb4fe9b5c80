// The desktop's reachability from the kernel's routing table: only a default route that is up
// counts; other routes, a route that is down, malformed lines and an unreadable table do not.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/services/RouteTableReachability.h"

#include "tests/support/TempDirectory.h"

namespace {

using Engine::RouteTableReachability;

// The kernel's column titles. They are the first line of a table and must not be taken for a
// route, which the case made of this line alone checks.
constexpr const char* HEADER = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// A default route has destination 00000000. Flags are hexadecimal and the lowest bit means up:
// 0003 has it, 0002 does not. The local network route is up but has another destination, so it
// does not count. In the malformed case one line has too few fields and one has flags that are no
// number; both must be skipped without ending the search, as the valid route comes third.
TEST(RouteTableReachabilityTest, OnlyADefaultRouteThatIsUpCounts) {
    const struct {
        const char* what;
        std::string table;
        bool reachable;
    } cases[] = {
        {"a default route through a gateway",
         std::string(HEADER) + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n" +
             "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
         true},
        {"only the local network",
         std::string(HEADER) + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},
        {"a default route that is down",
         std::string(HEADER) + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", false},
        {"no routes at all", HEADER, false},
        {"a malformed line before the default route",
         std::string(HEADER) + "eth0 zz\n" + "wlan0\t00000000\t0101A8C0\tG3\t0\n" +
             "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
         true},
        {"an empty table", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RouteTableReachability::HasDefaultRoute(c.table), c.reachable) << c.what;
    }
}

TEST(RouteTableReachabilityTest, ReadsTheTableFileAndAMissingOneIsNoRoute) {
    Testing::TempDirectory folder;
    const auto table = folder.Path() / "route";
    // The temporary stream closes here, so the whole table is in the file before it is read.
    std::ofstream(table) << HEADER << "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
    EXPECT_TRUE(RouteTableReachability(table).IsInternetReachable());
    EXPECT_FALSE(RouteTableReachability(folder.Path() / "absent").IsInternetReachable());
}

} // namespace
