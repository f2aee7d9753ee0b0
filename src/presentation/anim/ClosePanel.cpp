/*
 * Closing runs as a routine: an optional delay, the start event, all listed elements closing
 * together, a wait for the longest, then hiding, the close event and the callback. Opening is
 * simply being enabled.
 */
#include "presentation/anim/ClosePanel.h"

#include <algorithm>
#include <utility>

#include "platform/content/TypeBuilder.h"
#include "platform/core/SceneObject.h"

void ClosePanel::Reflect(engine::TypeBuilder<ClosePanel>& t) {
    t.Field("uIAppears", &ClosePanel::uIAppears)
        .Field("onOpenEvt", &ClosePanel::onOpenEvt)
        .Field("onStartCloseEvt", &ClosePanel::onStartCloseEvt)
        .Field("onCloseEvt", &ClosePanel::onCloseEvt)
        .Method("_close", &ClosePanel::_close)
        .Method("ActiveAll", &ClosePanel::ActiveAll);
}

void ClosePanel::OnEnable() { onOpenEvt.Invoke(); }

void ClosePanel::Close(std::function<void()> finishCallback, bool ignoreMainEvt, float closeDelay) {
    // A routine needs an active component, so an already hidden panel answers the callback at once
    // and raises no events.
    if (!isActiveAndEnabled()) {
        if (finishCallback) finishCallback();
        return;
    }
    StartRoutine(CloseSequence(std::move(finishCallback), ignoreMainEvt, closeDelay));
}

void ClosePanel::_close(bool ignoreMainEvt) { Close({}, ignoreMainEvt, 0); }

void ClosePanel::ActiveAll() {
    // The panel comes first because its elements may sit below it and would stay hidden under an
    // inactive parent.
    sceneObject().SetActive(true);
    for (const engine::Ref<UIAppear>& ui : uIAppears)
        if (ui) ui->sceneObject().SetActive(true);
}

void ClosePanel::UpdateUIAppear(UIAppear* ui, bool add) {
    const engine::Ref<UIAppear> entry(ui);
    const auto found = std::find(uIAppears.begin(), uIAppears.end(), entry);
    if (add && found == uIAppears.end()) uIAppears.push_back(entry);
    if (!add && found != uIAppears.end()) uIAppears.erase(found);
}

engine::Routine ClosePanel::CloseSequence(std::function<void()> finishCallback, bool ignoreMainEvt, float closeDelay) {
    if (closeDelay > 0) co_await engine::WaitSeconds{closeDelay};
    if (!ignoreMainEvt) onStartCloseEvt.Invoke();
    float longest = 0;
    for (const engine::Ref<UIAppear>& ui : uIAppears) {
        if (!ui) continue;
        // Elements are told not to deactivate themselves; hiding the panel does that for its
        // descendants.
        ui->Close({}, false, 0);
        // Closings overlap, so durations of 0.2 and 0.5 wait 0.5, not 0.7.
        longest = std::max(longest, ui->closeDuration);
    }
    if (longest > 0) co_await engine::WaitSeconds{longest};
    // Hiding ends this routine at its next wait, so the events and the callback still run.
    sceneObject().SetActive(false);
    if (!ignoreMainEvt) onCloseEvt.Invoke();
    if (finishCallback) finishCallback();
}
