/*
 * Moves items and loose bodies in and out of a trigger area on layer 8 and checks which of its
 * enter, stay, exit and collect events fire. The fixture ties a counter to the first three, and
 * tests that need their own settings or listeners make a further area with NewArea. Since such
 * areas share one place, a test switches off an area it is done with before the next one is used.
 * The cases mostly contrast triggerOnce on and off.
 */
#include "SensorScene.h"
#include "game/toolkit/sensors/AreaTrigger.h"

namespace sensortest {
namespace {

class AreaTriggerTest : public SensorScene {
protected:
    AreaTriggerTest() {
        area.triggerLM = LayerMask::Of(8);
        entered = &Counter(area.triggerCallback);
        stayed = &Counter(area.triggerStaycallback);
        left = &Counter(area.triggerExitCallback);
    }
    /// Another area on layer 8 at the same place, for a case of a table.
    AreaTrigger& NewArea(const std::string& name) {
        AreaTrigger& fresh = Area(name).AddComponent<AreaTrigger>();
        fresh.triggerLM = LayerMask::Of(8);
        return fresh;
    }
    /// Into the area and out again.
    void Visit(QUADEO& item) {
        Place(item, kInside);
        Place(item, kOutside);
    }

    AreaTrigger& area = Area().AddComponent<AreaTrigger>();
    // Pointers rather than references, because the counters are obtained in the constructor body,
    // after the members are initialised.
    int* entered;
    int* stayed;
    int* left;
};

// One row of settings, visits and expected results. An index repeated in visits brings the same
// item back, which tells distinct items apart from mere entries.
struct CollectCase {
    const char* name;
    bool triggerOnce;
    int collectAmount;
    std::vector<int> visits;  // items by index, each entering and leaving in turn
    int entered;
    std::vector<int> enteredAtCollect;  // triggerCallback count each time collectDoneEvt fired
};

TEST_F(AreaTriggerTest, EntriesAreCollectedByDistinctItem) {
    // In the first row item 0 returns after items 0 and 1 have counted, so it adds nothing; item 2
    // is the third distinct one and completes the collection at count 3. The second row has enough
    // items for its amount of 2, yet without triggerOnce nothing is collected. In the third, an
    // amount of 0 never completes.
    const CollectCase cases[] = {
        {"once, three to collect", true, 3, {0, 1, 0, 2, 0}, 3, {3}},
        {"every entry", false, 2, {0, 1, 0}, 3, {}},
        {"nothing to collect", true, 0, {0, 1, 2}, 3, {}},
    };
    // The fixture's own area lies in the same place and would otherwise react to these items too.
    area.sceneObject().SetActive(false);
    for (const CollectCase& c : cases) {
        SCOPED_TRACE(c.name);
        AreaTrigger& fresh = NewArea(c.name);
        fresh.triggerOnce = c.triggerOnce;
        fresh.collectAmount = c.collectAmount;
        int& enteredHere = Counter(fresh.triggerCallback);
        std::vector<int> enteredAtCollect;
        // Records the enter count at the moment of collecting, so a 3 shows that triggerCallback
        // had already run for the completing item.
        fresh.collectDoneEvt.AddListener([&] { enteredAtCollect.push_back(enteredHere); });
        std::vector<QUADEO*> items;
        for (int i = 0; i < 3; ++i) items.push_back(&Item(c.name + std::to_string(i), 8));
        for (int i : c.visits) Visit(*items[i]);
        EXPECT_EQ(enteredHere, c.entered);
        EXPECT_EQ(enteredAtCollect, c.enteredAtCollect);
        // The listener holds references to locals of this pass, so the area must not fire again
        // once they are gone.
        fresh.sceneObject().SetActive(false);
    }
}

TEST_F(AreaTriggerTest, AnItemWithSeveralCollidersEntersOnceOnlyUnderTriggerOnce) {
    for (bool once : {true, false}) {
        SCOPED_TRACE(once ? "once" : "every collider");
        area.triggerOnce = once;
        *entered = 0;
        QUADEO& item = Item(once ? "Twin A" : "Twin B", 8);
        SceneObject& second = Object("Second", {0.1f, 0}, &item.sceneObject());
        second.SetLayer(8);
        second.AddComponent<CircleCollider2D>().SetRadius(0.25f);
        Place(item, kInside);
        // The item's own collider and the one on its child both enter. Under triggerOnce the
        // second finds the item already counted, giving 1; otherwise each collider counts, giving
        // 2.
        EXPECT_EQ(*entered, once ? 1 : 2);
        Place(item, kOutside);
    }
}

TEST_F(AreaTriggerTest, LooseBodiesIgnoredItemsAndOtherLayersFireNoEnterOrExit) {
    area.stay = area.exit = true;
    QUADEO& ignored = Item("Ignored", 8);
    // The null entry checks that an empty slot in the list is tolerated and does not hide the item
    // after it.
    area.ignores = {nullptr, &ignored};
    Rigidbody2D& loose = Floater("Loose", 8);
    QUADEO& otherLayer = Item("Other layer", 9);

    Place(ignored, kInside);
    EXPECT_EQ(area.qd.get(), &ignored);  // looked up even though it is then rejected
    // The order matters: the loose body goes last so that qd ends up null. The ignored item is
    // already inside when its turn comes, which gives it one more step of staying than the loose
    // body.
    for (Rigidbody2D* rb : {ignored.GetComponent<Rigidbody2D>(), otherLayer.GetComponent<Rigidbody2D>(), &loose}) {
        Place(*rb, kInside);
        Steps(1);  // one step of staying
        Place(*rb, kOutside);
    }
    EXPECT_EQ(area.qd.get(), nullptr);  // the loose body, last, has no item
    EXPECT_EQ(*entered, 0);
    EXPECT_EQ(*left, 0);
    EXPECT_EQ(*stayed, 3);  // the ignored item stayed two steps, the loose body one: stay asks for no item
    // A rejected item must not be remembered as having entered.
    EXPECT_TRUE(area.triggereds.empty());
}

TEST_F(AreaTriggerTest, ExitFiresOnceInAllUnderTriggerOnce) {
    area.exit = true;
    for (bool once : {true, false}) {
        SCOPED_TRACE(once ? "once" : "every exit");
        AreaTrigger& fresh = NewArea(once ? "Once" : "Every");
        fresh.triggerOnce = once;
        fresh.exit = true;
        std::vector<QUADEO*> leavers;
        // Reading qd inside the callback shows that it already points to the leaving item when the
        // exit is announced.
        fresh.triggerExitCallback.AddListener([&] { leavers.push_back(fresh.qd.get()); });
        QUADEO& a = Item(once ? "A1" : "A2", 8, kInside);
        QUADEO& b = Item(once ? "B1" : "B2", 8, kInside);
        // Both items were created inside, so a step has to pass for the area to notice them before
        // they leave.
        Steps(1);
        Place(a, kOutside);
        Place(b, kOutside);
        Place(a, kInside);
        Place(a, kOutside);
        // The exits happen in the order a, b, a. Under triggerOnce the limit is for the area as a
        // whole, not per item, so even b's first exit is silent.
        if (once)
            EXPECT_EQ(leavers, (std::vector<QUADEO*>{&a}));
        else
            EXPECT_EQ(leavers, (std::vector<QUADEO*>{&a, &b, &a}));
        fresh.sceneObject().SetActive(false);
    }
}

// Counts the calls that reach the override through the QUADEO base.
class CustomItem : public QUADEO {
public:
    int calls = 0;
    void CustomCallBack() override { ++calls; }
};

TEST_F(AreaTriggerTest, ItsEventMethodsActOnTheItemThatHasJustEntered) {
    // Both methods are bound by name and run while the entry is being announced, so they find the
    // entering item in the area; 3 is the argument passed to the first.
    area.triggerCallback.AddCall(area, "_changeQDLayer", 3);
    area.triggerCallback.AddCall(area, "_customQDCall");
    Rigidbody2D& body = Floater("Custom", 8);
    auto& item = body.sceneObject().AddComponent<CustomItem>();
    // Has no collider and never enters by itself, so its new layer can only come from the change
    // being applied to the item's children as well.
    SceneObject& child = Object("Child", {0, 0}, &body.sceneObject());
    Place(body, kInside);
    EXPECT_EQ(item.calls, 1);
    EXPECT_EQ(body.sceneObject().layer(), 3);
    EXPECT_EQ(child.layer(), 3);
}

}  // namespace
}  // namespace sensortest
