// Flow step of the settings' rate-us button: opens the store's details page of this application
// through the platform's URL opener. Nothing waits for the page; without a store configuration it
// says so in an error line and opens nothing.
#pragma once

#include <string>

#include "framework/core/operations/OperationBase.h"

#include "game/configs/StoreConfig.h"

namespace Quillmoor::AppOperations {

class ShowRateUsOperation final : public Bramblekit::Core::OperationsCore::OperationBase<> {
public:
    static constexpr const char* DETAILS_PATH = "/store/apps/details";
    static constexpr const char* ID_KEY = "id";

    explicit ShowRateUsOperation(const Configs::StoreConfig* store) : _store(store) {}

    using OperationBase<>::Run;
    Engine::AsyncTask<> Run() override;

    /// The details page of `identifier` on the store: "{scheme}://{host}/store/apps/details?id="
    /// followed by the identifier, percent-encoded where it is not a plain URL character.
    static std::string DetailsUrl(const Configs::StoreConfig& store, const std::string& identifier);

private:
    const Configs::StoreConfig* _store;
};

} // namespace Quillmoor::AppOperations
