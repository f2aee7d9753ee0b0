/*
 * Runs the play scene: builds the level lists, opens one level at a time as a copy of a template,
 * and switches between the home, option, play and completion screens. checkIds turns the remote id
 * lists into levelPrefabs and levelBonusPrefabs, and the player's progress counters are positions
 * in those two lists. Levels are made in Play and removed in ClearLevel. Changes that need a
 * covered screen go through Fade, which runs a callback at full cover. The lists are not rebuilt
 * while a level exists or a fade is still on its way to full cover; idsPending_ remembers the
 * postponed rebuild.
 */
#include "game/flow/GamePlay.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "foundation/Extension.h"
#include "game/flow/DirectStart.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LevelOption.h"
#include "game/interaction/Drager.h"
#include "platform/content/Instantiate.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "services/BridgeController.h"
#include "services/GameConfig.h"
#include "game/screens/ChooseItemUI.h"
#include "game/screens/CompleteUI.h"
#include "game/screens/HintBtn.h"
#include "game/screens/LevelBonusUI.h"
#include "game/screens/LevelsUI.h"
#include "game/screens/RateGame.h"
#include "presentation/sound/SlideSFX.h"
#include "presentation/sound/SoundManager.h"

using namespace engine;
using VEXA::BridgeController;
using VEXA::GameConfig;

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Null when the bridge or its manager is absent, so callers test the result at each use.
VEXA::FirebaseManager* Firebase() {
    BridgeController* bridge = BridgeController::instance();
    return bridge ? bridge->firebaseManager.get() : nullptr;
}

VEXA::GAManager* SecondAdSdk() {
    BridgeController* bridge = BridgeController::instance();
    return bridge ? bridge->_GAManager.get() : nullptr;
}

void ShowBanner() {
    if (VEXA::GAManager* ga = SecondAdSdk()) ga->ShowBanner();
}

}  // namespace

// ---- start-up ----

void GamePlay::Awake() {
    GameManager* manager = GameManager::instance();
    // Leaving here, before any subscription or routine, keeps this scene idle while the start-up
    // scene loads.
    if (!manager) {
        Log::Warning("play scene opened without the start-up scene; loading it");
        Extension::LoadScene(0);
        return;
    }
    GameManager::ApplyCameraSize(manager->camRatio);
    if (SoundManager* sound = SoundManager::instance()) sound->PlayBGMusics(musics);
    VEXA::FirebaseManager* firebase = Firebase();
    // While the fetch is still running, the lists are built below from the settings at hand and
    // built again when OnFetchDone is raised.
    if (firebase && !firebase->IsFetchDone()) fetchToken_ = firebase->OnFetchDone.Subscribe([this] { checkIds(); });
    if (BridgeController* bridge = BridgeController::instance())
        noAdsToken_ = bridge->OnNoRewardedAd.Subscribe([this] {
            if (noAdsUI) noAdsUI->SetActive(true);
        });
    // The lists must exist before a routine opens a level, because PlayTemplate searches them.
    checkIds();
    if (std::optional<DirectStartRequest> asked = DirectStart::Take())
        StartRoutine(openLevelAskedFor(asked->templateIndex, asked->option));
    else
        StartRoutine(showFirstAOA());
}

void GamePlay::OnDestroy() {
    // A token of 0 means no subscription was made. The handlers capture this object, so they must
    // be gone before it is.
    if (fetchToken_ != 0)
        if (VEXA::FirebaseManager* firebase = Firebase()) firebase->OnFetchDone.Unsubscribe(fetchToken_);
    if (noAdsToken_ != 0)
        if (BridgeController* bridge = BridgeController::instance()) bridge->OnNoRewardedAd.Unsubscribe(noAdsToken_);
    fetchToken_ = noAdsToken_ = 0;
}

Routine GamePlay::showFirstAOA() {
    if (GameManager* manager = GameManager::instance()) GameManager::ApplyCameraSize(manager->camRatio);
    VEXA::GAManager* ga = SecondAdSdk();
    // The half-second wait applies only when an app-open ad is shown; otherwise the home screen
    // appears without delay.
    if (ga && ga->aoaController && ga->aoaController->IsAppOpenAdAvailable()) {
        ga->aoaController->ShowFirstAOA();
        co_await WaitSeconds(0.5f);
    }
    SetActive(homeUI, true);
    ShowBanner();
    Log::Info("home screen shown");
}

Routine GamePlay::openLevelAskedFor(int templateIndex, std::optional<int> option) {
    co_await NextFrame{};  // the play scene's objects have all started
    ShowBanner();
    // PlayTemplate logs its own reason for failing; after a success playingData.level is the new
    // copy, which the next line relies on.
    if (!PlayTemplate(templateIndex)) co_return;
    Level& level = *playingData.level;
    if (!option) co_return;
    if (*option >= static_cast<int>(level.playOptions.size()) || !level.playOptions[*option]) {
        Log::Error("level template " + std::to_string(templateIndex) + " has no option " + std::to_string(*option));
        co_return;
    }
    level.playOptions[*option]->Click();
}

// ---- level lists ----

std::vector<int> GamePlay::ParseIds(const std::string& key, const std::string& json) {
    if (json.empty()) return {};
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so takes the warning path below.
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array()) {
        Log::Warning("remote setting " + key + " is not a JSON array of level ids: " + json + "; it gives no levels");
        return {};
    }
    std::vector<int> ids;
    // One id comes out for each entry: [0, 2.5, 4] gives 0, -1, 4. checkIds uses that length to
    // decide where the uncovered templates begin.
    for (size_t i = 0; i < parsed.size(); ++i) {
        const nlohmann::json& entry = parsed[i];
        if (entry.is_number_integer() && entry.get<long long>() >= INT32_MIN && entry.get<long long>() <= INT32_MAX) {
            ids.push_back(entry.get<int>());
        } else {
            // Kept as an id no template has, so the count of entries stays what the list says.
            Log::Warning("remote setting " + key + " entry " + std::to_string(i) + " is not a level id: " + entry.dump());
            ids.push_back(-1);
        }
    }
    return ids;
}

void GamePlay::checkIds() {
    // Lists changed under a level being played or a fade on its way to one would not match it.
    if (playingData.level || fading_) {
        // Fade picks this up at full cover, once its callback has left no level in play.
        idsPending_ = true;
        return;
    }
    idsPending_ = false;
    std::vector<int> ids = ParseIds(GameConfig::levelIdsKey, GameConfig::LevelIds());
    std::vector<int> bonusIds = ParseIds(GameConfig::levelBonusIdsKey, GameConfig::LevelBonusIds());
    const int count = static_cast<int>(allLevels.size());
    // Keeps the order of the ids and any repeats; ids outside allLevels, such as the -1 from
    // ParseIds, and unset templates are skipped.
    auto take = [&](const std::vector<int>& from, std::vector<Ref<Level>>& into) {
        into.clear();
        for (int id : from)
            if (id >= 0 && id < count && allLevels[id]) into.push_back(allLevels[id]);
    };
    // With five templates, ids [0, 2] and bonus ids [1], three entries are covered, so the loop
    // below starts at index 3 and the regular list becomes 0, 2, 3, 4. The start is the number of
    // entries, not the highest id.
    take(ids, levelPrefabs);
    take(bonusIds, levelBonusPrefabs);
    // Templates past those the remote lists cover become regular levels at the end, in content order.
    for (size_t i = ids.size() + bonusIds.size(); i < allLevels.size(); ++i)
        if (allLevels[i]) levelPrefabs.push_back(allLevels[i]);
    Log::Info("level lists built: " + std::to_string(levelPrefabs.size()) + " levels, " +
              std::to_string(levelBonusPrefabs.size()) + " bonus levels");
}

// ---- levels ----

void GamePlay::Play(int levelId, bool isBonusLevel, std::optional<std::vector<int>> playedIds) {
    // The old level goes first, so a caller that needs anything from it must copy it beforehand,
    // as LevelBack does. Absent playedIds mean a fresh play; a given list, even an empty one,
    // means a level being rebuilt and skips the item chooser.
    ClearLevel();
    playingData.levelId = levelId;
    playingData.isBonusLevel = isBonusLevel;
    // levelId is a position in the chosen list, not a template index. at() throws outside the
    // list, so PlayCurrentLevel asks CheckLevel first.
    const Ref<Level>& original = (isBonusLevel ? levelBonusPrefabs : levelPrefabs).at(levelId);
    SceneObject& copy = Instantiate(original->sceneObject(), &sceneObject());
    Level* level = copy.GetComponent<Level>();
    playingData.level = level;
    if (playedIds) level->SetPlayedOptions(std::move(*playedIds));
    if (levelText) levelText->text = std::string("Level ") + (isBonusLevel ? "Bonus " : "") + std::to_string(levelId + 1);
    if (levelsUI) levelsUI->_Close();
    if (completedUI) completedUI->Close();
    OpenLevelOptionsUI();
    // Only entries 1 and 2 are offered: five entries give two pictures, two entries give one. An
    // unset entry still adds a null picture, so the later one keeps its place.
    if (!playedIds && !level->chooseObjs.empty() && chooseItemUI) {
        std::vector<ChooseItemUI::Picture> pictures;
        for (size_t k = 1; k <= 2 && k < level->chooseObjs.size(); ++k)
            pictures.push_back(level->chooseObjs[k] ? level->chooseObjs[k]->sprite : nullptr);
        chooseItemUI->SetData(pictures);
    }
    _OpenMrecOrBanner();
}

bool GamePlay::PlayTemplate(int templateIndex) {
    if (templateIndex < 0 || templateIndex >= static_cast<int>(allLevels.size()) || !allLevels[templateIndex]) {
        Log::Error("there is no level template " + std::to_string(templateIndex) + " in allLevels");
        return false;
    }
    // Turns a template index into a list position by comparing pointers. With a regular list of
    // templates 0, 2, 3, 4, template 3 is position 2 and is shown as "Level 3". The regular list
    // is searched first, so it wins for a template in both.
    const Level* wanted = allLevels[templateIndex].get();
    for (bool bonus : {false, true}) {
        const auto& list = bonus ? levelBonusPrefabs : levelPrefabs;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == wanted) {
                Play(static_cast<int>(i), bonus, std::nullopt);
                return true;
            }
    }
    Log::Error("level template " + std::to_string(templateIndex) + " is in neither level list of the remote settings");
    return false;
}

void GamePlay::ReplaceTemplate(int templateIndex, Level& fresh) {
    // The old pointer is read before its slot is overwritten, since it is what finds the matching
    // list entries. A level already in play is a copy and stays as it is until the next Play.
    const Level* old = allLevels.at(templateIndex).get();
    allLevels[templateIndex] = &fresh;
    for (auto* list : {&levelPrefabs, &levelBonusPrefabs})
        for (Ref<Level>& entry : *list)
            if (entry.get() == old) entry = &fresh;
}

void GamePlay::PlayCurrentLevel(bool isBonusLevel) {
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    const UserData& progress = manager->userData;
    // Regular and bonus levels have separate counters, each a position in its own list.
    const int levelId = isBonusLevel ? progress.currentLevelBonusId() : progress.currentLevelId();
    // Past the end of the list (the last level skipped): the list is through.
    if (!CheckLevel(levelId, isBonusLevel)) {
        ShowPrepareUpdateUI();
        return;
    }
    Play(levelId, isBonusLevel, std::nullopt);
}

bool GamePlay::CheckLevel(int levelId, bool isBonusLevel) const {
    const auto& list = isBonusLevel ? levelBonusPrefabs : levelPrefabs;
    return levelId >= 0 && levelId < static_cast<int>(list.size());
}

Level* GamePlay::GetLevelBonusPrefab(int levelBonusId) const {
    if (levelBonusId < 0 || levelBonusId >= static_cast<int>(levelBonusPrefabs.size())) return nullptr;
    return levelBonusPrefabs[levelBonusId].get();
}

void GamePlay::CheckLevelBonus(std::function<void()> ignoreCallback) {
    GameManager* manager = GameManager::instance();
    const int progress = manager ? manager->userData.currentLevelId() : 0;
    const int offset = GameConfig::LevelBonusOffset();
    // A negative offset spaces the offers like its absolute value; 0 never offers one.
    const bool due = !playingData.isBonusLevel && progress > 0 && offset != 0 && progress % offset == 0;
    if (!due) {
        if (ignoreCallback) ignoreCallback();
        return;
    }
    if (completedUI) completedUI->sceneObject().SetActive(false);
    ClearLevel();
    // Being due requires progress above 0, which only an existing manager gives, so the pointer is
    // not null here. The callback is handed to the bonus screen instead of being run now.
    if (levelBonusUI) levelBonusUI->Show(manager->userData.currentLevelBonusId(), std::move(ignoreCallback));
}

void GamePlay::Complete() {
    GameManager* manager = GameManager::instance();
    if (manager) {
        UserData& progress = manager->userData;
        // The counter matches the kind of level played, so finishing a bonus level leaves the
        // regular progress alone.
        const int counter = playingData.isBonusLevel ? progress.currentLevelBonusId() : progress.currentLevelId();
        // A replayed level, below the counter, changes nothing.
        if (playingData.levelId == counter) progress.FinishCurrentLevel(playingData.isBonusLevel);
    }
    ClosePlayUIs();
    if (completedUI) completedUI->Show();
}

void GamePlay::LevelBack(bool complete) {
    // The fade may outlast this object, so the callback holds a handle and tests it instead of
    // using a bare pointer.
    Ref<GamePlay> self(this);
    Fade([self, complete] {
        if (!self || !self->playingData.level) return;
        Level& old = *self->playingData.level;
        // Both values are copied out because Play clears the old level. Handing the played ids
        // back makes Play restore them, and the item is chosen again on the rebuilt copy before
        // any completion.
        std::vector<int> played = old.playedIds();
        const int itemId = old.itemId();
        Log::Info("item id " + std::to_string(itemId));
        self->Play(self->playingData.levelId, self->playingData.isBonusLevel, played);
        Level* rebuilt = self->playingData.level.get();
        if (rebuilt && !rebuilt->chooseObjs.empty()) rebuilt->SelectItem(itemId, false);
        if (complete) self->Complete();
    });
}

void GamePlay::Skip() {
    // Skipping advances the counter without comparing it with the level in play, then goes on to
    // the current regular level, even from a bonus one.
    if (GameManager* manager = GameManager::instance()) manager->userData.FinishCurrentLevel(playingData.isBonusLevel);
    PlayCurrentLevel(false);
}

void GamePlay::ClearLevel() {
    if (playingData.level) Destroy(playingData.level->sceneObject());
    // Must be reset along with the destruction: checkIds, Fade and _OpenMrecOrBanner read this
    // handle to tell whether a level is in play.
    playingData.level = nullptr;
}

// ---- screens ----

void GamePlay::Fade(std::function<void()> fullBlindCallback) {
    GameManager* manager = GameManager::instance();
    Ref<GamePlay> self(this);
    auto atFullCover = [self, callback = std::move(fullBlindCallback)] {
        if (!self) return;
        // Cleared before the callback and the pending rebuild, because checkIds would otherwise
        // postpone itself again. The handle is tested a second time afterwards, as the callback
        // may have destroyed this object.
        self->fading_ = false;
        callback();
        if (self && self->idsPending_ && !self->playingData.level) self->checkIds();
    };
    // Set before the fade starts, because without an effect atFullCover runs right here and has to
    // be the one that clears it.
    fading_ = true;
    if (manager && manager->changeSceneEffect) {
        manager->changeSceneEffect->Play(kFadeIn, kFadeOut, std::move(atFullCover));
        return;
    }
    Log::Warning("no scene-change fade; the screen changes at once");
    atFullCover();
}

void GamePlay::PressPlay() {
    GameManager* manager = GameManager::instance();
    // Checked before fading, so a player who is through the list goes straight to the update
    // notice, which runs its own fade.
    if (!manager || !CheckLevel(manager->userData.currentLevelId(), false)) {
        ShowPrepareUpdateUI();
        return;
    }
    Ref<GamePlay> self(this);
    Fade([self] {
        if (!self) return;
        SetActive(self->homeUI, false);
        ShowBanner();
        // The inner callback runs at once when no bonus is due, and otherwise is left to the bonus
        // screen; by then this object may be gone, hence the second test.
        self->CheckLevelBonus([self] {
            if (self) self->PlayCurrentLevel(false);
        });
    });
}

void GamePlay::GoHome() {
    Ref<GamePlay> self(this);
    Fade([self] {
        if (!self) return;
        // Removing the level here also lets Fade run a postponed list rebuild right after this
        // callback.
        self->ClearLevel();
        self->ClosePlayUIs();
        SetActive(self->pauseUI, false);
        SetActive(self->homeUI, true);
        ShowBanner();
    });
}

// PlayCurrentLevel can get here from inside another fade's callback; this fade then overlaps the
// one that is ending.
void GamePlay::ShowPrepareUpdateUI() {
    Ref<GamePlay> self(this);
    Fade([self] {
        if (!self) return;
        self->ClearLevel();
        if (self->completedUI) self->completedUI->Close();
        self->ClosePlayUIs();
        SetActive(self->homeUI, true);
        SetActive(self->prepareUpdateUI, true);
    });
}

void GamePlay::OpenInGameUI() {
    SetActive(levelOptionsUI, false);
    SetActive(ingameplayUI, true);
    SetActive(completedObj, false);  // a play starts: the last one's mark must not make it look solved
    if (hintBtn) hintBtn->Check();
    _HideMREC();
}

void GamePlay::OpenLevelOptionsUI() {
    SetActive(levelOptionsUI, true);
    SetActive(ingameplayUI, false);
}

void GamePlay::ClosePlayUIs() {
    SetActive(levelOptionsUI, false);
    SetActive(ingameplayUI, false);
}

void GamePlay::ShowDescription(const std::string& content) {
    if (descriptionText) descriptionText->text = content;
}

// ---- stage ----

void GamePlay::IgnoreLimiter(const std::vector<Ref<Collider>>& cols) {
    // Each wall is paired with each collider, so four walls and three colliders make twelve
    // ignored pairs. Unset entries on either side are passed over.
    for (const Ref<Collider>& wall : limiterCols)
        for (const Ref<Collider>& col : cols)
            if (wall && col) Physics2D::IgnoreCollision(*wall, *col, true);
}

void GamePlay::UseBottomLimiter(bool use) {
    // The bottom wall is the fourth entry, so the order of limiterCols in content matters; with
    // fewer than four this does nothing.
    if (limiterCols.size() > 3 && limiterCols[3]) limiterCols[3]->SetEnabled(use);
}

SlideSFX* GamePlay::GetSlideSfx(int sfxId) const {
    // The first match wins when two entries share an id, and an unknown id gives null.
    for (const Ref<SlideSFX>& sfx : slideSFXs)
        if (sfx && sfx->sfxId == sfxId) return sfx.get();
    return nullptr;
}

// ---- content events ----

void GamePlay::_next() {
    GameManager* manager = GameManager::instance();
    // The next position is tested before the counter moves: with ten levels and the counter at 9,
    // position 10 does not exist and nothing changes.
    if (!manager || !CheckLevel(manager->userData.currentLevelId() + 1, false)) return;
    manager->userData.FinishCurrentLevel(false);
    PlayCurrentLevel(false);
}

void GamePlay::_prev() {
    GameManager* manager = GameManager::instance();
    // A false result from Prev leaves the current level running.
    if (manager && manager->userData.Prev()) PlayCurrentLevel(false);
}

void GamePlay::_ShowMREC() {
    if (BridgeController* bridge = BridgeController::instance()) bridge->ShowMRec();
}

void GamePlay::_HideMREC() {
    if (BridgeController* bridge = BridgeController::instance()) bridge->HideMRec(true);
}

// The choice reads playingData.level, so callers must set or clear the level before calling this.
void GamePlay::_OpenMrecOrBanner() {
    if (playingData.level)
        _HideMREC();
    else
        _ShowMREC();
}

// Content refers to fields and operations by these strings, so changing one breaks the content
// that uses it. The two level lists are not fields here because checkIds derives them from
// allLevels.
void GamePlay::Reflect(TypeBuilder<GamePlay>& t) {
    t.Field("musics", &GamePlay::musics)
        .Field("cleanToolLayer", &GamePlay::cleanToolLayer)
        .Field("dragger", &GamePlay::dragger)
        .Field("homeUI", &GamePlay::homeUI)
        .Field("levelOptionsUI", &GamePlay::levelOptionsUI)
        .Field("ingameplayUI", &GamePlay::ingameplayUI)
        .Field("pauseUI", &GamePlay::pauseUI)
        .Field("prepareUpdateUI", &GamePlay::prepareUpdateUI)
        .Field("completedObj", &GamePlay::completedObj)
        .Field("noAdsUI", &GamePlay::noAdsUI)
        .Field("levelsUI", &GamePlay::levelsUI)
        .Field("chooseItemUI", &GamePlay::chooseItemUI)
        .Field("completedUI", &GamePlay::completedUI)
        .Field("levelBonusUI", &GamePlay::levelBonusUI)
        .Field("hintBtn", &GamePlay::hintBtn)
        .Field("rateGame", &GamePlay::rateGame)
        .Field("completePS", &GamePlay::completePS)
        .Field("levelText", &GamePlay::levelText)
        .Field("descriptionText", &GamePlay::descriptionText)
        .Field("slideSFXs", &GamePlay::slideSFXs)
        .Field("limiterCols", &GamePlay::limiterCols)
        .Field("allLevels", &GamePlay::allLevels)
        .Method("PressPlay", &GamePlay::PressPlay)
        .Method("GoHome", &GamePlay::GoHome)
        .Method("ShowPrepareUpdateUI", &GamePlay::ShowPrepareUpdateUI)
        .Method("PlayCurrentLevel", &GamePlay::PlayCurrentLevel)
        .Method("LevelBack", &GamePlay::LevelBack)
        .Method("Skip", &GamePlay::Skip)
        .Method("ClearLevel", &GamePlay::ClearLevel)
        .Method("OpenInGameUI", &GamePlay::OpenInGameUI)
        .Method("OpenLevelOptionsUI", &GamePlay::OpenLevelOptionsUI)
        .Method("ClosePlayUIs", &GamePlay::ClosePlayUIs)
        .Method("ShowDescription", &GamePlay::ShowDescription)
        .Method("UseBottomLimiter", &GamePlay::UseBottomLimiter)
        .Method("_next", &GamePlay::_next)
        .Method("_prev", &GamePlay::_prev)
        .Method("_ShowMREC", &GamePlay::_ShowMREC)
        .Method("_HideMREC", &GamePlay::_HideMREC)
        .Method("_OpenMrecOrBanner", &GamePlay::_OpenMrecOrBanner);
}
