/*
 * Sizes the line on waking, shifts the centres of mass once at the start, and redraws the line
 * from the bodies at each physics step.
 */
#include "game/toolkit/shapes/FishingString.h"

#include "game/toolkit/shapes/ChainLine.h"

using namespace engine;

void FishingString::Awake() { line = ChainLine::Take(*this, points); }

void FishingString::Start() {
    for (const auto& body : points)
        if (body) body->SetCenterOfMass(kCenterOfMass);
}

// Does nothing when Awake found no line renderer.
void FishingString::FixedUpdate() { ChainLine::Follow(line.get(), points); }

void FishingString::Reflect(TypeBuilder<FishingString>& t) { t.Field("points", &FishingString::points); }
