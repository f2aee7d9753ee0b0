#pragma once
// Base of every component that draws: world drawables (sprites, shapes, lines, particles) are
// drawn through the camera in sorting order; overlays (user-interface canvases, advert views)
// are drawn after them in screen pixels. Before anything of a frame is drawn, the overlays are
// prepared from the top down: each adds what it will paint opaque to one cover, and a world
// drawable wholly under that cover is not drawn.
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

class OpaqueCover;
struct RenderContext;
template <class T> class TypeBuilder;

class Renderable : public Behaviour {
public:
    std::string sortingLayerName = "Default";  /// Sorting layer, by name from the sorting-layer table.
    int sortingOrder = 0;                      /// Order within its sorting layer; higher draws later.

    virtual bool IsOverlay() const { return false; }  // drawn after the world, in screen pixels
    virtual void Draw(RenderContext& context) = 0;
    /// Overlays: gets this frame's drawing ready under what cover holds (the opaque parts of the
    /// overlays drawn after it) and adds its own opaque parts to it.
    virtual void PrepareUnder(RenderContext&, OpaqueCover&) {}
    /// World drawables: the target pixels Draw may touch, when cheaply known.
    virtual std::optional<Rect> PixelBounds(const RenderContext&) const { return std::nullopt; }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Renderable>& t);

private:
    friend class RenderModule;
    uint64_t registration_ = 0;  // ties on sorting keys keep the order of first enabling
};

}  // namespace engine
