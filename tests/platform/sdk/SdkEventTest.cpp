/*
 * Checks the lifetime rules of SdkEvent: a handler runs until its subscription is cancelled or
 * destroyed, and either side may go first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdk/SdkEvent.h"

namespace {

using engine::SdkEvent;
using engine::SdkSubscription;

TEST(SdkEventTest, AHandlerLivesAsLongAsItsSubscription) {
    SdkEvent<int> event;
    std::vector<int> seen;
    {
        // Raise(1) reaches both handlers and records 1 and 10. With the second cancelled, Raise(2)
        // records 2, and after the block Raise(3) reaches nobody.
        SdkSubscription first = event.Subscribe([&](int v) { seen.push_back(v); });
        SdkSubscription second = event.Subscribe([&](int v) { seen.push_back(v * 10); });
        event.Raise(1);
        second.Cancel();
        event.Raise(2);
    }
    event.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(SdkEventTest, AHandlerMayCancelAnotherOrOutliveTheEvent) {
    auto event = std::make_unique<SdkEvent<>>();
    int later = 0;
    // Declared ahead of the first handler, which captures it by reference, and assigned
    // afterwards.
    SdkSubscription second;
    SdkSubscription first = event->Subscribe([&] { second.Cancel(); });
    second = event->Subscribe([&] { ++later; });
    event->Raise();
    EXPECT_EQ(later, 0) << "cancelled during the raise, before its turn";
    event.reset();
    first.Cancel();  // the event is gone: nothing to remove
}

}  // namespace
