/*
 * Builds the consent dialog's elements once and links its two buttons to ConsentDialog::Answer.
 * The panel keeps no open state of its own: Refresh copies it from the dialog, so it must be
 * called again after the dialog opens or is answered, or the screen would show the old state.
 */
#include "platform/sdk/ConsentPanel.h"

#include "platform/core/Runtime.h"
#include "platform/sdk/AdArt.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/OverlayElements.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kPanel{0.95f, 0.95f, 0.97f, 1};
constexpr Color kAccept{0.2f, 0.45f, 0.9f, 1};
constexpr Color kDecline{0.55f, 0.58f, 0.65f, 1};

}  // namespace

ConsentPanel::ConsentPanel(Runtime& runtime, SceneObject& parent, ConsentDialog& dialog, AdArt& art)
    : dialog_(dialog), object_(Face(runtime, parent, "Consent Dialog", Box::Stretch(), kDim).sceneObject()) {
    SceneObject& panel = Face(runtime, object_, "Panel", Box::At({0.5f, 0.5f}, {0, 0}, {900, 800}), kPanel).sceneObject();
    Text& title = Label(runtime, panel, "Title", Box::At({0.5f, 1}, {0, -40}, {820, 120}), 64, Color::Black());
    title.text = "Your privacy";
    title.bold = true;
    Label(runtime, panel, "Body", Box::At({0.5f, 0.5f}, {0, 40}, {800, 360}), 40, Color{0.2f, 0.2f, 0.25f, 1}).text =
        "We and our partners use data to show you adverts that fit you. You can change your choice later.";
    // Offsets 420 units apart and a width of 380 leave 40 units between the two buttons.
    auto answerButton = [&](const char* name, float x, Color color, bool accepted) {
        ButtonFace button = MakeButtonFace(runtime, panel, name, Box::At({0.5f, 0}, {x, 60}, {380, 130}), art.Picture(AdArt::kButton),
                                           color, 48, Color::White());
        button.caption.text = name;
        // accepted is captured by value because the parameter is gone by the time of a press. The
        // dialog is reached through this, so the panel must stay at one address.
        buttons_.Add(button.image.sceneObject(), [this, accepted] { dialog_.Answer(accepted); });
    };
    answerButton("Decline", -210, kDecline, false);
    answerButton("Accept", 210, kAccept, true);
    Refresh();
}

void ConsentPanel::Refresh() { object_.SetActive(dialog_.open()); }

}  // namespace engine
