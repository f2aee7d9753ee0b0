#include "game/flow/GameManager.h"

#include <string>

#include "game/flow/SaveLoadSystem.h"
#include "game/flow/ScreenRequests.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace engine;

void GameManager::Awake() {
    // The manager kept from the first start-up wins over the one a reloaded start-up scene brings.
    if (FindObjectsOfType<GameManager>().size() > 1) {
        Destroy(sceneObject());
        return;
    }
    // Only a root survives scene loads; the rest of the start-up scene goes with it.
    if (sceneObject().parent()) sceneObject().SetParent(nullptr);
    DontDestroyOnLoad(sceneObject());
    camRatio = CamRatioFor(Screen::width, Screen::height);
    ApplyCameraSize(camRatio);
    ScreenRequests::SetTargetFrameRate(60);
    int renderHeight = static_cast<int>(static_cast<float>(Screen::height) / static_cast<float>(Screen::width) * kRenderWidth);
    ScreenRequests::SetResolution(kRenderWidth, renderHeight, true);
    userData = LoadProgress();
    Log::Info("start-up scene: game manager started, screen " + std::to_string(Screen::width) + " x " + std::to_string(Screen::height) +
              ", camRatio " + std::to_string(camRatio) + ", rendering " + std::to_string(kRenderWidth) + " x " +
              std::to_string(renderHeight) + ", progress level " + std::to_string(userData.currentLevelId()) +
              " bonus " + std::to_string(userData.currentLevelBonusId()));
}

void GameManager::NoAdsAvailable() {
    if (noAds2ShowUI) noAds2ShowUI->SetActive(true);
}

float GameManager::CamRatioFor(int pixelWidth, int pixelHeight) {
    float aspect = static_cast<float>(pixelHeight) / static_cast<float>(pixelWidth);
    return aspect / kCamRatioBase;
}

void GameManager::ApplyCameraSize(float ratio) {
    if (Camera* camera = Camera::main()) camera->orthographicSize = ratio * kHalfHeightPerRatio;
}

UserData GameManager::LoadProgress() {
    // A missing record may still have its previous copy, so Load is asked either way.
    return SaveLoadSystem::Load<UserData>(UserData::Key, "").value_or(UserData{});
}

void GameManager::Reflect(TypeBuilder<GameManager>& t) {
    t.Field("changeSceneEffect", &GameManager::changeSceneEffect)
        .Field("noAds2ShowUI", &GameManager::noAds2ShowUI)
        .Method("NoAdsAvailable", &GameManager::NoAdsAvailable);
}
