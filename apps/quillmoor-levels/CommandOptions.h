// The level tool's command line for one sub-command: the options it takes (each with a help
// line), given before or after the files, as "--opt value" or "--opt=value"; everything else is a
// file.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quillmoor::Tools {

struct OptionRule {
    std::string name;      // "--max-states"
    std::string valueName; // "N"; empty for a switch
    std::string help;      // one line
};

class CommandOptions {
public:
    /// Where the help lines' texts start, so that "--frame-time SECONDS" fits before them.
    static constexpr size_t HELP_COLUMN = 26;

    explicit CommandOptions(std::vector<OptionRule> rules) : _rules(std::move(rules)) {}

    /// Reads `args`; false with one line in `error` on an unknown option or a missing value.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    bool Has(const std::string& name) const { return _values.contains(name); }
    /// The value given for `name`, when it was given.
    std::optional<std::string> Value(const std::string& name) const;
    const std::vector<std::string>& Files() const { return _files; }
    /// One line per option, indented, for the usage text.
    std::string Help() const;

private:
    const OptionRule* Find(const std::string& name) const;

    std::vector<OptionRule> _rules;
    std::map<std::string, std::string> _values;
    std::vector<std::string> _files;
};

} // namespace Quillmoor::Tools
