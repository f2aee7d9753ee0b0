/*
 * Splits a canvas's graphics into runs that are drawn directly and runs that are copied from a
 * recorded picture. Prepare collects the items, groups them into runs and then clips them from
 * front to back; Draw plays the runs in drawing order. Runs refer to items_ and layers_ by index,
 * and items point into the node list given to Prepare, so that list must stay unchanged until Draw
 * is done. lastSeen_ and layers_ carry over from frame to frame.
 */
#include "platform/ui/CanvasLayers.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LayerRecorder.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/DrawKey.h"
#include "platform/ui/Graphic.h"

namespace engine {

namespace {

// Strips covering x 10..30 and 25..35 give a box from 10 with width 25.
Rect Bounds(const LayerPicture& picture) {  // of its strips; it has some
    int left = picture.spans[0].x, top = picture.spans[0].y, right = left, bottom = top;
    for (const LayerSpan& span : picture.spans) {
        left = std::min(left, span.x), top = std::min(top, span.y);
        right = std::max(right, span.x + span.width), bottom = std::max(bottom, span.y + span.height);
    }
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left), static_cast<float>(bottom - top)};
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Without an overlap the size is 0, never negative.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void CanvasLayers::CollectItems(const std::vector<UiNode>& nodes, uint64_t textureGeneration) {
    items_.clear();
    seen_.clear();
    for (const UiNode& node : nodes) {
        node.object->ForEachComponent<Graphic>([&](Graphic& drawn) {
            Graphic* graphic = &drawn;
            if (!graphic->isActiveAndEnabled()) return;
            DrawKey key;
            // The texture generation goes into each key, so a new one makes all graphics count as
            // changed.
            key.Add(textureGeneration).Add(node.frame.toScreen).Add(node.frame.rect).Add(node.alpha);
            key.Add(static_cast<uint64_t>(node.clip.has_value()));
            if (node.clip) key.Add(*node.clip);
            graphic->AddDrawKey(key);
            // Old pointers are compared as addresses and not followed, so a graphic may have been
            // destroyed since.
            const auto last = std::lower_bound(lastSeen_.begin(), lastSeen_.end(), graphic,
                                               [](const Seen& seen, const Graphic* g) { return seen.graphic < g; });
            const bool same = last != lastSeen_.end() && last->graphic == graphic && last->key == key.value();
            // A new or changed graphic starts at 0 and is drawn directly while the count is 0 to
            // 29; at 30 it is settled, and the count stays there.
            const int steadyFrames = same ? std::min(last->steadyFrames + 1, SettleFrames) : 0;
            items_.push_back({graphic, &node, key.value(), steadyFrames >= SettleFrames, node.clip, false});
            seen_.push_back({graphic, key.value(), steadyFrames});
        });
    }
    std::sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) { return a.graphic < b.graphic; });
    // The old list lands in seen_, which the next call clears and fills again.
    std::swap(seen_, lastSeen_);
}

void CanvasLayers::GroupRuns() {
    runs_.clear();
    for (size_t begin = 0; begin < items_.size();) {
        // Items settled, settled, changing, settled make three runs: 0..2, 2..3 and 3..4, the end
        // not included.
        size_t end = begin + 1;
        while (end < items_.size() && items_[end].settled == items_[begin].settled) ++end;
        Run run{begin, end, items_[begin].settled, 0, std::nullopt, false};
        if (run.settled) {
            // The run's position is not part of the key, so its picture is found again even when
            // earlier items come or go.
            DrawKey key;
            for (size_t i = begin; i < end; ++i) key.Add(items_[i].key);
            run.key = key.value();
            for (size_t i = 0; i < layers_.size(); ++i)
                if (layers_[i].key == run.key) run.layer = i;
        }
        runs_.push_back(run);
        begin = end;
    }
}

void CanvasLayers::ClipToVisible(OpaqueCover& cover) {
    // Goes backwards, so cover already holds what is drawn over this run.
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
        if (run->layer) {
            const LayerPicture& picture = layers_[*run->layer].picture;
            // Tested before the picture joins the cover, or it would count as hidden by itself.
            // Bounds needs at least one strip, hence the check for empty.
            run->hidden = !picture.spans.empty() && !cover.Visible(Bounds(picture));
            cover.Add(picture);
        }
        // A settled run is left unclipped, as its picture must be whole to be used in later
        // frames.
        if (run->settled) continue;
        for (size_t i = run->begin; i < run->end; ++i) {
            Item& item = items_[i];
            const std::optional<Rect> bounds = item.graphic->PixelBounds(item.node->frame);
            // A graphic that gives no bounds is drawn with just its node's clip.
            if (!bounds) continue;
            const std::optional<Rect> visible = cover.Visible(*bounds);
            item.hidden = !visible;
            // A clip over x 0..100 and a visible part over 60..140 leave 60..100.
            if (visible) item.clip = item.clip ? Intersect(*item.clip, *visible) : *visible;
        }
    }
}

void CanvasLayers::Prepare(RenderContext& context, const std::vector<UiNode>& nodes, OpaqueCover& cover) {
    CollectItems(nodes, context.textures.Generation());
    GroupRuns();
    ClipToVisible(cover);
}

void CanvasLayers::Draw(RenderContext& context) {
    for (Layer& layer : layers_) layer.used = false;
    // clip_ mirrors the renderer's clip; it starts at none, the state the last SetClip below
    // leaves behind.
    clip_.reset();
    for (Run& run : runs_) {
        if (run.settled)
            DrawSettled(context, run);
        else
            DrawDirectly(context, std::span<const Item>(items_.data() + run.begin, run.end - run.begin));
    }
    SetClip(context, std::nullopt);
    // Erased after the loop because it shifts the indices the runs hold; a new Prepare has to come
    // before the next Draw.
    std::erase_if(layers_, [](const Layer& layer) { return !layer.used; });
}

void CanvasLayers::DrawSettled(RenderContext& context, Run& run) {
    if (run.hidden) {
        layers_[*run.layer].used = true;  // kept for when it shows again
        return;
    }
    SetClip(context, std::nullopt);  // a recording starts, and a picture is copied, unclipped
    if (!run.layer) {
        context.layers.Begin();
        DrawDirectly(context, std::span<const Item>(items_.data() + run.begin, run.end - run.begin));
        SetClip(context, std::nullopt);
        layers_.push_back({run.key, context.layers.End(), false});
        // A new picture goes at the end, so the indices held by other runs stay right.
        run.layer = layers_.size() - 1;
    }
    Layer& layer = layers_[*run.layer];
    layer.used = true;
    context.renderer.DrawLayer(layer.picture);
}

void CanvasLayers::DrawDirectly(RenderContext& context, std::span<const Item> items) {
    for (const Item& item : items) {
        if (item.hidden) continue;
        SetClip(context, item.clip);
        try {
            item.graphic->Draw(context, item.node->frame, item.node->alpha);
        } catch (const std::exception& e) {
            // One graphic's failure is logged and the rest still draw.
            Log::Error("drawing " + item.graphic->DebugName() + " failed: " + e.what());
        }
    }
}

void CanvasLayers::SetClip(RenderContext& context, const std::optional<Rect>& clip) {
    // Neighbours with the same clip cost the renderer one call.
    if (clip == clip_) return;
    if (clip)
        context.renderer.SetClip(*clip);
    else
        context.renderer.ClearClip();
    clip_ = clip;
}

}  // namespace engine
