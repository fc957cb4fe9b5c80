/*
 * Checks that Operations runs an operation component by its class and reports calls it cannot
 * serve. The fixture puts two operations and the registry on one inactive object, and activating
 * it makes the registry collect its siblings. Tests then go through the static Run and read the
 * outcome from static fields and exact log lines. Both operations finish without suspending, so
 * their tasks are complete as soon as Run returns.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"

#include "framework/core/operations/OperationBaseOf.h"
#include "framework/core/operations/Operations.h"

#include "tests/support/EngineHost.h"

namespace Bramblekit::Testing {

class FlagOperation final : public Core::OperationsCore::OperationBase<bool> {
public:
    using OperationBase<bool>::Run;
    // Optional, so that "never ran" can be told from "ran with false".
    static inline std::optional<bool> received;
    Engine::AsyncTask<> Run(bool flag) override {
        received = flag;
        co_return;
    }
};

class PlainOperation final : public Core::OperationsCore::OperationBase<> {
public:
    static inline int runs = 0;
    Engine::AsyncTask<> Run() override {
        ++runs;
        co_return;
    }
};

// Overrides nothing, since the tests only ask whether the registry knows the class.
class StrayOperation final : public Core::OperationsCore::OperationBase<> {};

} // namespace Bramblekit::Testing

namespace {

using namespace Bramblekit::Testing;
using Bramblekit::Core::OperationsCore::Operations;

class OperationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FlagOperation::received.reset();
        PlainOperation::runs = 0;
        auto* holder = Engine::SceneObject::Create("Operations");
        // Stays inactive while components are added, so the collection happens once, on
        // activation, with both operations attached.
        holder->SetActive(false);
        holder->AddComponent<FlagOperation>();
        holder->AddComponent<PlainOperation>();
        holder->AddComponent<Operations>();
        holder->SetActive(true);
        // Sits on an object without a registry, so it is not collected.
        Engine::SceneObject::Create("Elsewhere")->AddComponent<StrayOperation>();
    }
    ::Testing::EngineHost host;
};

const char* WRONG_ARGS = "[Operations]: operation Bramblekit.Testing.FlagOperation called with incorrect arguments";

struct ArgumentCase {
    const char* name;
    // An unset optional and one holding an empty std::any are different cases: the first runs with
    // the default false, the second is refused.
    std::optional<std::any> args; // unset: run without an argument
    std::optional<bool> received;
    size_t wrongArgumentLines;
};

TEST_F(OperationsTest, TypedOperationArguments) {
    const ArgumentCase cases[] = {
        {"boxed true runs Run(true)", std::any(true), true, 0},
        {"boxed false runs Run(false)", std::any(false), false, 0},
        {"no argument runs the default", std::nullopt, false, 0},
        {"a string is refused", std::any(std::string("yes")), std::nullopt, 1},
        {"an int is refused", std::any(1), std::nullopt, 1},
        {"an empty argument is refused", std::any(), std::nullopt, 1},
    };
    for (const ArgumentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a refused case would still show the value received by the case before it.
        FlagOperation::received.reset();
        host.Logs().Clear();
        auto task = c.args ? Operations::Run<FlagOperation>(*c.args) : Operations::Run<FlagOperation>();
        EXPECT_TRUE(task.IsCompleted());
        // The boxed type must be exactly bool: the int 1 is refused, not converted to true.
        EXPECT_EQ(FlagOperation::received, c.received);
        EXPECT_EQ(host.Logs().CountExact(WRONG_ARGS), c.wrongArgumentLines);
    }
}

TEST_F(OperationsTest, PlainOperationRunsByClass) {
    auto task = Operations::Run<PlainOperation>();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(PlainOperation::runs, 1);
}

TEST_F(OperationsTest, OperationOnAnotherObjectIsNotRegistered) {
    auto task = Operations::Run<StrayOperation>();
    // A call to an unregistered class ends in a completed task and a log line, so awaiting it
    // cannot hang.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(host.Logs().CountExact("[Operations]: Bramblekit.Testing.StrayOperation operation is not registered"),
              1u);
}

TEST_F(OperationsTest, SecondOperationOfOneClassStopsTheCollection) {
    auto* holder = Engine::SceneObject::Create("Duplicates");
    holder->SetActive(false);
    // The order of these components matters: StrayOperation is collected first, then
    // PlainOperation collides with the one already registered and ends the collection.
    holder->AddComponent<StrayOperation>();
    holder->AddComponent<PlainOperation>(); // the first registry's PlainOperation still lives
    holder->AddComponent<Operations>();
    holder->SetActive(true);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "An item with the same key has already been added"), 1u);
    // The collection reached StrayOperation before failing.
    Operations::Run<StrayOperation>();
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "not registered"), 0u);
}

} // namespace
