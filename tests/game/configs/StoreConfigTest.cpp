// The store page's address: the configured scheme and host are refused when they could carry
// the address anywhere else, and the application's identifier is percent-encoded into the query.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"

#include "game/app_core/ConfigAssets.h"
#include "game/app_operations/ShowRateUsOperation.h"
#include "game/configs/StoreConfig.h"

#include "tests/support/EngineHost.h"

namespace {

using Quillmoor::AppOperations::ShowRateUsOperation;
using Quillmoor::Configs::StoreConfig;

class StoreConfigTest : public ::testing::Test {
protected:
    // Null means the asset was refused. Both strings go into the JSON unescaped, so a quote or
    // backslash in them would break the text itself and not reach the check under test.
    const StoreConfig* Load(const std::string& scheme, const std::string& hostName) {
        Quillmoor::AppCore::ConfigAssets::RegisterTypes();
        const std::string text =
            R"({"type": "StoreConfig", "Scheme": ")" + scheme + R"(", "Host": ")" + hostName + "\"}";
        return dynamic_cast<const StoreConfig*>(
            Engine::AssetDatabase::Current().LoadText(text, "StoreConfig" + std::to_string(++_loads) + ".json"));
    }

    ::Testing::EngineHost engine;

private:
    int _loads = 0; // each asset from a file of its own
};

TEST_F(StoreConfigTest, OnlyAPlainSchemeAndHostNameAreTaken) {
    // Schemes other than https can pass, as market shows. Among the refused rows, a host brings in
    // a path and query, puts a user name before the real host, or is empty; a scheme begins with a
    // digit or carries its own colon.
    const struct {
        const char* scheme;
        const char* host;
        bool taken;
    } cases[] = {
        {"https", "play.google.com", true},       {"market", "details-host.example", true},
        {"javascript", "alert(1)", false},        {"https", "evil.example/store?x=", false},
        {"https", "user@play.google.com", false}, {"https", "", false},
        {"1http", "play.google.com", false},      {"https:", "play.google.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scheme) + "://" + c.host);
        EXPECT_EQ(Load(c.scheme, c.host) != nullptr, c.taken);
    }
}

TEST_F(StoreConfigTest, TheIdentifierIsEncodedIntoTheDetailsQuery) {
    const StoreConfig* store = Load("https", "play.google.com");
    ASSERT_NE(store, nullptr);
    // Letters and dots need no encoding, so an ordinary identifier comes through unchanged.
    EXPECT_EQ(ShowRateUsOperation::DetailsUrl(*store, "com.brightdune.quillmoor"),
              "https://play.google.com/store/apps/details?id=com.brightdune.quillmoor");
    // Left raw, the & would start a second parameter and the # would cut off the rest as a
    // fragment; as %26 and %23 both stay inside the value of id.
    EXPECT_EQ(ShowRateUsOperation::DetailsUrl(*store, "a b&id=x#y"),
              "https://play.google.com/store/apps/details?id=a%20b%26id%3Dx%23y");
}

} // namespace
