#pragma once
// One button of the level list: the level's number and one picture per play option, dimmed,
// under a lock and not pressable while the level is not yet reached; a played option's picture
// shows its check (the child named "Check" of each picture). A press asks for an interstitial,
// then starts that level under the scene-change fade.
#include <memory>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/buttons/VButton.h"

class LevelBtn : public VButton {
public:
    using Picture = std::shared_ptr<const engine::Sprite>;

    static constexpr engine::Color kLockedTint{0.55f, 0.55f, 0.6f, 0.8f};  // a level not yet reached: seen, but dimmed
    static constexpr float kFadeIn = 0.7f;                      // seconds to full cover
    static constexpr float kFadeOut = 0.8f;                     // seconds back to clear

    engine::Ref<engine::Text> idText;     /// Shows the level number, from 1.
    engine::Ref<engine::Image> levelImg;  /// The main picture; further pictures are clones beside it.
    engine::Ref<engine::SceneObject> lockIcon;  /// Shown over a level not yet reached.
    int levelId = 0;                      // index in the play controller's level list, from 0 (`id` is the object's handle)
    bool locked = false;                  // the level is not yet reached

    /// Number, pictures, tint, lock, pressability and the checks of the options in `played`.
    void SetData(int id, bool locked, const std::vector<Picture>& sprs, const std::vector<bool>& played = {});
    void Refresh(bool locked, const std::vector<bool>& played = {});  // new lock state and checks
    void click() override;                // interstitial request, then play
    void play();                          // under the fade: home screen hidden, the level at its option picker

    static void Reflect(engine::TypeBuilder<LevelBtn>& t);

private:
    void applyLock();                     // tint of every picture, the lock and pressability for `locked`
    void applyChecks(const std::vector<bool>& played);  // each picture's check

    std::vector<engine::Ref<engine::Image>> images_;  // levelImg and its clones
};
