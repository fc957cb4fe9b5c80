#include "tests/support/game/MDataOnDiskTest.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/data/Preferences.h"

namespace Testing {

void MDataOnDiskTest::SetUp() {
    // After the host: a new runtime resets the current store.
    Engine::Preferences::SetCurrent(std::make_unique<Engine::SqlitePreferenceStore>(File()));
    data = Engine::SceneObject::Create("MData")->AddComponent<Quillmoor::AppManagers::MData>();
    ASSERT_NE(data, nullptr);
}

} // namespace Testing
