#include "apps/quillmoor-levels/CommandOptions.h"

#include <algorithm>

namespace Quillmoor::Tools {

bool CommandOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg == "--") {
            _files.push_back(arg);
            continue;
        }
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const OptionSpec* spec = Find(name);
        if (spec == nullptr) {
            error = "unknown option '" + name + "'";
            return false;
        }
        if (spec->valueName.empty()) {
            if (equals != std::string::npos) {
                error = name + " takes no value";
                return false;
            }
            _values[name] = {};
        } else if (equals != std::string::npos) {
            _values[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            _values[name] = args[++i];
        } else {
            error = name + " needs a value (" + spec->valueName + ")";
            return false;
        }
    }
    return true;
}

std::optional<std::string> CommandOptions::Value(const std::string& name) const {
    const auto found = _values.find(name);
    return found == _values.end() ? std::nullopt : std::optional<std::string>(found->second);
}

std::string CommandOptions::Help() const {
    std::string text;
    for (const OptionSpec& spec : _specs) {
        std::string left = "    " + spec.name + (spec.valueName.empty() ? "" : " " + spec.valueName);
        left.resize(std::max<size_t>(left.size() + 1, HELP_COLUMN), ' ');
        text += left + spec.help + "\n";
    }
    return text;
}

const OptionSpec* CommandOptions::Find(const std::string& name) const {
    for (const OptionSpec& spec : _specs) {
        if (spec.name == name) {
            return &spec;
        }
    }
    return nullptr;
}

} // namespace Quillmoor::Tools
