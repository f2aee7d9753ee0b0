/*
 * Keeps a drawable on the live render module's list while it is enabled; with no such module,
 * enabling and disabling leave the list alone.
 */
#include "platform/render/Renderable.h"

#include "platform/content/TypeBuilder.h"
#include "platform/render/RenderModule.h"

namespace engine {

void Renderable::OnEnable() {
    if (RenderModule* module = RenderModule::Current()) module->Register(*this);
}

void Renderable::OnDisable() {
    if (RenderModule* module = RenderModule::Current()) module->Unregister(*this);
}

void Renderable::Reflect(TypeBuilder<Renderable>& t) {
    t.Field("sortingLayerName", &Renderable::sortingLayerName).Field("sortingOrder", &Renderable::sortingOrder);
}

}  // namespace engine
