#pragma once
// QUADEO: the base of every item that reacts to being dragged. It sits on the item's root; the
// drag controller finds it from a grabbed collider on that object or below by searching upward.
// Derived items override the drag hooks; the base runs two content events behind once-switches:
// the start switch consumes its event, the release switch keeps `released`, so an item can tell
// whether it was ever let go.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class QUADEO : public engine::Behaviour {
public:
    bool startOnce = true;           /// The start-drag event runs on the first drag only.
    bool releaseOnce = true;         /// The release event runs on the first release only.
    engine::Event startDragEvt;      /// Invoked when a drag of the item starts.
    engine::Event releaseEvt;        /// Invoked when a drag of the item ends.
    bool released = false;           /// Set by the first release while releaseOnce is on.

    virtual void OnStartDrag();      // runs startDragEvt; with startOnce, drops it afterwards
    virtual void OnDrag();           // every physics step of the drag; nothing here
    virtual void OnRelease();        // runs releaseEvt, once only with releaseOnce
    virtual void CustomCallBack();   // free hook for content and trigger areas; nothing here

    void ChangeLayer(int layer);     // the item's object and everything below it onto layer

    // For content events.
    void _changeLayer(int layer);              // as ChangeLayer
    void _changeSelfLayer(int layer);          // the item's own object only
    void _changeGravityScale(float value);     // every active body on the item's object and below
    void _customCallback();                    // CustomCallBack of the derived item

    static void Reflect(engine::TypeBuilder<QUADEO>& t);
};
