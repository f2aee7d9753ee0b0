#pragma once
// The advert views (banners, medium rectangles) of the simulated phone, drawn at the bottom of
// the screen. Each view is known by a key; it is drawn while it is visible and has content. A
// collapsible banner may be expanded, and collapses when the player taps it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdk/AdPosition.h"

namespace engine {

enum class AdViewSize { Banner, MediumRectangle };

struct AdView {
    std::string key;
    AdViewSize size = AdViewSize::Banner;
    AdPosition position = AdPosition::BottomCenter;
    Color background = Color::Clear();
    std::string network;   /// Of the loaded content; empty until something loaded.
    bool visible = false;
    bool expanded = false;                /// A collapsible banner shown at its large size.
    std::function<void()> collapsed;      /// Called when the player collapses it.
};

class AdViewBoard {
public:
    AdView& Place(const std::string& key, AdViewSize size, AdPosition position);  // a new view, hidden and empty
    AdView* Find(const std::string& key);
    void Remove(const std::string& key);
    void Collapse(const std::string& key);     // the player taps an expanded view
    std::vector<const AdView*> Drawn() const;  // visible views with content, in key order

private:
    std::map<std::string, AdView> views_;
};

}  // namespace engine
