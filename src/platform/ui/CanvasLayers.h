#pragma once
// Draws a canvas's graphics, keeping what does not change as recorded pictures. Each frame every
// graphic's look (its DrawKey with its frame, group alpha and clip) is compared with the last
// frame's: a graphic that changed within the last SettleFrames frames (a tween, a new text, a
// tint, one just shown) is drawn directly, and each run of settled graphics between such ones is
// recorded once and copied back while it stays the same. Waiting for a graphic to settle keeps
// a pulse that rests for a frame or two from recording its neighbours again and again. A graphic
// drawn directly is clipped to what the opaque parts of the pictures copied after it leave
// visible, this canvas's and those of the overlays drawn after it; a picture wholly under them is
// not copied. Pictures no run used this frame are let go.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/LayerPicture.h"
#include "platform/render/OpaqueCover.h"
#include "platform/ui/CanvasTree.h"

namespace engine {

class Graphic;
struct RenderContext;

class CanvasLayers {
public:
    static constexpr int SettleFrames = 30;

    /// This frame's graphics in drawing order, under cover (the opaque parts of what is drawn
    /// after them); adds the opaque parts of the pictures that will be copied to cover.
    void Prepare(RenderContext& context, const std::vector<UiNode>& nodes, OpaqueCover& cover);
    void Draw(RenderContext& context);  // what the last Prepare made ready

private:
    struct Item {
        Graphic* graphic;
        const UiNode* node;
        uint64_t key;
        bool settled;
        std::optional<Rect> clip;  // drawn directly: the node's clip, narrowed to what stays visible
        bool hidden;               // drawn directly: wholly under opaque pictures
    };
    struct Seen {
        const Graphic* graphic;
        uint64_t key;
        int steadyFrames;  // frames drawn with this key since it changed, up to SettleFrames
    };
    struct Run {
        size_t begin, end;  // items
        bool settled;
        uint64_t key;       // settled: of its items' keys
        std::optional<size_t> layer;  // settled: the picture recorded for that key, if any
        bool hidden;                  // its picture lies wholly under later opaque ones
    };
    struct Layer {
        uint64_t key;
        LayerPicture picture;
        bool used;
    };

    void CollectItems(const std::vector<UiNode>& nodes, uint64_t textureGeneration);
    void GroupRuns();
    void ClipToVisible(OpaqueCover& cover);
    void DrawSettled(RenderContext& context, Run& run);
    void DrawDirectly(RenderContext& context, std::span<const Item> items);
    void SetClip(RenderContext& context, const std::optional<Rect>& clip);

    std::vector<Item> items_;
    std::vector<Run> runs_;
    std::vector<Seen> lastSeen_;  // sorted by graphic
    std::vector<Seen> seen_;
    std::vector<Layer> layers_;
    std::optional<Rect> clip_;
};

}  // namespace engine
