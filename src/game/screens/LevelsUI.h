#pragma once
// The level list panel: one button per level of the play controller's list, built the first
// time the panel is shown by cloning a hidden template button beside it; each later showing
// opens the levels reached since.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "game/screens/LevelBtn.h"

class GameManager;
class UserData;

class LevelsUI : public engine::Behaviour {
public:
    engine::Ref<LevelBtn> originLvlBtn;          /// Hidden template button; clones go under its parent.
    std::vector<engine::Ref<LevelBtn>> levelBtns;  // the buttons made, in level order
    bool created = false;                        // enabled once already

    void Awake() override;     // takes the progress record, then createBtns
    void OnEnable() override;  // the first time only marks created; later showings refreshBtns

    UserData* userData() const;  // the game manager's progress record, or none
    void createBtns();           // one button per level of the list as it is now
    void refreshBtns();          // lock states and checks from the progress and the facade's ignoreAds
    void _Close();               // hides the panel

    static void Reflect(engine::TypeBuilder<LevelsUI>& t);

private:
    static bool Locked(int levelId, const UserData* progress);  // not reached and adverts not ignored
    // Per option: played. A completed level's option 0 (the one that completes it), and the
    // options played so far of the level in play.
    static std::vector<bool> Played(int levelId, size_t options, const UserData* progress);

    engine::Ref<GameManager> gameManager_;  // owner of userData, taken at creation
};
