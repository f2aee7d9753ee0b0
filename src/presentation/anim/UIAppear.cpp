/*
 * Enabling starts an appearance; Close replaces whatever is running with a closing. Each is a
 * routine that launches the motions, steps the canvas group's opacity frame by frame alongside
 * them, and finishes with an event or callback. Waits, motions and fades share real time, so they
 * stay together when game time slows or stops. Motions rest at scale 1, angle 0 and originPos,
 * which Awake records and ChangePos can replace.
 */
#include "presentation/anim/UIAppear.h"

#include <utility>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr double kTimeTolerance = 1e-6;  // as the runtime's own waits

// True once `seconds` of real time have passed since `began`.
bool RealTimeOver(double began, float seconds) { return engine::Time::unscaledTime - began + kTimeTolerance >= seconds; }
}  // namespace

void UIAppear::Reflect(engine::TypeBuilder<UIAppear>& t) {
    t.Field("appearDelay", &UIAppear::appearDelay)
        .Field("duration", &UIAppear::duration)
        .Field("closeDuration", &UIAppear::closeDuration)
        .Field("fading", &UIAppear::fading)
        .Field("anims", &UIAppear::anims)
        .Field("canvasGroup", &UIAppear::canvasGroup)
        .Field("onStartEvt", &UIAppear::onStartEvt)
        .Field("onFinishEvt", &UIAppear::onFinishEvt)
        .Method("_Close", &UIAppear::_Close);
}

void UIAppear::Awake() {
    // Read before OnEnable applies any start offset, so this is the resting place and not the
    // start pose.
    originPos = sceneObject().localPosition();
    if (canvasGroup) return;
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    // A group is added when the object has none, because even elements without fading are hidden
    // and shown through its alpha.
    canvasGroup = group ? group : &sceneObject().AddComponent<engine::CanvasGroup>();
}

void UIAppear::OnEnable() { Appear({}, 0); }

void UIAppear::OnDisable() {
    StopAllRoutines();
    for (AppearAnim& anim : anims) anim.Stop();
}

void UIAppear::Appear(std::function<void()> appearedCallback, float appearedCallbackDelay) {
    if (!sceneObject().activeSelf()) sceneObject().SetActive(true);
    if (!isActiveAndEnabled()) return;
    StartRoutine(AppearSequence(std::move(appearedCallback), appearedCallbackDelay));
}

void UIAppear::Close(std::function<void()> onClosedCallback, bool disable, float delay) {
    // An element that isn't running ignores the request, and its callback is not called.
    if (!isActiveAndEnabled()) return;
    // Stops a pending appearance as well, which would otherwise raise the opacity again during the
    // closing.
    StopAllRoutines();
    for (AppearAnim& anim : anims) anim.Stop();  // an appearance still running would keep it growing
    StartRoutine(CloseSequence(std::move(onClosedCallback), disable, delay));
}

void UIAppear::_Close(bool disable) { Close({}, disable, 0); }

void UIAppear::SetAnims(std::vector<AppearAnim> newAnims) { anims = std::move(newAnims); }

void UIAppear::ChangePos(engine::Vec2 localPos) { originPos = {localPos.x, localPos.y, 0}; }

engine::Routine UIAppear::AppearSequence(std::function<void()> appearedCallback, float appearedCallbackDelay) {
    using namespace engine;
    SceneObject& object = sceneObject();
    // Hidden before the delay, so the element isn't seen waiting at its start pose.
    SetAlpha(0);
    PutAtStart();
    if (appearDelay > 0) co_await WaitRealtime{appearDelay};
    onStartEvt.Invoke();
    for (AppearAnim& anim : anims) anim.Appear(object, {{1, 1, 1}, 0, originPos}, duration, anim.rotateMode);
    // Shown as soon as the motions start; the loop below then leaves the alpha at 1 and only
    // passes the time.
    if (!fading) SetAlpha(1);
    // Twice the rate of the motions: a fading element is opaque half-way through.
    const double began = Time::unscaledTime;
    // A duration of 0 is over at once, so the division by duration in the body isn't reached.
    while (!RealTimeOver(began, duration)) {
        co_await NextFrame{};
        // With duration 0.5 the rate is 4 per second, so alpha reaches 1 after 0.25 s.
        SetAlpha(Mathf::MoveTowards(Alpha(), 1, 2 / duration * Time::unscaledDeltaTime));
    }
    SetAlpha(1);
    onFinishEvt.Invoke();
    if (appearedCallbackDelay > 0) co_await WaitRealtime{appearedCallbackDelay};
    if (appearedCallback) appearedCallback();
}

engine::Routine UIAppear::CloseSequence(std::function<void()> onClosedCallback, bool disable, float delay) {
    using namespace engine;
    if (delay > 0) co_await WaitRealtime{delay};
    // Move motions aim at originPos plus their offset, not at the present position, so closing
    // midway still ends at the right place.
    for (AppearAnim& anim : anims) anim.Close(sceneObject(), {{1, 1, 1}, 0, originPos}, closeDuration);
    if (fading) {
        // Without fading the routine doesn't wait for the motions: the alpha drops to 0 and the
        // callback runs straight after they start.
        const double began = Time::unscaledTime;
        while (!RealTimeOver(began, closeDuration)) {
            co_await NextFrame{};
            // The step starts from the present alpha: with closeDuration 0.4 the rate is 2.5 per
            // second, so an element caught at 0.5 is transparent after 0.2 s.
            SetAlpha(Mathf::MoveTowards(Alpha(), 0, 1 / closeDuration * Time::unscaledDeltaTime));
        }
    }
    // Covers closings without a fade and any remainder the last frame left.
    SetAlpha(0);
    // Hiding ends this routine at its next wait, so the callback still runs.
    if (disable) sceneObject().SetActive(false);
    if (onClosedCallback) onClosedCallback();
}

void UIAppear::PutAtStart() {
    for (const AppearAnim& anim : anims) anim.PutAtStart(sceneObject());
}

void UIAppear::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

float UIAppear::Alpha() const { return canvasGroup ? canvasGroup->alpha : 1; }
