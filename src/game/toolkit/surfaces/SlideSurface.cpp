/*
 * Turns contact speed into a strength from 0 to 1 for the slide players. Start looks the players
 * up once and sets inited; until then both callbacks do nothing. A first touch uses the relative
 * speed and the layer filter, while a lasting contact uses the body's own speed, is limited by
 * checkT and feeds every player.
 */
#include "game/toolkit/surfaces/SlideSurface.h"

#include <algorithm>

#include "game/flow/GamePlay.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "presentation/sound/SlideSFX.h"

namespace {
constexpr double kCheckInterval = 0.2;  // seconds between sustained-contact feeds
}

void SlideData::Reflect(engine::TypeBuilder<SlideData>& t) {
    // slideSfx is not a content field; Start fills it from sfxId.
    t.Field("sfxId", &SlideData::sfxId).Field("slideLM", &SlideData::slideLM);
}

void SlideSurface::Reflect(engine::TypeBuilder<SlideSurface>& t) {
    t.Field("slideDatas", &SlideSurface::slideDatas)
        .Field("minVel", &SlideSurface::minVel)
        .Field("maxVel", &SlideSurface::maxVel)
        .Field("contactVolume", &SlideSurface::contactVolume);
}

void SlideSurface::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    GamePlay* play = GamePlay::instance();
    // Without a GamePlay the players are null, and the callbacks pass over them.
    for (SlideData& data : slideDatas) data.slideSfx = play ? play->GetSlideSfx(data.sfxId) : nullptr;
    inited = true;
}

void SlideSurface::OnCollisionEnter(const engine::Collision& collision) {
    if (!inited) return;
    const int layer = collision.sceneObject().layer();
    const float speed = collision.relativeVelocity().Length();
    if (speed <= minVel) return;
    // With maxVel 8, a hit at 4 m/s plays at 0.5 and one at 12 m/s at 1. The second value is fixed
    // here; contactVolume applies to lasting contacts only.
    for (const SlideData& data : slideDatas)
        if (data.slideSfx && data.slideLM.Contains(layer)) data.slideSfx->Play(std::min(speed, maxVel) / maxVel, 0.05f);
}

void SlideSurface::OnCollisionStay(const engine::Collision&) {
    if (!inited || !rb || engine::Time::time < checkT) return;
    // Set before the speed test, so a slow body also waits 0.2 s for its next check. One timer
    // serves all contacts of this object.
    checkT = engine::Time::time + kCheckInterval;
    const float speed = rb->velocity().Length();
    if (speed <= minVel) return;
    for (const SlideData& data : slideDatas)
        if (data.slideSfx) data.slideSfx->Play(std::min(speed, maxVel) / maxVel, contactVolume);
}
