/*
 * Checks how managers register, wait for each other and leave the registry, with time driven by
 * hand through EngineHost. Enabling a spawned manager starts its ManagerInitialization, and the
 * manager is registered when that coroutine ends, unless it aborted, registered early or was
 * disabled meanwhile. Resolve gives the registered object or null at once, while ResolveAsync
 * waits for a registration and gives up with null after thirty seconds of wall-clock time. The
 * small manager classes each stand for one course of initialisation, and the tests step frames or
 * move the wall clock to reach the moment they examine.
 */
#include <gtest/gtest.h>

#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include "framework/core/managers/Manager.h"
#include "framework/core/managers/Managers.h"

#include "tests/support/EngineHost.h"

namespace Bramblekit::Testing {

using Core::ManagersCore::Manager;
using Core::ManagersCore::Managers;

class MInstant : public Manager<MInstant> {};

class MSlow : public Manager<MSlow> {
protected:
    // The wait runs on game time, so a registration follows about one second of stepped frames
    // after each enable.
    Engine::AsyncTask<> ManagerInitialization() override { co_await Engine::Delay(1.f); }
};

class MPong;
class MPing : public Manager<MPing> {
public:
    bool initialised = false;
    // Starts as a non-null dummy that is never dereferenced, so a later nullptr proves that the
    // wait returned and assigned null, not that the field was left untouched.
    MPong* partner = reinterpret_cast<MPong*>(1);

protected:
    Engine::AsyncTask<> ManagerInitialization() override;
};
class MPong : public Manager<MPong> {
public:
    bool initialised = false;
    MPing* partner = reinterpret_cast<MPing*>(1);

protected:
    Engine::AsyncTask<> ManagerInitialization() override {
        partner = co_await Managers::ResolveAsync<MPing>();
        initialised = true;
    }
};
// Defined after MPong because only a forward declaration of that class exists where MPing is
// written.
Engine::AsyncTask<> MPing::ManagerInitialization() {
    partner = co_await Managers::ResolveAsync<MPong>();
    initialised = true;
}

class MRefusing : public Manager<MRefusing> {
protected:
    // Aborting before the coroutine ends lets the initialisation finish normally without a
    // registration following it.
    Engine::AsyncTask<> ManagerInitialization() override {
        AbortRegistration();
        co_return;
    }
};

class MEager : public Manager<MEager> {
protected:
    // Registers at once and then goes on initialising for half a second, so the end of the
    // coroutine meets a manager that is already registered.
    Engine::AsyncTask<> ManagerInitialization() override {
        ForceRegistration();
        co_await Engine::Delay(0.5f);
    }
};

/// Registers by hand, outside the catalogue.
class MByHand : public Manager<> {};

/// Registers as soon as MSlow has: its wait for MSlow goes on inline from MSlow's registration.
class MFollower : public Manager<MFollower> {
protected:
    Engine::AsyncTask<> ManagerInitialization() override { co_await Managers::ResolveAsync<MSlow>(); }
};

// Overrides two callbacks that the base class reserves; constructing one logs an error for each of
// them.
class MRule : public Manager<MRule> {
protected:
    void OnStart() override {}
    void OnEnable() override {}
};

} // namespace Bramblekit::Testing

namespace {

using namespace Bramblekit::Testing;
using Bramblekit::Core::ManagersCore::Managers;
using Bramblekit::Core::ManagersCore::ManagersContainer;

class ManagersTest : public ::testing::Test {
protected:
    // The object is active when the component is added, so initialisation starts inside this call.
    // A manager that never suspends is therefore registered on return, while MSlow is not.
    template <class M> M* Spawn(const char* name = "Manager") {
        return Engine::SceneObject::Create(name)->AddComponent<M>();
    }
    // Matches the whole log line, so fullName must be the dotted form with its namespace, such as
    // "Bramblekit.Testing.MPing".
    size_t TimeOuts(const std::string& fullName) {
        return host.Logs().CountExact("[ManagersContainer]: Awaiting for " + fullName + " Manager timed out!");
    }
    ::Testing::EngineHost host;
};

TEST_F(ManagersTest, InstantManagerIsRegisteredBeforeItsEnableReturnsAndResolvesInTheSameCall) {
    MInstant* manager = Spawn<MInstant>();
    EXPECT_EQ(Managers::Resolve<MInstant>(), manager);
    auto task = Managers::ResolveAsync<MInstant>();
    // No frame has been stepped, so a resolver that finds a registered manager must finish without
    // suspending.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), manager);
}

TEST_F(ManagersTest, WaitingResolverGetsTheManagerWhenItRegisters) {
    auto task = Managers::ResolveAsync<MSlow>();
    MSlow* manager = Spawn<MSlow>();
    EXPECT_FALSE(task.IsCompleted());
    // The limit of 120 frames is about twice what the one-second delay needs, so a lost wake-up
    // fails here instead of looping forever.
    ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 120));
    EXPECT_EQ(task.GetResult(), manager);
    EXPECT_GE(Engine::Time::ScaledTime(), 1.0);
}

TEST_F(ManagersTest, AWaiterStillGetsTheManagerWhenAnEarlierWaiterRegistersAnotherOneFromItsRegistration) {
    Spawn<MFollower>("Follower");
    // Queued behind the follower, whose wake-up registers MFollower while MSlow's waiters are
    // still being served. This second waiter must be reached even though another registration
    // happens in the middle of that.
    auto task = Managers::ResolveAsync<MSlow>();
    MSlow* manager = Spawn<MSlow>();
    ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 120));
    EXPECT_EQ(task.GetResult(), manager);
    EXPECT_NE(Managers::Resolve<MFollower>(), nullptr);
    EXPECT_EQ(TimeOuts(Engine::TypeName::Full<MSlow>()), 0u);
}

TEST_F(ManagersTest, ManagersAwaitingEachOtherBothTimeOutAfterThirtyWallClockSeconds) {
    Engine::Time::SetTimeScale(0.f); // the time-out counts wall-clock time, not game time
    MPing* ping = Spawn<MPing>("Ping");
    MPong* pong = Spawn<MPong>("Pong");
    // 29.9 seconds stays just under the thirty-second limit; the further 0.2 makes 30.1 and passes
    // it.
    host.AdvanceWallClock(29.9);
    host.Step();
    EXPECT_FALSE(ping->initialised);
    host.AdvanceWallClock(0.2);
    host.Step(2);
    EXPECT_TRUE(ping->initialised);
    EXPECT_TRUE(pong->initialised);
    // Null on both sides shows that neither wait was satisfied by the other manager, although both
    // register as soon as their waits end.
    EXPECT_EQ(ping->partner, nullptr);
    EXPECT_EQ(pong->partner, nullptr);
    EXPECT_EQ(TimeOuts("Bramblekit.Testing.MPing"), 1u);
    EXPECT_EQ(TimeOuts("Bramblekit.Testing.MPong"), 1u);
    // Their initialisations went on, so both are registered now.
    EXPECT_EQ(Managers::Resolve<MPing>(), ping);
    EXPECT_EQ(Managers::Resolve<MPong>(), pong);
}

TEST_F(ManagersTest, AbortedManagerCostsTheAllManagersWaitExactlyThirtySeconds) {
    Spawn<MInstant>();
    // Joins the catalogue but never registers, so it alone holds up the wait for all managers;
    // MInstant is registered already.
    Spawn<MRefusing>();
    auto all = Managers::AllManagersRegistration();
    EXPECT_EQ(Managers::Resolve<MRefusing>(), nullptr);
    host.Step(); // registers the deadline check
    host.AdvanceWallClock(29.5);
    host.Step();
    EXPECT_FALSE(all.IsCompleted());
    // 29.5 plus 0.5 reaches the limit exactly, so the deadline must count as passed at thirty
    // seconds and not only beyond it.
    host.AdvanceWallClock(0.5);
    host.Step();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(TimeOuts("Bramblekit.Testing.MRefusing"), 1u);
    EXPECT_EQ(Managers::Resolve<MRefusing>(), nullptr);
}

TEST_F(ManagersTest, ForcedRegistrationWhenAlreadyRegisteredLogsAndChangesNothing) {
    MEager* first = Spawn<MEager>("First");
    EXPECT_EQ(Managers::Resolve<MEager>(), first);
    // Its forced registration finds First in place: that is logged once, and First keeps the
    // registration.
    Spawn<MEager>("Second");
    EXPECT_EQ(host.Logs().CountExact("[Manager]: Manager Bramblekit.Testing.MEager is already registered."), 1u);
    host.Step(60); // both initialisations end; neither registers again
    EXPECT_EQ(Managers::Resolve<MEager>(), first);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Couldn't register manager"), 0u);
}

TEST_F(ManagersTest, SecondObjectOfOneClassGivesBothErrorsAndTheFirstStays) {
    MInstant* first = Spawn<MInstant>("First");
    // The duplicate is turned away twice, once when it is added to the catalogue and once when its
    // initialisation ends and it tries to register, hence two different errors.
    MInstant* second = Spawn<MInstant>("Second");
    EXPECT_EQ(host.Logs().CountExact("[ManagersContainer]: Couldn't add Bramblekit.Testing.MInstant manager to "
                                     "catalog Another instance of this manager is already added."),
              1u);
    EXPECT_EQ(host.Logs().CountExact("[ManagersContainer]: Couldn't register manager Bramblekit.Testing.MInstant -> "
                                     "Second! Another instance of this manager is already registered."),
              1u);
    EXPECT_EQ(Managers::Resolve<MInstant>(), first);

    second->SetEnabled(false); // removes the class's registration, whichever object holds it
    EXPECT_EQ(Managers::Resolve<MInstant>(), nullptr);
    // Destroying it takes the class out of the catalogue: the start-up wait no longer waits for it,
    // although no MInstant is registered now.
    Engine::Object::Destroy(&second->GetSceneObject());
    auto all = Managers::AllManagersRegistration();
    EXPECT_TRUE(all.IsCompleted());
    // Only the registration and the catalogue entry were lost; the first object itself was not
    // touched.
    EXPECT_TRUE(first->IsAlive());
}

TEST_F(ManagersTest, DisableUnregistersAndEnableRegistersAgain) {
    MSlow* manager = Spawn<MSlow>();
    // A frame is about a sixtieth of a second, so 70 frames outlast the one-second initialisation.
    host.Step(70);
    ASSERT_EQ(Managers::Resolve<MSlow>(), manager);
    manager->SetEnabled(false);
    EXPECT_EQ(Managers::Resolve<MSlow>(), nullptr);
    manager->SetEnabled(true);
    EXPECT_EQ(Managers::Resolve<MSlow>(), nullptr); // initialising again
    host.Step(70);
    EXPECT_EQ(Managers::Resolve<MSlow>(), manager);
}

TEST_F(ManagersTest, ManagerDisabledWhileInitialisingDoesNotRegisterAndANewInstanceCan) {
    MSlow* first = Spawn<MSlow>("First");
    first->SetEnabled(false);
    host.Step(70); // its initialisation ends while it is disabled
    EXPECT_EQ(Managers::Resolve<MSlow>(), nullptr);

    Engine::Object::Destroy(&first->GetSceneObject());
    host.Step();
    MSlow* second = Spawn<MSlow>("Second");
    host.Step(70);
    EXPECT_EQ(Managers::Resolve<MSlow>(), second);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Couldn't register manager"), 0u);
}

TEST_F(ManagersTest, OnlyTheInitialisationOfTheLatestEnableRegisters) {
    MSlow* manager = Spawn<MSlow>();
    host.Step(30); // half a second into the first initialisation
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    // The first initialisation would end near frame 60. The second began at frame 30 and ends near
    // frame 90, so frame 70 lies between them and frame 100 after both. A result from the earlier
    // enable must be dropped.
    host.Step(40); // the first initialisation has ended, the second has not
    EXPECT_EQ(Managers::Resolve<MSlow>(), nullptr);
    host.Step(30);
    EXPECT_EQ(Managers::Resolve<MSlow>(), manager);
}

TEST_F(ManagersTest, RegistrationOfADestroyedManagerGivesWayToANewOne) {
    ManagersContainer* container = ManagersContainer::Instance();
    MByHand* first = Spawn<MByHand>("First");
    container->RegisterManager<MByHand>(first);
    // The container still holds an entry for this destroyed object. The next registration must
    // notice that it is dead and replace it; treating it as a live duplicate would log an error.
    Engine::Object::DestroyImmediate(&first->GetSceneObject()); // never unregistered

    MByHand* second = Spawn<MByHand>("Second");
    container->RegisterManager<MByHand>(second);

    EXPECT_EQ(container->Resolve<MByHand>(), second);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Couldn't register manager"), 0u);
}

TEST_F(ManagersTest, DeclaringAReservedCallbackIsLoggedAtConstruction) {
    Spawn<MRule>();
    const std::string prefix =
        "[Manager]: Prohibited method declared! Manager = Bramblekit.Testing.MRule; methodName = ";
    EXPECT_EQ(host.Logs().CountExact(prefix + "OnStart"), 1u);
    EXPECT_EQ(host.Logs().CountExact(prefix + "OnEnable"), 1u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Prohibited method"), 2u);
    Spawn<MInstant>();
    // The total stays at two, because a manager that overrides neither callback adds no line.
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Prohibited method"), 2u);
}

TEST_F(ManagersTest, NullManagerIsAnArgumentError) {
    auto* container = ManagersContainer::Instance();
    // Null is refused with an exception, unlike a duplicate manager, which is only logged.
    EXPECT_THROW(container->RegisterManager<MInstant>(nullptr), std::invalid_argument);
    EXPECT_THROW(container->UnregisterManager<MInstant>(nullptr), std::invalid_argument);
}

} // namespace
