#pragma once
// The wood-splitting level: each strike of the axe splits the next whole log piece; once every
// piece is split, the next call runs finishEvt. The content wires the axe's strikes to the
// three operations.
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Joint.h"

class CheGoLvl : public engine::Behaviour {
public:
    static constexpr int kStrikingLayer = 12;  // the axe while it strikes
    static constexpr int kReadyLayer = 7;      // the axe between strikes

    engine::Ref<engine::Joint> axeJoint;                          /// The joint of the axe body.
    std::vector<engine::Ref<engine::SceneObject>> cacKhucGoChuaChe;  /// The log pieces still whole.
    std::vector<engine::Ref<engine::SceneObject>> cacKhucGoChe;      /// The same pieces split, same order.
    engine::Event finishEvt;                                      /// Run once every piece is split.

    int currentSplitId() const { return currentSplitId_; }  // pieces split so far

    void _goBiTach();   // the log is struck: axe on the striking layer, dropped, stopped if rising
    void _chatXong1();  // the strike is over: the axe joint on again
    void _tiepTheo();   // next piece split, or finishEvt once all are

    static void Reflect(engine::TypeBuilder<CheGoLvl>& t);

private:
    int currentSplitId_ = 0;
};
