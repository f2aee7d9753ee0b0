// The runtime's own types, registered by the registry on first use.
#include "platform/content/TypeRegistration.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace engine {

void RegisterBuiltinTypes() {
    // An object's own keys in content are fields of the "SceneObject" type, so template
    // overrides can address them too ("Bulb/SceneObject.position").
    TypeBuilder<SceneObject>(RegisterType<SceneObject, void>("SceneObject"))
        .Property("name", &SceneObject::name, &SceneObject::SetName)
        .Property("layer", [](const SceneObject& o) { return ObjectLayer{o.layer()}; },
                  [](SceneObject& o, ObjectLayer layer) { o.SetLayer(layer.value); })
        .Property("active", &SceneObject::activeSelf, &SceneObject::SetActive)
        .Property("position", &SceneObject::localPosition, &SceneObject::SetLocalPosition)
        .Property("rotation", &SceneObject::localRotation, &SceneObject::SetLocalRotation)
        .Property("scale", &SceneObject::localScale, &SceneObject::SetLocalScale)
        .Method("SetActive", &SceneObject::SetActive);
    RegisterType<Component, void>("Component");
    TypeBuilder<Behaviour>(RegisterType<Behaviour, Component>("Behaviour"))
        .Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled)
        .Method("SetEnabled", &Behaviour::SetEnabled);
}

}  // namespace engine
