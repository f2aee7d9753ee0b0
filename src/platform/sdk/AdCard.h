#pragma once
// The full-screen advert card of the overlay: the product big on its brand's colour, the
// countdown, Learn more (a click on the advert) and Close, with the "Ad · network" corner label.
#include "platform/sdk/OverlayButtons.h"
#include "platform/sdk/OverlayElements.h"

namespace engine {

class AdArt;
class FullscreenAdPlayer;
class Image;
class Runtime;
class SceneObject;
class Text;

class AdCard {
public:
    AdCard(Runtime& runtime, SceneObject& parent, FullscreenAdPlayer& player, AdArt& art);

    void Refresh();  // shows the player's advert, or hides the card when none is on screen

    SceneObject& object() const { return object_; }
    const OverlayButtons& buttons() const { return buttons_; }

private:
    FullscreenAdPlayer& player_;
    AdArt& art_;
    SceneObject& object_;
    Image& backdrop_;
    Image& picture_;
    Text& name_;
    Text& pitch_;
    Text& countdown_;
    Text& cornerLabel_;
    ButtonFace learnMore_;
    OverlayButtons buttons_;
};

}  // namespace engine
