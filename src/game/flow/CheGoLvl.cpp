/*
 * Walks two parallel lists of log pieces with one index, swapping a whole piece for its split one
 * at each advance. Around the strikes it moves the axe between two layers and turns its joint on
 * and off.
 */
#include "game/flow/CheGoLvl.h"

#include "foundation/Extension.h"
#include "game/flow/GamePlay.h"
#include "game/interaction/Drager.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

void CheGoLvl::_goBiTach() {
    if (!axeJoint) return;
    Extension::SetLayerToEntireObject(axeJoint->sceneObject(), kStrikingLayer);
    GamePlay* play = GamePlay::instance();
    if (play && play->dragger) play->dragger->Release();
    Rigidbody2D* body = axeJoint->attachedRigidbody();
    // A falling axe keeps its velocity; a rising one loses its sideways motion too.
    if (body && body->velocity().y > 0) body->SetVelocity({0, 0});
}

void CheGoLvl::_chatXong1() {
    if (axeJoint) axeJoint->SetEnabled(true);
}

void CheGoLvl::_tiepTheo() {
    // With three pieces, calls one to three split them and the fourth runs finishEvt, leaving the
    // axe as it is.
    if (currentSplitId_ == static_cast<int>(cacKhucGoChuaChe.size())) {
        finishEvt.Invoke();
        return;
    }
    if (axeJoint) {
        Extension::SetLayerToEntireObject(axeJoint->sceneObject(), kReadyLayer);
        axeJoint->SetEnabled(false);
    }
    if (cacKhucGoChuaChe[currentSplitId_]) cacKhucGoChuaChe[currentSplitId_]->SetActive(false);
    // The split list may be shorter; the whole piece is then hidden with nothing in its place.
    if (currentSplitId_ < static_cast<int>(cacKhucGoChe.size()) && cacKhucGoChe[currentSplitId_])
        cacKhucGoChe[currentSplitId_]->SetActive(true);
    ++currentSplitId_;
}

void CheGoLvl::Reflect(TypeBuilder<CheGoLvl>& t) {
    t.Field("axeJoint", &CheGoLvl::axeJoint)
        .Field("cacKhucGoChuaChe", &CheGoLvl::cacKhucGoChuaChe)
        .Field("cacKhucGoChe", &CheGoLvl::cacKhucGoChe)
        .Field("finishEvt", &CheGoLvl::finishEvt)
        .Method("_goBiTach", &CheGoLvl::_goBiTach)
        .Method("_chatXong1", &CheGoLvl::_chatXong1)
        .Method("_tiepTheo", &CheGoLvl::_tiepTheo);
}
