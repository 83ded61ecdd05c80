/*
 * Checks that handles, callbacks, listener lists, hooks and singletons behave when the object
 * behind them is replaced, reset or destroyed, even in the middle of a call. Most tests keep
 * something old, change what it rests on and then use it again. The hook and singleton tests touch
 * lists shared by the whole program, so one compares counts and the other cleans up.
 */
#include <gmock/gmock.h>

#include "base/callback.h"
#include "base/hook.h"
#include "base/singleton.h"
#include "tests/support/expected_errors.h"

namespace {

using testing::ElementsAre;

// The using lines open the two calls to the tests, which then act as the owner of a recycled
// object.
struct Thing : Referable {
    using Referable::RenewRefs;
    using Referable::RetireRefs;
    int value = 7;
};

TEST(Ref, StaysEmptyWhenAnotherObjectTakesItsSlot) {
    auto first = std::make_unique<Thing>();
    const Ref<Thing> old = first.get();
    EXPECT_EQ(old->value, 7);
    first.reset();

    // The new object may take over the place that the first one gave up, yet the old handle must
    // not come to life with it.
    Thing second;
    const Ref<Thing> fresh = second;
    EXPECT_TRUE(fresh);
    EXPECT_FALSE(old);
    EXPECT_THROW((void)old->value, EmptyRefError);
}

TEST(Ref, ARecycledObjectTakesNewHandlesAndADestroyedOneDoesNot) {
    Thing thing;
    const Ref<Thing> before = thing;
    // Renewing empties the handles given out so far but lets new ones be made; retiring, further
    // down, refuses new ones too.
    thing.RenewRefs();
    EXPECT_FALSE(before);
    EXPECT_TRUE(Ref<Thing>(thing));
    thing.RetireRefs();
    EXPECT_FALSE(Ref<Thing>(thing));
}

TEST(Callback, SurvivesReplacingItselfAndEndsWithItsOwner) {
    Lifetime owner;
    std::string heard;
    Callback<> callback;
    // The closure replaces itself while it runs and reads its own capture afterwards. A string of
    // 100 characters lives on the heap, so reading it would go wrong if the assignment destroyed
    // the running closure.
    callback = {owner, [&, word = std::string(100, 'a')] {
                    callback = {owner, [&] { heard = "second"; }};
                    heard = word;
                }};
    callback();
    EXPECT_EQ(heard.size(), 100u);
    // The replacement belongs to the same owner, so after the cancel it must not run and set
    // "second".
    owner.Cancel();
    callback();
    EXPECT_EQ(heard.size(), 100u);
}

TEST(Listeners, AWalkOutlivesErrorsAdditionsAndTheListItself) {
    const ExpectedErrors errors{"boom"};
    auto listeners = std::make_unique<Listeners<>>();
    std::vector<int> calls;
    listeners->Add(Forever(), [] { throw std::runtime_error("boom"); });
    // The walk has to get past the first listener's error, then past an addition and the end of
    // the list. The listener added last is still called in the same walk, hence 1, 2.
    listeners->Add(Forever(), [&] {
        calls.push_back(1);
        listeners->Add(Forever(), [&] { calls.push_back(2); });
        listeners.reset();
    });
    listeners->Notify();
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST(Hook, IsListedUntilItIsConnected) {
    // Other hooks in the program may be unconnected too, so the test compares with this count
    // instead of zero.
    const std::size_t others = HookBase::Unconnected().size();
    Hook<int(int)> doubled;
    EXPECT_EQ(doubled(4), 0);
    EXPECT_THAT(HookBase::Unconnected(), testing::Contains(testing::HasSubstr("lifetime_test.cpp")));
    doubled = [](int value) { return value * 2; };
    EXPECT_EQ(doubled(4), 8);
    EXPECT_EQ(HookBase::Unconnected().size(), others);
}

TEST(Singleton, AFailedConstructionIsTriedAgainAndAResetKeepsTheOldOneValid) {
    // Static because a local class cannot use an ordinary local variable. Attempt 1 throws,
    // attempt 2 gives the old instance and attempt 3 the one after the reset.
    static int attempts = 0;
    struct Manager : Singleton<Manager> {
        Manager() {
            if (number == 1)
                throw std::runtime_error("not yet");
        }
        int number = ++attempts;
    };
    EXPECT_THROW(Manager::Instance(), std::runtime_error);
    const Manager& old = Manager::Instance();
    Manager::ResetInstance();
    EXPECT_EQ(old.number, 2);
    EXPECT_EQ(Manager::Instance().number, 3);
    DestroySingletons();
}

}  // namespace
