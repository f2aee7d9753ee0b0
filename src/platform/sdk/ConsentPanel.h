#pragma once
// The consent dialog of the overlay: a dimmed screen, a panel with the question, and Decline
// and Accept, which answer the ConsentDialog.
#include "platform/sdk/OverlayButtons.h"

namespace engine {

class AdArt;
class ConsentDialog;
class Runtime;
class SceneObject;

class ConsentPanel {
public:
    ConsentPanel(Runtime& runtime, SceneObject& parent, ConsentDialog& dialog, AdArt& art);

    void Refresh();  // shown while the dialog is open

    SceneObject& object() const { return object_; }
    const OverlayButtons& buttons() const { return buttons_; }

private:
    ConsentDialog& dialog_;
    SceneObject& object_;
    OverlayButtons buttons_;
};

}  // namespace engine
