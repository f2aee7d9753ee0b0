/*
 * Binds and sizes the line on waking, then moves its points onto the bodies at each physics step;
 * without a line it does nothing.
 */
#include "game/toolkit/shapes/StringLineRenderer.h"

#include "game/toolkit/shapes/ChainLine.h"

using namespace engine;

namespace Game::Items {

void StringLineRenderer::Awake() { lineRenderer = ChainLine::Take(*this, points); }

void StringLineRenderer::FixedUpdate() { ChainLine::Follow(lineRenderer.get(), points); }

void StringLineRenderer::Reflect(TypeBuilder<StringLineRenderer>& t) { t.Field("points", &StringLineRenderer::points); }

}  // namespace Game::Items
