#pragma once
// Pipe: fires doneEvt once, on the first physics step at which every connector is connected (at
// once with no connectors).
#include <vector>

#include "game/toolkit/joints/Connector.h"
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Pipe : public engine::Behaviour {
public:
    std::vector<engine::Ref<Connector>> connectors;  /// The joints of the pipe.
    engine::Event doneEvt;                           /// Every joint is connected.
    bool connectDone = false;                        // doneEvt has fired

    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<Pipe>& t);
};
