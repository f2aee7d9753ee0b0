#pragma once
// Base of every component that draws: world drawables (sprites, shapes, lines, particles) are
// drawn through the camera in sorting order; overlays (user-interface canvases, advert views)
// are drawn after them in screen pixels.
#include <string>

#include "platform/core/Behaviour.h"

namespace engine {

struct RenderContext;
template <class T> class TypeBuilder;

class Renderable : public Behaviour {
public:
    std::string sortingLayerName = "Default";  /// Sorting layer, by name from the sorting-layer table.
    int sortingOrder = 0;                      /// Order within its sorting layer; higher draws later.

    virtual bool IsOverlay() const { return false; }  // drawn after the world, in screen pixels
    virtual void Draw(RenderContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Renderable>& t);

private:
    friend class RenderModule;
    uint64_t registration_ = 0;  // ties on sorting keys keep the order of first enabling
};

}  // namespace engine
