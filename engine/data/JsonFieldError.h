// A field of a JSON object that is missing or holds the wrong kind of value, with the path to it
// ("keys[2].time"). Thrown while an asset or a serialised object reads its fields.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string path, std::string reason)
        : std::runtime_error(path.empty() ? reason : "field \"" + path + "\": " + reason), _path(std::move(path)),
          _reason(std::move(reason)) {}

    /// Dotted path from the object being read; empty for the object itself.
    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }

    /// The same error seen from the object that holds this one under `outer`.
    JsonFieldError Within(const std::string& outer) const {
        if (_path.empty() || outer.empty()) {
            return JsonFieldError(outer + _path, _reason);
        }
        return JsonFieldError(outer + (_path.front() == '[' ? "" : ".") + _path, _reason);
    }

private:
    std::string _path;
    std::string _reason;
};

} // namespace Engine
