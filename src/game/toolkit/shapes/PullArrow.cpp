/*
 * Turns drag distances into a queue of voice clips and plays them one at a time. OnPull and
 * OnRelease fill playClips for the current phase, and Update takes clips from its front, using
 * playTime to wait for each to end. The easy and hard flags keep repeated drag events from
 * refilling the queue within a phase.
 */
#include "game/toolkit/shapes/PullArrow.h"

#include "foundation/Extension.h"
#include "game/interaction/Drager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;

namespace {
/// `to` lists every clip of `clips`, keeping the room it had.
void PointAt(const std::vector<PullArrow::Clip>& clips, std::vector<const PullArrow::Clip*>& to) {
    // The entries point into `clips`, so that vector must not grow or shrink while they are in
    // use.
    to.clear();
    for (const PullArrow::Clip& clip : clips) to.push_back(&clip);
}
}  // namespace

void PullArrow::OnEnable() {
    Drager* drager = FindObjectOfType<Drager>();
    if (!drager) {
        Log::Error(DebugName() + ": no Drager in the scene, so no pull is heard");
        return;
    }
    // Kept so that OnDisable gives the tokens back to the same Drager that issued them.
    dragger_ = drager;
    // Target is resolved at each event, so a `represent` changed while subscribed takes effect at
    // once.
    pullToken_ = drager->dragEvent.Subscribe([this](float pull) { Target().OnPull(pull); });
    releaseToken_ = drager->releaseEvent.Subscribe([this] { Target().OnRelease(); });
}

void PullArrow::OnDisable() {
    if (Drager* drager = dragger_.get()) {
        drager->dragEvent.Unsubscribe(pullToken_);
        drager->releaseEvent.Unsubscribe(releaseToken_);
    }
    dragger_ = nullptr;
}

PullArrow& PullArrow::Target() {
    PullArrow* target = this;
    // An arrow that names itself ends the chain. The hop limit ends the walk on longer loops: if A
    // and B name each other, 16 hops from A end at A.
    for (int hops = 0; hops < kLongestChain && target->represent && target->represent.get() != target; ++hops)
        target = target->represent.get();
    return *target;
}

void PullArrow::OnPull(float pull) {
    if (&Target() != this) {
        Target().OnPull(pull);
        return;
    }
    distance = pull;
    // 1.9 is still light, exactly 2 is hard. A light pull leaves playTime alone, so the current
    // clip's time runs out first.
    if (pull < kHardPull) {
        hard = false;
        if (easy) return;
        PointAt(groanPhase1Clips, playClips);
        Extension::Shuffle(playClips);
        easy = true;
        return;
    }
    easy = false;
    if (hard) return;
    playClips.clear();
    if (!sufferClips.empty()) playClips.push_back(&sufferClips[Random::Range(0, static_cast<int>(sufferClips.size()))]);
    // Shuffled in a list of their own so that the cry stays at the front.
    PointAt(groanPhase2Clips, groans_);
    Extension::Shuffle(groans_);
    playClips.insert(playClips.end(), groans_.begin(), groans_.end());
    // Drops the remaining wait, so the cry starts at the next Update.
    playTime = 0;
    hard = true;
}

void PullArrow::OnRelease() {
    if (&Target() != this) {
        Target().OnRelease();
        return;
    }
    easy = false;
    hard = false;
    // With no pull left, Update won't refill the queue once the last groan is taken.
    distance = 0;
    PointAt(groanPhase1Clips, playClips);
    Extension::Shuffle(playClips);
    if (playClips.size() > 1) playClips.resize(1);
}

void PullArrow::Update() {
    if (represent) return;
    if (playClips.empty()) {
        if (distance <= 0) return;
        // Both flags must be cleared, or OnPull would take the phase as already filled and return
        // with the queue still empty.
        easy = false;
        hard = false;
        OnPull(distance);  // the pull goes on: the list again
        return;
    }
    if (playTime > 0) {
        playTime -= Time::deltaTime;
        return;
    }
    // Refers to the clip in its source list, not to the queue's entry, so it stays valid after the
    // erase.
    const Clip& clip = *playClips.front();
    playClips.erase(playClips.begin());
    SoundManager* sound = SoundManager::instance();
    audioSource = sound ? sound->PlaySfx(clip, 0, 1, false) : nullptr;
    // An empty clip gives no wait, so the next Update moves on to the next one.
    playTime = clip ? static_cast<float>(clip->length()) : 0;
}

void PullArrow::Reflect(TypeBuilder<PullArrow>& t) {
    t.Field("represent", &PullArrow::represent)
        .Field("groanPhase1Clips", &PullArrow::groanPhase1Clips)
        .Field("groanPhase2Clips", &PullArrow::groanPhase2Clips)
        .Field("sufferClips", &PullArrow::sufferClips);
}
