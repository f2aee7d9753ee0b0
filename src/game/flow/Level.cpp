/*
 * Runs one copy of a level from its option picker to its finish. An option's index ties everything
 * together: it picks the play scene, is what the played list stores, and decides whether a finish
 * completes the level. PlayOption sets that index, and the hint methods and the finish read it
 * later. _finishPlay shows the marker and schedules FinishCurrentPlay, which records the index and
 * hands control back to the play controller. A new copy has an empty played list until
 * SetPlayedOptions fills it.
 */
#include "game/flow/Level.h"

#include <algorithm>

#include "foundation/Extension.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "game/flow/LevelOption.h"
#include "game/interaction/Drager.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "services/BridgeController.h"

using namespace engine;

namespace {

void SendAnalytics(const std::string& eventName) {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (bridge && bridge->firebaseManager) bridge->firebaseManager->LogEvent(eventName);
}

std::string PlayingLevelNumber() {
    GamePlay* play = GamePlay::instance();
    return Extension::ConvertToStt(play ? play->playingData.levelId : 0, 3);
}

void ReleaseDrager() {
    GamePlay* play = GamePlay::instance();
    if (play && play->dragger) play->dragger->Release();
}

}  // namespace

void Level::Awake() {
    for (const Ref<LevelOption>& option : playOptions)
        if (option) option->sceneObject().SetActive(true);
    for (const Ref<SceneObject>& scene : playScenes)
        if (scene) scene->SetActive(false);
}

void Level::Start() {
    if (GamePlay* play = GamePlay::instance()) play->IgnoreLimiter(ignoreLimiterCols);
    SendAnalytics("level_opened_" + PlayingLevelNumber());
}

void Level::SetPlayedOptions(std::vector<int> ids) {
    playedIds_ = std::move(ids);
    // Every option is marked before any played event runs, so the events see the whole state.
    std::vector<LevelOption*> marked;
    // Ids without an option are kept in the list but mark nothing: with three options, {1, 7}
    // marks option 1 only.
    for (size_t i = 0; i < playOptions.size(); ++i)
        if (playOptions[i] && Extension::Contains(playedIds_, static_cast<int>(i))) {
            playOptions[i]->AlreadyPlayed();
            marked.push_back(playOptions[i].get());
        }
    for (LevelOption* option : marked) option->CheckPlayedEvt();
}

void Level::SelectItem(int id, bool openPlay) {
    // Entry 0 is left untouched. With four entries, id 2 shows picture 2 and hides 1 and 3, while
    // id 0 hides all three.
    for (size_t k = 1; k < chooseObjs.size(); ++k)
        if (chooseObjs[k]) chooseObjs[k]->sceneObject().SetActive(static_cast<int>(k) == id);
    itemId_ = id;
    if (openPlay && !playOptions.empty() && playOptions[0]) playOptions[0]->Click();
}

void Level::PlayOption(LevelOption& option) {
    auto found = std::find_if(playOptions.begin(), playOptions.end(), [&](const Ref<LevelOption>& o) { return o.get() == &option; });
    if (found == playOptions.end()) return;
    // Set before the fade starts, so the callback below and the hint methods already refer to the
    // new option.
    playingId_ = static_cast<int>(found - playOptions.begin());
    if (Extension::Contains(playedIds_, playingId_)) return;
    Ref<Level> self(this);
    Ref<LevelOption> chosen(&option);
    // Runs when the screen is covered, so the swap from picker to play scene isn't seen. The level
    // or option may be gone by then, hence the references that are tested first.
    auto atFullCover = [self, chosen] {
        if (!self || !chosen) return;
        for (const Ref<LevelOption>& o : self->playOptions)
            if (o) o->sceneObject().SetActive(false);
        // playScenes may be shorter than playOptions; an option without a scene still gets the
        // in-level controls.
        if (self->playingId_ < static_cast<int>(self->playScenes.size()) && self->playScenes[self->playingId_])
            self->playScenes[self->playingId_]->SetActive(true);
        // Sets the hint either way: one with showHint off stays hidden until ShowHint is called.
        if (chosen->hint) chosen->hint->SetActive(chosen->showHint);
        if (GamePlay* play = GamePlay::instance()) {
            play->OpenInGameUI();
            play->ShowDescription(chosen->desciption);
        }
    };
    GameManager* manager = GameManager::instance();
    if (manager && manager->changeSceneEffect)
        manager->changeSceneEffect->Play(GamePlay::kFadeIn, GamePlay::kFadeOut, atFullCover);
    else
        atFullCover();
}

bool Level::HintOpened() const {
    if (playingId_ >= static_cast<int>(playOptions.size()) || !playOptions[playingId_]) return false;
    const Ref<SceneObject>& hint = playOptions[playingId_]->hint;
    return hint && hint->activeSelf();
}

void Level::ShowHint() {
    if (playingId_ >= static_cast<int>(playOptions.size()) || !playOptions[playingId_]) return;
    if (const Ref<SceneObject>& hint = playOptions[playingId_]->hint) hint->SetActive(true);
}

// Content can call this directly as well as through _finishPlay's delay. The played check lets the
// first call through and stops a later one for the same option, so the index isn't stored twice
// and LevelBack isn't repeated.
void Level::FinishCurrentPlay() {
    finishTriggered_ = false;
    if (Extension::Contains(playedIds_, playingId_)) return;
    playedIds_.push_back(playingId_);
    // Finishing option 0 passes true and completes the level; finishing option 2, say, only leads
    // back to the picker.
    if (GamePlay* play = GamePlay::instance()) play->LevelBack(playingId_ == 0);
}

std::vector<Level::Picture> Level::GetStartSprites() const {
    std::vector<Picture> pictures;
    // A missing option adds a null entry, so entry i always belongs to option i.
    for (const Ref<LevelOption>& option : playOptions) pictures.push_back(option ? option->GetStartSprite() : nullptr);
    return pictures;
}

void Level::_finishPlay(float delay) {
    // Repeated calls during the delay are dropped, which keeps the event from being sent twice.
    // FinishCurrentPlay clears the flag.
    if (finishTriggered_) return;
    finishTriggered_ = true;
    Invoke(*this, "FinishCurrentPlay", delay, [this] { FinishCurrentPlay(); });
    GamePlay* play = GamePlay::instance();
    if (play && play->completedObj) play->completedObj->SetActive(true);
    SendAnalytics("level_completed_" + PlayingLevelNumber());
}

void Level::_cancelDrager() { ReleaseDrager(); }

void Level::_cancelDrager(float delay) { Invoke(*this, "_cancelDrager", delay, ReleaseDrager); }

// The two _cancelDrager overloads are registered under different names, and the casts select which
// one each name means.
void Level::Reflect(TypeBuilder<Level>& t) {
    t.Field("chooseObjs", &Level::chooseObjs)
        .Field("playOptions", &Level::playOptions)
        .Field("playScenes", &Level::playScenes)
        .Field("ignoreLimiterCols", &Level::ignoreLimiterCols)
        .Method("ShowHint", &Level::ShowHint)
        .Method("FinishCurrentPlay", &Level::FinishCurrentPlay)
        .Method("_finishPlay", &Level::_finishPlay)
        .Method("_cancelDrager", static_cast<void (Level::*)()>(&Level::_cancelDrager))
        .Method("_cancelDragerAfter", static_cast<void (Level::*)(float)>(&Level::_cancelDrager));
}
