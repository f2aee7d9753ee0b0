#include "platform/render/Renderable.h"

#include "platform/render/RenderModule.h"

namespace engine {

void Renderable::OnEnable() {
    if (RenderModule* module = RenderModule::Current()) module->Register(*this);
}

void Renderable::OnDisable() {
    if (RenderModule* module = RenderModule::Current()) module->Unregister(*this);
}

}  // namespace engine
