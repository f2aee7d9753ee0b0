#pragma once
// The play controller of the play scene: it builds the ordered level lists from the remote id
// lists, creates the level being played from its template, moves the player between the home
// screen, a level's option picker, the in-level controls and the result screen, advances the
// progress when a level is completed or skipped, and decides when the bonus-level offer opens.
// All its screen changes run under the game manager's scene-change fade (0.7 s in, 0.7 s out).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Gen.h"
#include "foundation/Singleton.h"
#include "game/flow/PlayingData.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Asset.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {
class Collider;
class ParticleEffect;
class Text;
}  // namespace engine
class ChooseItemUI;
class CompleteUI;
class Drager;
class HintBtn;
class Level;
class LevelBonusUI;
class LevelsUI;
class RateGame;
class SlideSFX;

class GamePlay : public Singleton<GamePlay> {
public:
    static constexpr float kFadeIn = 0.7f;   // seconds to full cover, every screen change here
    static constexpr float kFadeOut = 0.7f;  // seconds back to clear

    // Set in the play scene's content.
    std::vector<engine::Asset<engine::AudioClip>> musics;  /// Background music playlist.
    int cleanToolLayer = 0;                                /// Physics layer of cleaning tools.
    engine::Ref<Drager> dragger;                           /// The drag controller.
    engine::Ref<engine::SceneObject> homeUI;               /// Home screen.
    engine::Ref<engine::SceneObject> levelOptionsUI;       /// Option picker.
    engine::Ref<engine::SceneObject> ingameplayUI;         /// In-level controls.
    engine::Ref<engine::SceneObject> pauseUI;              /// Pause panel.
    engine::Ref<engine::SceneObject> prepareUpdateUI;      /// Shown once every level of the list is done.
    engine::Ref<engine::SceneObject> completedObj;         /// Completion marker a level's finish shows.
    engine::Ref<engine::SceneObject> noAdsUI;              /// No-adverts notice.
    engine::Ref<LevelsUI> levelsUI;                        /// Level list.
    engine::Ref<ChooseItemUI> chooseItemUI;                /// Item chooser.
    engine::Ref<CompleteUI> completedUI;                   /// Result screen.
    engine::Ref<LevelBonusUI> levelBonusUI;                /// Bonus-level offer.
    engine::Ref<HintBtn> hintBtn;                          /// Hint button of the in-level controls.
    engine::Ref<RateGame> rateGame;                        /// Rating prompt.
    engine::Ref<engine::ParticleEffect> completePS;        /// Confetti of the result screen.
    engine::Ref<engine::Text> levelText;                   /// "Level N".
    engine::Ref<engine::Text> descriptionText;             /// The chosen option's description.
    std::vector<engine::Ref<SlideSFX>> slideSFXs;          /// Sliding-sound players.
    std::vector<engine::Ref<engine::Collider>> limiterCols;  /// Stage walls; index 3 is the bottom one.
    std::vector<engine::Ref<Level>> allLevels;             /// Every level template; the index is its remote id.

    // Set by code.
    std::vector<engine::Ref<Level>> levelPrefabs;          // the regular levels in play order
    std::vector<engine::Ref<Level>> levelBonusPrefabs;     // the bonus levels in play order
    PlayingData playingData;

    void Awake() override;      // without a game manager loads the start-up scene; else lists, music, home screen
    void OnDestroy() override;  // lets go of the fetch-done and no-rewarded-advert events

    // Levels.
    void Play(int levelId, bool isBonusLevel, std::optional<std::vector<int>> playedIds);  // a fresh copy at its option picker
    void PlayCurrentLevel(bool isBonusLevel);        // the level at the progress counter, no fade
    bool CheckLevel(int levelId, bool isBonusLevel) const;  // that list has the index
    Level* GetLevelBonusPrefab(int levelBonusId) const;     // the bonus template, or none
    void CheckLevelBonus(std::function<void()> ignoreCallback);  // opens the bonus offer when due, else runs the callback
    void Complete();                                 // advances at the counter, shows the result screen
    void LevelBack(bool complete);                   // under the fade: rebuild at the option picker, then Complete if asked
    void Skip();                                     // the counter up, the next level at once
    void ClearLevel();                               // destroys the live copy
    bool PlayTemplate(int templateIndex);            // Play of the list entry made from allLevels[templateIndex]; false, logged, when no list has it
    void ReplaceTemplate(int templateIndex, Level& fresh);  // allLevels and both lists use the fresh template in its place

    // Screens.
    void PressPlay();                                // the home screen's Play
    void GoHome();
    void ShowPrepareUpdateUI();
    void OpenInGameUI();                             // in-level controls instead of the option picker
    void OpenLevelOptionsUI();                       // option picker instead of the in-level controls
    void ClosePlayUIs();
    void ShowDescription(const std::string& content);

    // Stage.
    void IgnoreLimiter(const std::vector<engine::Ref<engine::Collider>>& cols);  // no contacts between them and the walls
    void UseBottomLimiter(bool use);                 // the bottom wall solid or not
    SlideSFX* GetSlideSfx(int sfxId) const;          // the first player with that number, or none

    // For buttons and events in content.
    void _next();                                    // one level on, if there is one
    void _prev();                                    // one level back, if above the first
    void _ShowMREC();
    void _HideMREC();
    void _OpenMrecOrBanner();                        // banner while a level exists, else the MREC

    static void Reflect(engine::TypeBuilder<GamePlay>& t);

private:
    void checkIds();  // rebuilds both lists; while a level is live or a fade runs, once that is over
    engine::Routine showFirstAOA();
    engine::Routine openLevelAskedFor(int templateIndex, std::optional<int> option);  // instead of the home screen
    void Fade(std::function<void()> fullBlindCallback);  // the scene-change fade with this controller's durations
    static std::vector<int> ParseIds(const std::string& key, const std::string& json);

    Gen::Token fetchToken_ = 0;                      // our handler on the fetch-done event, 0 for none
    Gen::Token noAdsToken_ = 0;                      // our handler on the facade's no-rewarded-advert event
    bool fading_ = false;                            // a fade is on its way to its full-cover callback
    bool idsPending_ = false;                        // fetched lists wait for the end of the play or fade
};
