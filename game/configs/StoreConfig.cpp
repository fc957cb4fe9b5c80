#include "game/configs/StoreConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/data/JsonFields.h"

namespace Quillmoor::Configs {

namespace {

bool IsSchemeChar(unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
}

bool IsHostChar(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.';
}

} // namespace

void StoreConfig::ReadFields(const Engine::JsonFields& fields) {
    Scheme = fields.GetOr("Scheme", Scheme);
    Host = fields.GetOr("Host", Host);
    // Both go into an address handed to the system's browser as is: anything that could end the
    // host early (a path, a query, a user part) or pick another kind of address is refused.
    if (Scheme.empty() || !std::isalpha(static_cast<unsigned char>(Scheme[0])) ||
        !std::all_of(Scheme.begin(), Scheme.end(),
                     [](char c) { return IsSchemeChar(static_cast<unsigned char>(c)); })) {
        throw Engine::JsonFieldError("Scheme", "must be a URL scheme such as https");
    }
    if (Host.empty() ||
        !std::all_of(Host.begin(), Host.end(), [](char c) { return IsHostChar(static_cast<unsigned char>(c)); })) {
        throw Engine::JsonFieldError("Host", "must be a host name such as play.google.com");
    }
}

} // namespace Quillmoor::Configs
