/*
 * Builds the level buttons from the play controller's list and keeps their locks and checks in
 * step with progress. Awake creates them and later enables refresh them, both through Locked and
 * Played, so the two paths agree on the rules. A button's position in levelBtns is its level id.
 */
#include "game/screens/LevelsUI.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/GamePlay.h"
#include "game/flow/Level.h"
#include "platform/content/Instantiate.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/BridgeController.h"

using namespace engine;

void LevelsUI::Awake() {
    // Taken before createBtns, which reads progress through userData().
    gameManager_ = GameManager::instance();
    createBtns();
}

void LevelsUI::OnEnable() {
    // Awake has just built the buttons from current progress, so the first enable has nothing to
    // refresh.
    if (!created) {
        created = true;
        return;
    }
    refreshBtns();
}

UserData* LevelsUI::userData() const { return gameManager_ ? &gameManager_->userData : nullptr; }

// With the counter at 3, levels 0 to 3 are open and 4 is locked. ignoreAds opens every level, even
// without a progress record.
bool LevelsUI::Locked(int levelId, const UserData* progress) {
    VEXA::BridgeController* bridge = VEXA::BridgeController::instance();
    if (bridge && bridge->ignoreAds) return false;
    return !progress || progress->currentLevelId() < levelId;
}

// With the counter at 3, level 2 with three options gives {true, false, false}. Level 3 gives all
// false unless it is in play, when its played ids are marked too.
std::vector<bool> LevelsUI::Played(int levelId, size_t options, const UserData* progress) {
    std::vector<bool> played(options, false);
    if (options > 0 && progress && levelId < progress->currentLevelId()) played[0] = true;
    const GamePlay* gamePlay = GamePlay::instance();
    // A bonus level is left out, so its id cannot mark the ordinary level of the same number.
    if (gamePlay && gamePlay->playingData.level && !gamePlay->playingData.isBonusLevel && gamePlay->playingData.levelId == levelId)
        for (int id : gamePlay->playingData.level->playedIds())
            if (id >= 0 && static_cast<size_t>(id) < options) played[id] = true;
    return played;
}

void LevelsUI::createBtns() {
    GamePlay* gamePlay = GamePlay::instance();
    if (!gamePlay) {
        Log::Warning(DebugName() + " found no play controller; the level list stays empty");
        return;
    }
    if (!originLvlBtn) {
        Log::Warning(DebugName() + " has no originLvlBtn; the level list stays empty");
        return;
    }
    SceneObject* parent = originLvlBtn->sceneObject().parent();
    for (size_t i = 0; i < gamePlay->levelPrefabs.size(); ++i) {
        const int levelId = static_cast<int>(i);
        LevelBtn& btn = Instantiate(*originLvlBtn, parent);
        // An empty entry still gets a button, without pictures, so that button indexes keep
        // matching level ids.
        const Ref<Level>& level = gamePlay->levelPrefabs[i];
        const std::vector<LevelBtn::Picture> pictures = level ? level->GetStartSprites() : std::vector<LevelBtn::Picture>{};
        btn.SetData(levelId, Locked(levelId, userData()), pictures, Played(levelId, pictures.size(), userData()));
        btn.sceneObject().SetName("level btn " + std::to_string(levelId));
        btn.sceneObject().SetActive(true);
        levelBtns.push_back(&btn);
    }
}

void LevelsUI::refreshBtns() {
    GamePlay* gamePlay = GamePlay::instance();
    for (size_t i = 0; i < levelBtns.size(); ++i) {
        if (!levelBtns[i]) continue;
        const int levelId = static_cast<int>(i);
        // The controller may be gone or its list shorter than the buttons; options is then 0 and
        // the checks are hidden.
        const Ref<Level>* level = gamePlay && i < gamePlay->levelPrefabs.size() ? &gamePlay->levelPrefabs[i] : nullptr;
        const size_t options = level && *level ? (*level)->playOptions.size() : 0;
        levelBtns[i]->Refresh(Locked(levelId, userData()), Played(levelId, options, userData()));
    }
}

void LevelsUI::_Close() { sceneObject().SetActive(false); }

void LevelsUI::Reflect(TypeBuilder<LevelsUI>& t) {
    t.Field("originLvlBtn", &LevelsUI::originLvlBtn).Method("_Close", &LevelsUI::_Close);
}
