/*
 * Builds the card's elements once under a single parent object, then fills them from the player's
 * current advert on each Refresh. The card keeps no advert state of its own: the two buttons call
 * the player, and the outcome shows at the next Refresh. Its player and art are held by reference,
 * so both must outlive it.
 */
#include "platform/sdk/AdCard.h"

#include <cmath>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/sdk/AdArt.h"
#include "platform/sdk/FullscreenAdPlayer.h"
#include "platform/sdk/OverlayElements.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr Color kCloseFill{0, 0, 0, 0.45f};
constexpr Color kPale{1, 1, 1, 0.85f};
constexpr float kBackdropShade = 0.45f;  // the brand's colour darkened, so its picture stands out

// Scales the three channels and forces full opacity: a red of 0.8 becomes 0.36.
Color Shaded(Color color) { return {color.r * kBackdropShade, color.g * kBackdropShade, color.b * kBackdropShade, 1}; }

// Rounds up, so 4.2 seconds left reads "5 s" and "0 s" does not show while time remains. After the
// end a plain advert shows nothing.
std::string CountdownText(const FullscreenAdPlayer& player, bool rewarded) {
    if (player.countdownEnded()) return rewarded ? "Reward earned" : "";
    return (rewarded ? "Reward in " : "") + std::to_string(static_cast<int>(std::ceil(player.secondsLeft()))) + " s";
}

}  // namespace

// Members are initialised in the order they are declared, so object_ exists before the elements
// that take it as their parent.
AdCard::AdCard(Runtime& runtime, SceneObject& parent, FullscreenAdPlayer& player, AdArt& art)
    : player_(player),
      art_(art),
      object_(Element(runtime, parent, "Advert Card", Box::Stretch())),
      backdrop_(object_.AddComponent<Image>()),
      picture_(Face(runtime, object_, "Picture", Box::At({0.5f, 0.5f}, {0, 260}, {640, 640}), Color::White())),
      name_(Label(runtime, object_, "Name", Box::At({0.5f, 0.5f}, {0, -150}, {1000, 120}), 96, Color::White())),
      pitch_(Label(runtime, object_, "Pitch", Box::At({0.5f, 0.5f}, {0, -250}, {1000, 80}), 52, kPale)),
      countdown_(Label(runtime, object_, "Countdown", Box::At({0.5f, 1}, {0, -40}, {400, 120}), 56, Color::White())),
      cornerLabel_(Label(runtime, object_, "Corner", Box::At({0, 1}, {40, -40}, {440, 120}), 34, kPale, TextAnchor::MiddleLeft)),
      learnMore_(MakeButtonFace(runtime, object_, "Learn More", Box::At({0.5f, 0.5f}, {0, -420}, {520, 150}),
                                art.Picture(AdArt::kButton), Color::White(), 56, Color::Black())) {
    backdrop_.raycastTarget = false;
    name_.bold = true;
    learnMore_.caption.text = "Learn more";
    // Close can stay a local: its look never changes after this, and its scene object is handed to
    // buttons_ below.
    ButtonFace close = MakeButtonFace(runtime, object_, "Close", Box::At({1, 1}, {-40, -40}, {260, 120}), art.Picture(AdArt::kButton),
                                      kCloseFill, 48, Color::White());
    close.caption.text = "Close";
    // Both callbacks capture this, so the card must stay at one address while its buttons can be
    // clicked.
    buttons_.Add(learnMore_.image.sceneObject(), [this] { player_.Click(); });
    buttons_.Add(close.image.sceneObject(), [this] { player_.Close(); });
    Refresh();
}

void AdCard::Refresh() {
    const FullscreenAd* ad = player_.current();
    object_.SetActive(ad != nullptr);
    // A hidden card keeps the last advert's texts and picture until the next advert overwrites
    // them.
    if (!ad) return;
    const AdProduct& product = ad->creative.product;
    backdrop_.color = Shaded(product.brand);
    picture_.sprite = art_.Picture(product.picture);
    name_.text = product.name;
    pitch_.text = product.pitch;
    learnMore_.caption.color = product.brand;
    countdown_.text = CountdownText(player_, ad->rewarded);
    ShowAdNetwork(cornerLabel_, ad->creative.network);
}

}  // namespace engine
