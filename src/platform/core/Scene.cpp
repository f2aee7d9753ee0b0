/*
 * Defines scene construction and destruction where SceneObject, which the roots own, is complete.
 */
#include "platform/core/Scene.h"

#include "platform/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, bool live)
    : name_(std::move(name)), buildIndex_(buildIndex), live_(live) {}

Scene::~Scene() = default;

}  // namespace engine
