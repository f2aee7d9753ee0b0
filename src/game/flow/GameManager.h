#pragma once
// The game manager of the start-up scene: it survives every scene load, fixes the screen and
// camera geometry once, and holds the player's progress and the scene-change fade for the run.
#include "foundation/Singleton.h"
#include "game/flow/ChangeSceneEffect.h"
#include "game/flow/UserData.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "services/PlayerProgress.h"

class GameManager : public Singleton<GameManager>, public VEXA::PlayerProgress {
public:
    static constexpr float kCamRatioBase = 1.7777778f;  // 16/9: the screen shape the art is laid out for
    static constexpr float kHalfHeightPerRatio = 9.6f;  // camera half-height, world units, at that shape
    static constexpr int kRenderWidth = 1080;            // requested rendering width, pixels

    engine::Ref<ChangeSceneEffect> changeSceneEffect;  /// The scene-change fade; kept across scene loads with this object.
    engine::Ref<engine::SceneObject> noAds2ShowUI;     /// The notice NoAdsAvailable shows.
    float camRatio = 1;                                // (screen height ÷ width) ÷ 16/9, set at start-up
    UserData userData;                                 // the player's progress, loaded at start-up

    void Awake() override;  // a second one destroys itself; else geometry, frame rate, resolution, progress
    void NoAdsAvailable();  // shows noAds2ShowUI
    int ProgressLevelIndex() const override { return userData.currentLevelId(); }

    static float CamRatioFor(int pixelWidth, int pixelHeight);  // (height ÷ width) ÷ 16/9 in 32-bit floats
    static void ApplyCameraSize(float camRatio);                // the main camera's half-height := camRatio × 9.6

    static void Reflect(engine::TypeBuilder<GameManager>& t);

private:
    static UserData LoadProgress();  // the stored record, or a fresh one
};
