#pragma once
// ClosePanel: a panel that closes all its animated elements together and hides itself once the
// slowest has closed. Its wait runs on game time.
#include <functional>
#include <vector>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "presentation/anim/UIAppear.h"

class ClosePanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIAppear>> uIAppears;  /// The elements it closes (its own and its descendants').
    engine::Event onOpenEvt;                       /// Raised each time the panel is enabled.
    engine::Event onStartCloseEvt;                 /// Raised when a closing starts (unless ignored).
    engine::Event onCloseEvt;                      /// Raised when the panel has hidden itself (unless ignored).

    static void Reflect(engine::TypeBuilder<ClosePanel>& t);  // content fields and event methods
    void OnEnable() override;                                 // raises onOpenEvt

    void Close(std::function<void()> finishCallback, bool ignoreMainEvt, float closeDelay);  // hidden: callback at once
    void _close(bool ignoreMainEvt);              // Close with no callback and no delay
    void ActiveAll();                             // shows the panel, then every listed element
    void UpdateUIAppear(UIAppear* ui, bool add);  // adds when absent, or removes when present

private:
    engine::Routine CloseSequence(std::function<void()> finishCallback, bool ignoreMainEvt, float closeDelay);
};
