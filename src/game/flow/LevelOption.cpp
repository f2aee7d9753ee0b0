/*
 * Handles one choice on a level's picker, from the tap to its played look. A tap that isn't over
 * the interface goes to Click, which either acts at once or waits for a rewarded advert; the
 * private click then asks the level to open the option and starts the zoom, sound and press event.
 * After a rebuild the level calls AlreadyPlayed and then CheckPlayedEvt on finished options.
 */
#include "game/flow/LevelOption.h"

#include "foundation/Extension.h"
#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "services/BridgeController.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;

namespace {
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void LevelOption::Awake() {
    level_ = Extension::GetComponentT<Level>(this);
    Collider* col = Col();
    // The tap area is moved onto the zoom point, so that child's position sets both where to tap
    // and where the zoom goes.
    if (col && zoomPoint) {
        Vec3 p = zoomPoint->localPosition();
        col->SetOffset({p.x, p.y});
    }
}

void LevelOption::OnPointerDown() {
    if (Extension::IsPointerOverUIObject()) return;
    Click();
}

void LevelOption::Click() {
    if (!showReward) {
        click();
        return;
    }
    // Without a bridge a rewarded option does nothing. Otherwise it opens only from the advert's
    // callback, by which time the option may have been destroyed, so the reference is tested.
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (!bridge) return;
    Ref<LevelOption> self(this);
    bridge->ShowRewardedAds([self] {
        if (self) self->click();
    });
}

void LevelOption::click() {
    if (level_) level_->PlayOption(*this);
    if (GamePlay* play = GamePlay::instance()) play->UseBottomLimiter(useBottomLimiter);
    if (zoomPoint) {
        // Cancels the point's scaled offset, so the zoom ends centred on it: a point at (2, 1)
        // with scale 1.5 gives (-3, -1.5), and 2 × 1.5 - 3 = 0.
        Vec3 target = zoomPoint->localPosition() * -zoomScale;
        Tweens::Move(sceneObject(), target, 1);
        Tweens::Scale(sceneObject(), zoomScale, 1);
    }
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(chooseClip, 0, 1, false);
    onPressEvt.Invoke();
}

void LevelOption::AlreadyPlayed() {
    played_ = true;
    SetActive(zoomPoint, false);
    SetActive(startObj, false);
    SetActive(endObj, true);
    if (Collider* col = Col()) col->SetEnabled(false);
}

void LevelOption::CheckPlayedEvt() { onPlayedEvt.Invoke(); }

void LevelOption::_win() {
    // An option already marked as played keeps its end picture; otherwise the win picture replaces
    // both the start and end ones.
    if (played_) return;
    if (Collider* col = Col()) col->SetEnabled(false);
    SetActive(startObj, false);
    SetActive(endObj, false);
    SetActive(winObj, true);
    SetActive(zoomPoint, false);
}

std::shared_ptr<const Sprite> LevelOption::GetStartSprite() const {
    if (!startObj) return nullptr;
    SpriteRenderer* renderer = startObj->GetComponent<SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

Collider* LevelOption::Col() {
    // Looked up on first use and then kept, so callers don't depend on Awake having run. It stays
    // null when there is no collider, which each caller checks.
    if (!col_) col_ = GetComponent<Collider>();
    return col_.get();
}

void LevelOption::Reflect(TypeBuilder<LevelOption>& t) {
    t.Field("showReward", &LevelOption::showReward)
        .Field("desciption", &LevelOption::desciption)
        .Field("chooseClip", &LevelOption::chooseClip)
        .Field("useBottomLimiter", &LevelOption::useBottomLimiter)
        .Field("showHint", &LevelOption::showHint)
        .Field("hint", &LevelOption::hint)
        .Field("startObj", &LevelOption::startObj)
        .Field("endObj", &LevelOption::endObj)
        .Field("winObj", &LevelOption::winObj)
        .Field("zoomPoint", &LevelOption::zoomPoint)
        .Field("zoomScale", &LevelOption::zoomScale)
        .Field("onPlayedEvt", &LevelOption::onPlayedEvt)
        .Field("onPressEvt", &LevelOption::onPressEvt)
        .Method("Click", &LevelOption::Click)
        .Method("AlreadyPlayed", &LevelOption::AlreadyPlayed)
        .Method("CheckPlayedEvt", &LevelOption::CheckPlayedEvt)
        .Method("_win", &LevelOption::_win);
}
