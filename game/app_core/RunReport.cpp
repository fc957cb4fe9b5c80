#include "game/app_core/RunReport.h"

#include <fstream>

namespace Quillmoor::AppCore {

nlohmann::json RunReport::ToJson() const {
    return {{"frames", frames},
            {"appInitialized", appInitialized},
            {"errors", errors},
            {"warnings", warnings},
            {"registeredManagers", registeredManagers}};
}

bool RunReport::Write(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::trunc);
    out << ToJson().dump(2) << '\n';
    out.close();
    if (!out) {
        error = "couldn't write the report to '" + path + "'";
        return false;
    }
    return true;
}

} // namespace Quillmoor::AppCore
