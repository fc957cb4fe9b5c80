/*
 * Checks the text, level and context object of lines logged by two component bases. The plain one
 * prefixes a line with the component's own class name; the system one adds the name of the object
 * being talked about and makes that object the context. The host captures the lines, so a test
 * logs first and then reads the entries back in order.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"

#include "framework/utilities/MBSystemWithLog.h"
#include "framework/utilities/MBWithLog.h"

#include "tests/support/EngineHost.h"

namespace Quillmoor::AppCore {
// Stands in for the real start-up component: only its name matters here.
class AppCore final : public Bramblekit::Utilities::MBWithLog {
public:
    using MBWithLog::Log;
    using MBWithLog::LogError;
    using MBWithLog::LogWarning;
};
} // namespace Quillmoor::AppCore

namespace {

// The using declarations make the inherited logging methods public here, so that a test can call
// them directly.
class ESMover final : public Bramblekit::Utilities::MBSystemWithLog {
public:
    using MBSystemWithLog::ELog;
    using MBSystemWithLog::ELogError;
};

class LoggedBehaviourTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
};

TEST_F(LoggedBehaviourTest, LinesStartWithBoldShortClassNameAtTheirLevel) {
    auto* core = Engine::SceneObject::Create("Core")->AddComponent<Quillmoor::AppCore::AppCore>();
    core->Log("started");
    core->LogWarning(3);
    core->LogError(true);
    const auto& lines = host.Logs().Entries();
    ASSERT_EQ(lines.size(), 3u);
    // The prefix holds the class name without its namespaces, although here a namespace and the
    // class share the same name.
    EXPECT_EQ(lines[0].message, "<b>[AppCore]:</b> started");
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(lines[1].message, "<b>[AppCore]:</b> 3");
    EXPECT_EQ(lines[1].level, Engine::LogLevel::Warning);
    // Values other than text are accepted too, and a bool is written as True with a capital.
    EXPECT_EQ(lines[2].message, "<b>[AppCore]:</b> True");
    EXPECT_EQ(lines[2].level, Engine::LogLevel::Error);
    EXPECT_TRUE(lines[0].hasContext);
    EXPECT_EQ(lines[0].context.Get(), &core->GetSceneObject());
}

TEST_F(LoggedBehaviourTest, DestroyedObjectStillLogsWithoutContext) {
    auto* object = Engine::SceneObject::Create("Core");
    auto* core = object->AddComponent<Quillmoor::AppCore::AppCore>();
    Engine::Object::Destroy(object); // memory stays until the end of the frame
    // Destroy has only marked the object, so the component can still be called; the line is kept,
    // but it must not point at an object on its way out.
    core->LogError("late");
    ASSERT_EQ(host.Logs().Entries().size(), 1u);
    EXPECT_EQ(host.Logs().Entries()[0].message, "<b>[AppCore]:</b> late");
    EXPECT_FALSE(host.Logs().Entries()[0].hasContext);
}

TEST_F(LoggedBehaviourTest, SystemLinesNameTheOtherObject) {
    auto* system = Engine::SceneObject::Create("Systems")->AddComponent<ESMover>();
    auto* cube = Engine::SceneObject::Create("Cube_3")->AddComponent<Quillmoor::AppCore::AppCore>();
    system->ELog("moved", cube);
    ASSERT_EQ(host.Logs().Entries().size(), 1u);
    // The second name is that of the scene object, Cube_3, not the class of the component passed
    // in.
    EXPECT_EQ(host.Logs().Entries()[0].message, "<b>[ESMover, Cube_3]:</b> moved");
    EXPECT_EQ(host.Logs().Entries()[0].context.Get(), &cube->GetSceneObject());
    // Without another object there is nothing to name, so the call throws instead of logging.
    EXPECT_THROW(system->ELogError("x", nullptr), std::invalid_argument);
}

} // namespace
