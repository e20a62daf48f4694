/*
 * Covers references that notice the end of their target and events that call subscribed listeners.
 * Listener records its calls as letters, so a single string shows which handlers ran, how often
 * and in what order.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.h"

namespace platform {
namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
};

// IGreeter is unrelated to Referable, so a Ref made from the interface has to find its way to the
// whole object.
struct Listener : Referable, IGreeter {
    void HearA() { heard += 'a'; }
    void HearB() { heard += 'b'; }
    std::string heard;
};

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGoneEvenIfAnotherTakesItsPlace) {
    std::optional<Listener> place(std::in_place);
    const Ref<Listener> ref = *place;
    const Ref<IGreeter> asInterface = static_cast<IGreeter*>(&*place);
    EXPECT_TRUE(ref && asInterface);

    // The new listener is built in the same storage, so comparing addresses could not tell it from
    // the old one.
    place.emplace();
    EXPECT_FALSE(ref || asInterface);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->HearA(), std::logic_error);
}

TEST(Event, KeepsOrderAllowsRepeatsAndRemovesOneAtATime) {
    Event<> event;
    Listener listener;
    event.Subscribe(listener, &Listener::HearA);
    event.Subscribe(listener, &Listener::HearB);
    event.Subscribe(listener, &Listener::HearA);
    event.Raise();
    event.Unsubscribe(listener, &Listener::HearA);
    event.Raise();
    event.UnsubscribeAll(listener);
    event.Raise();
    // The first raise gives "aba". Unsubscribing removes the later of the two HearA entries, so
    // the second gives "ab", and the third adds nothing.
    EXPECT_EQ(listener.heard, "abaab");
}

TEST(Event, SurvivesAnyChangeInTheMiddleOfARaise) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Listener>();
    Listener listener;
    event->Subscribe(listener, [&] {
        doomed.reset();
        event->Unsubscribe(listener, &Listener::HearA);
        for (int more = 0; more < 100; ++more) event->Subscribe(listener, &Listener::HearA);
        // The event is deleted inside its own raise. HearB, subscribed beforehand, is still
        // called, while the removed handler, the dead listener and the hundred additions are not.
        event.reset();
    });
    event->Subscribe(*doomed, &Listener::HearA);
    event->Subscribe(listener, &Listener::HearA);
    event->Subscribe(listener, &Listener::HearB);
    event->Raise();
    EXPECT_EQ(listener.heard, "b");
}

}
}
