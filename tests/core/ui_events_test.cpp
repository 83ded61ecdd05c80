/*
 * Pins down what the event hub accepts and how it delivers. Concepts and static assertions settle
 * at compile time which values may be raised and which listeners may be registered for an event.
 * The tests then register listeners through the views of named nodes, raise events and compare
 * what was heard, including while a delivery is still under way. The last test covers events
 * looked up by a number known only at run time.
 */
#include <gmock/gmock.h>

#include "core/windows/view.h"
#include "tests/support/stepped_engine.h"

namespace {

// A raise or a listener that disagrees with what its event declares must not compile. These say so to the compiler.
template <auto Event, class Value>
concept Raisable = requires(const Value& value) {
    // A mismatch has to be refused by the function's declaration. An error inside its body would
    // stop the build here instead of making the concept false.
    EventsManager::UINotificationEvents(Event, value);
};
template <auto Event>
concept RaisableBare = requires {
    EventsManager::UINotificationEvents(Event);
};
// Takes the listener's type, so a lambda can be tested through decltype without ever being called.
template <auto Event, class Function>
concept Listenable = requires(View& view, Function function) {
    view.UIRegistrationEvent(Event, function);
};

static_assert(Raisable<UIEvent::DeleteFriend, u32>);
// The match is exact: i32 and u64 would both convert to u32 implicitly, and are refused all the
// same.
static_assert(!Raisable<UIEvent::DeleteFriend, i32>);
static_assert(!Raisable<UIEvent::DeleteFriend, u64>);
static_assert(!Raisable<UIEvent::SetWriteLabel, const char*>);
static_assert(!RaisableBare<UIEvent::DeleteFriend>);
static_assert(RaisableBare<UIEvent::UpdateBagData>);
static_assert(!Raisable<UIEvent::UpdateBagData, u32>);
static_assert(Raisable<UIEvent::ShowSend, std::optional<u32>>);
// A plain u32 would convert to the optional, yet the caller has to build the optional itself.
static_assert(!Raisable<UIEvent::ShowSend, u32>);

static_assert(Listenable<UIEvent::DeleteFriend, void (*)(u32)>);
// A listener may take the value by copy, by const reference or as a generic parameter.
static_assert(Listenable<UIEvent::DeleteFriend, decltype([](const u32&) {})>);
static_assert(Listenable<UIEvent::DeleteFriend, decltype([](const auto&) {})>);
static_assert(!Listenable<UIEvent::DeleteFriend, void (*)(i32)>);
static_assert(!Listenable<UIEvent::DeleteFriend, decltype([](bool) {})>);
// A listener cannot leave out the value that its event carries, nor, further down, ask for one
// that the event lacks.
static_assert(!Listenable<UIEvent::DeleteFriend, decltype([] {})>);
// A mutable reference would let one listener change what the next one hears.
static_assert(!Listenable<UIEvent::SetWriteLabel, decltype([](std::string&) {})>);
static_assert(!Listenable<UIEvent::SetWriteLabel, decltype([](std::string_view) {})>);
static_assert(Listenable<UIEvent::UpdateBagData, decltype([] {})>);
static_assert(!Listenable<UIEvent::UpdateBagData, decltype([](u32) {})>);

TEST(UiEvents, ReachEveryListenerUntilAWindowWithThatNameIsDestroyed) {
    const SteppedEngine engine;
    std::vector<u32> heard;
    const std::array windows{Node::Create("First"), Node::Create("Second")};
    for (const Ref<Node>& window : windows)
        window->Add<View>().UIRegistrationEvent(UIEvent::DeleteFriend, [&](u32 id) { heard.push_back(id); });

    // The u32 is spelled out because a bare 7 is an int, which the hub does not accept.
    EventsManager::UINotificationEvents(UIEvent::DeleteFriend, u32{7});
    windows[0]->Destroy();
    EventsManager::UINotificationEvents(UIEvent::DeleteFriend, u32{8});
    // Both windows heard 7. Destroying the first dropped the second's listener as well, so 8
    // reached nobody.
    EXPECT_THAT(heard, testing::ElementsAre(7, 7));
}

TEST(UiEvents, ArriveAtOnceInTheOrderOfRegistrationAndOnlyUnderTheirOwnName) {
    const SteppedEngine engine;
    std::vector<std::string> heard;
    const Ref<Node> first = Node::Create("First");
    const Ref<Node> second = Node::Create("Second");
    View& one = first->Add<View>();
    View& two = second->Add<View>();
    // The second window registers first, so the expected order can come from registration and not
    // from the order in which the nodes were made.
    two.UIRegistrationEvent(UIEvent::SetWriteLabel, [&](const std::string& text) { heard.push_back("two " + text); });
    one.UIRegistrationEvent(UIEvent::SetWriteLabel, [&](const std::string& text) { heard.push_back("one " + text); });
    // The same listener twice is called twice.
    two.UIRegistrationEvent(UIEvent::SetWriteLabel, [&](const std::string& text) { heard.push_back("two " + text); });
    one.UIRegistrationEvent(UIEvent::UpdateName, [&] { heard.push_back("name"); });

    EventsManager::UINotificationEvents(UIEvent::SetWriteLabel, std::string("ahead: 3"));
    // No frame has run since the raise, so the listeners were called inside it.
    EXPECT_THAT(heard, testing::ElementsAre("two ahead: 3", "one ahead: 3", "two ahead: 3"));
    heard.clear();
    EventsManager::UINotificationEvents(UIEvent::UpdateName);
    EventsManager::UINotificationEvents(UIEvent::UpdaSing);  // Nobody listens: nothing happens.
    EXPECT_THAT(heard, testing::ElementsAre("name"));
}

// What listeners do to the hub while an event is being delivered: listen, raise, and close their own window.
TEST(UiEvents, ALiveWalkTakesInListenersAddedDuringItAndFinishesWhenTheNameIsRemoved) {
    const SteppedEngine engine;
    std::vector<std::string> heard;
    const Ref<Node> closing = Node::Create("Closing");
    const Ref<Node> staying = Node::Create("Staying");
    View& first = closing->Add<View>();
    View& second = staying->Add<View>();

    // The walk starts with two listeners, first and second. This one appends a third, raises
    // another event inside the delivery and then removes the very name being walked. The walk
    // still goes on to "second 5" and "late 5". The late listener captures the test's own vector,
    // which outlives this lambda; capturing id by reference would leave it dangling.
    first.UIRegistrationEvent(UIEvent::DeleteFriend, [&](u32 id) {
        heard.push_back("first " + std::to_string(id));
        second.UIRegistrationEvent(UIEvent::DeleteFriend,
                                   [&](u32 late) { heard.push_back("late " + std::to_string(late)); });
        EventsManager::UINotificationEvents(UIEvent::UpdateBagData);
        closing->Destroy();  // Removes the name, for the staying window too.
    });
    second.UIRegistrationEvent(UIEvent::UpdateBagData, [&] { heard.push_back("bag"); });
    second.UIRegistrationEvent(UIEvent::DeleteFriend, [&](u32 id) { heard.push_back("second " + std::to_string(id)); });

    EventsManager::UINotificationEvents(UIEvent::DeleteFriend, u32{5});
    EXPECT_THAT(heard, testing::ElementsAre("first 5", "bag", "second 5", "late 5"));
    heard.clear();
    // The staying window is alive but has lost its DeleteFriend listeners. Its UpdateBagData
    // listener remains, since the closing window had registered nothing under that name.
    EventsManager::UINotificationEvents(UIEvent::DeleteFriend, u32{6});
    EventsManager::UINotificationEvents(UIEvent::UpdateBagData);
    EXPECT_THAT(heard, testing::ElementsAre("bag"));
}

TEST(UiEvents, AnEventChosenAtRunTimeIsFoundOnlyWhenItCarriesTheTypeAskedFor) {
    EXPECT_EQ(FindUIEvent<u32>(UIEventStringType::NextGUID)->Type, UIEventStringType::NextGUID);
    EXPECT_FALSE(FindUIEvent<u32>(UIEventStringType::UpdateBagData));
    // As with raising, i32 does not pass for u32; void asks for an event that carries no value.
    EXPECT_FALSE(FindUIEvent<i32>(UIEventStringType::NextGUID));
    EXPECT_TRUE(FindUIEvent<void>(UIEventStringType::UpdateBagData));
    // A number that matches no event must give an empty result too.
    EXPECT_FALSE(FindUIEvent<u32>(static_cast<UIEventStringType>(99)));
}

}  // namespace
