#pragma once
// CanvasFix: lets the screen's height decide the user-interface scale on screens wider than
// 16:9 and the width otherwise.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class CanvasFix : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<CanvasFix>& t);  // no fields
    void Start() override;                                   // sets the scaler's match from the camera ratio
};
