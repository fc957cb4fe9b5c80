/*
 * Builds the store page address from the configuration and the application's identifier, then
 * hands it to the platform's URL opener.
 */
#include "game/app_operations/ShowRateUsOperation.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/services/UrlOpener.h"

namespace Quillmoor::AppOperations {

namespace {

/// `value` fit for a query: letters, digits and "-._~" stay, every other byte becomes %XX.
std::string EncodeQueryValue(const std::string& value) {
    std::string encoded;
    // The unsigned type matters: std::isalnum is undefined for negative values other than EOF, and
    // a sign-extended byte would print more than two hex digits.
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating null: a space (0x20)
            // becomes %20.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

} // namespace

std::string ShowRateUsOperation::DetailsUrl(const Configs::StoreConfig& store, const std::string& identifier) {
    // Only the identifier is encoded; scheme and host are inserted exactly as configured.
    return store.Scheme + "://" + store.Host + DETAILS_PATH + "?" + ID_KEY + "=" + EncodeQueryValue(identifier);
}

Engine::AsyncTask<> ShowRateUsOperation::Run() {
    if (!_store) {
        LogError("No StoreConfig: the store page cannot be opened.");
        co_return;
    }
    Engine::UrlOpener::Current().Open(DetailsUrl(*_store, Engine::Application::Identifier()));
}

} // namespace Quillmoor::AppOperations
