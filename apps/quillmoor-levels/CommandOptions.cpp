/*
 * Sorts a sub-command's arguments into options and files by a table of rules, which also yields
 * the help text. Parse fills what the getters read and adds to what is already there, so each
 * command line needs its own object. A repeated option keeps its last value.
 */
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
        // Without '=' the position is npos and the whole argument is the name; "--threads=4" gives
        // "--threads".
        const std::string name = arg.substr(0, equals);
        const OptionRule* rule = Find(name);
        if (rule == nullptr) {
            error = "unknown option '" + name + "'";
            return false;
        }
        if (rule->valueName.empty()) {
            if (equals != std::string::npos) {
                error = name + " takes no value";
                return false;
            }
            // The empty entry is what makes Has true for a switch.
            _values[name] = {};
        } else if (equals != std::string::npos) {
            _values[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like, even one that starts with "--".
            _values[name] = args[++i];
        } else {
            error = name + " needs a value (" + rule->valueName + ")";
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
    for (const OptionRule& rule : _rules) {
        std::string left = "    " + rule.name + (rule.valueName.empty() ? "" : " " + rule.valueName);
        // "    --max-states N" is 18 characters and is padded to 26; a longer one still gets one
        // space.
        left.resize(std::max<size_t>(left.size() + 1, HELP_COLUMN), ' ');
        text += left + rule.help + "\n";
    }
    return text;
}

const OptionRule* CommandOptions::Find(const std::string& name) const {
    for (const OptionRule& rule : _rules) {
        if (rule.name == name) {
            return &rule;
        }
    }
    return nullptr;
}

} // namespace Quillmoor::Tools
