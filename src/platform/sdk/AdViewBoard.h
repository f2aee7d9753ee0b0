#pragma once
// The advert views (banners, medium rectangles) of the simulated phone. Each view is known by a
// key; it is drawn while it is visible and has content. Like native views at one place on a
// phone, the views at the bottom edge cover each other: only the one that appeared last is
// drawn, so banners and a bottom medium rectangle never show together. A collapsible
// banner may be expanded, and collapses when the player taps its collapse control.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdk/AdCreative.h"
#include "platform/sdk/AdPosition.h"

namespace engine {

enum class AdViewSize { Banner, MediumRectangle };

struct AdView {
    std::string key;
    AdViewSize size = AdViewSize::Banner;
    AdPosition position = AdPosition::BottomCenter;
    Color background = Color::Clear();    /// Behind the creative; clear leaves the creative's own.
    std::optional<AdCreative> creative;   /// The loaded content; none until something loaded.
    bool visible = false;
    bool expanded = false;                /// A collapsible banner shown at its large size.
    uint64_t appeared = 0;                /// When it last came on screen, in the board's count; later is on top.
    std::function<void()> clicked;        /// Called when the player presses the content; may be empty.
    std::function<void()> collapsed;      /// Called when the player collapses it.
};

/// Every change goes through the board, so it knows which view came on screen last. Changes to a
/// key that is not placed (a removed view) do nothing.
class AdViewBoard {
public:
    void Place(const std::string& key, AdViewSize size, AdPosition position);  // hidden and empty
    const AdView* Find(const std::string& key) const;
    void Remove(const std::string& key);
    void SetVisible(const std::string& key, bool visible);
    void SetBackground(const std::string& key, Color background);
    /// New content, and what a press on it reports; a reload keeps the view's place on screen.
    void Fill(const std::string& key, AdCreative creative, std::function<void()> clicked);
    void Expand(const std::string& key, std::function<void()> collapsed);
    void Collapse(const std::string& key);     // the player taps the collapse control of an expanded view
    void Click(const std::string& key);        // the player presses a drawn view
    std::vector<const AdView*> Drawn() const;  // the view shown last at the bottom edge and those elsewhere, bottom first
    void Drawn(std::vector<const AdView*>& drawn) const;  // the same into a list kept by the caller

private:
    AdView* Mutable(const std::string& key);
    void Change(const std::string& key, const std::function<void(AdView&)>& change);  // notes when the view comes on screen

    std::map<std::string, AdView> views_;
    uint64_t appearances_ = 0;
};

}  // namespace engine
