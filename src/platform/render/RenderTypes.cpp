// The drawing types, their enum and the sprite asset in the content registry. A registration
// looks up its base class, so bases come before the classes derived from them.
#include "platform/content/AssetLoaders.h"
#include "platform/content/EnumNames.h"
#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistration.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShape.h"

using namespace engine;

void engine::RegisterRenderTypes() {
    RegisterType<Camera, Behaviour>("Camera");
    RegisterType<Renderable, Behaviour>("Renderable");
    RegisterType<SpriteRenderer, Renderable>("SpriteRenderer");
    RegisterType<SpriteShape, Renderable>("SpriteShape");
    RegisterType<LineRenderer, Renderable>("LineRenderer");
    RegisterType<ParticleEffect, Renderable>("ParticleEffect");
    EnumNames<ParticleEffect::Shape>::Register({{ParticleEffect::Shape::Circle, "Circle"}, {ParticleEffect::Shape::Cone, "Cone"}});
    RegisterAsset<Sprite>("Sprite", &Sprite::Load);
}
