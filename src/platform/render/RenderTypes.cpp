// The drawing types, their enum and the sprite asset in the content registry. A registration
// looks up its base class, so bases come before the classes derived from them.
#include "platform/content/AssetLoaders.h"
#include "platform/content/EnumNames.h"
#include "platform/content/TypeRegistration.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShape.h"

using namespace engine;

PP_REGISTER_TYPE(Camera, "Camera", Behaviour);
PP_REGISTER_TYPE(Renderable, "Renderable", Behaviour);
PP_REGISTER_TYPE(SpriteRenderer, "SpriteRenderer", Renderable);
PP_REGISTER_TYPE(SpriteShape, "SpriteShape", Renderable);
PP_REGISTER_TYPE(LineRenderer, "LineRenderer", Renderable);
PP_REGISTER_TYPE(ParticleEffect, "ParticleEffect", Renderable);

PP_REGISTER_ENUM(ParticleEffect::Shape, {ParticleEffect::Shape::Circle, "Circle"}, {ParticleEffect::Shape::Cone, "Cone"});

PP_REGISTER_ASSET(Sprite, "Sprite", &Sprite::Load);
