#pragma once
// HideUI: a button that shows and hides a set of groups and objects together.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

class HideUI : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> cgs;  /// Groups made transparent while hidden.
    std::vector<engine::Ref<engine::SceneObject>> objs; /// Objects deactivated while hidden.
    bool hide = false;                                  // whether they are hidden now

    static void Reflect(engine::TypeBuilder<HideUI>& t);  // content fields and click
    void Awake() override;                                // click becomes a listener of the button on its object
    void click();                                         // flips hide and applies it
};
