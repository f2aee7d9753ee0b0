#pragma once
// One drawn advert view of the overlay: the creative of a banner (picture, name and pitch, the
// call to action), of an expanded collapsible banner (the same, larger, with a collapse control)
// or of a medium rectangle, at the view's position, with the "Ad · network" corner label. A
// press on it is a click on the advert; on the collapse control it collapses the banner.
#include <string>

#include "platform/sdk/OverlayButtons.h"

namespace engine {

class AdArt;
class AdViewBoard;
class Image;
class Runtime;
class SceneObject;
class Text;
struct AdView;

class AdViewSlot {
public:
    AdViewSlot(Runtime& runtime, SceneObject& parent, std::string name, AdViewBoard& board, AdArt& art);

    void Show(const AdView& view);  // draws that view this frame
    void Hide();

    SceneObject& object() const { return object_; }
    SceneObject& collapseControl() const { return collapse_; }
    const std::string& key() const { return key_; }  // of the view last shown
    const OverlayButtons& buttons() const { return buttons_; }

private:
    AdArt& art_;
    SceneObject& object_;
    Image& background_;
    Image& edge_;
    Image& picture_;
    Text& name_;
    Text& pitch_;
    Image& callToAction_;
    Text& callToActionCaption_;
    Text& cornerLabel_;
    SceneObject& collapse_;
    OverlayButtons buttons_;
    std::string key_;
};

}  // namespace engine
