#pragma once
// Every place the test presses or looks at, in pixels of the game's 1080x1920 logical picture
// (origin top-left, y down), worked out from the content and code that put it there. A user
// interface element anchored at the centre with anchoredPosition (x, y) is centred at
// (540 + x, 960 - y); a world point (wx, wy) is at (540 + 100 wx, 960 - 100 wy), the camera
// showing 10.8 units across. A probe is a pixel and the colour drawn there once the element
// shows, chosen beside a caption rather than on it.
#include "Geometry.h"
#include "Picture.h"

namespace e2e {

struct Probe {
    Point at;
    Rgb colour;
};

struct Target {
    const char* name;
    Point pressAt;
    Probe shown;
};

inline constexpr Size kLogicalPicture{1080, 1920};

namespace targets {

// src/platform/sdk/ConsentPanel.cpp: the consent panel is 900x800 at the centre, so its bottom
// edge is at 960 + 400; Accept, 380x130 with its pivot at its bottom, sits +210, +60 from the
// middle of that edge: centre (540 + 210, 1360 - 60 - 65). Its white pill
// (content/art/ads/button.svg) is tinted kAccept (0.2, 0.45, 0.9); probed 150 to the left,
// still inside the button but clear of its caption.
inline constexpr Target kAccept{"the consent dialog's Accept", {750, 1235}, {{600, 1235}, {51, 115, 230}}};

// content/screens/home.json: Play Button at (0, 95), 570x190. Its face is #43C27A
// (content/art/ui/button_green.svg), probed 220 left of the centre, beside "PLAY".
inline constexpr Target kPlay{"the home screen's Play", {540, 865}, {{320, 865}, {67, 194, 122}}};

// content/levels/level_00.json: Option 0 at world (-2.6, 0.5), a 3x3 collider under a 300 px
// picture (content/art/levels/icon_key.svg) whose door, #A0522D, covers svg (205, 100): 55 right
// of and 50 above the picture's centre.
inline constexpr Target kOption0{"level 1's first option", {280, 910}, {{335, 860}, {160, 82, 45}}};

// content/levels/level_00.json: Key at world (-3, -2.9), resting on the shelf; the centre of
// content/art/levels/key.svg is its shaft, #F2B705. The bot (content/bots/level_00.bot.json)
// solves option 0 by dragging the key into the lock.
inline constexpr Target kKey{"the key", {240, 1250}, {{240, 1250}, {242, 183, 5}}};

// content/levels/level_00.json: Lock, the keyhole trigger, at world (2.4, -3.5).
inline constexpr Point kLock{780, 1310};

// content/screens/result.json: Next Button at (0, -220), 600x200, the same green face as Play,
// probed 240 left of the centre, beside "NEXT".
inline constexpr Target kNext{"the result screen's Next", {540, 1180}, {{300, 1180}, {67, 194, 122}}};

// src/platform/sdk/AdViewSlot.cpp and AdViewGeometry.h: an expanded banner spans the width and
// the bottom 600 (its top at 1320); its collapse control, 120x120 with its pivot at its top right
// corner, sits 24 in from the banner's top right corner: centre (1080 - 24 - 60, 1320 + 24 + 60).
// Probed 35 below the centre, under the chevron, on the circle of content/art/ads/collapse.svg:
// #1E2230 at 85% over any of the pale creative backdrops.
inline constexpr Target kCollapse{"the expanded banner's collapse control", {996, 1404}, {{996, 1439}, {61, 65, 77}}};

// src/platform/sdk/AdViewSlot.cpp: a banner strip is 170 high across the bottom (its top at 1750)
// and carries the "Ad · network" label in a 300x30 corner box at its top left, white at 85% over
// the creative's pale backdrop. Probed left of the label, which starts 12 in: a medium rectangle,
// 810 wide at the bottom centre, never reaches there.
inline constexpr Probe kBannerStrip{{6, 1765}, {253, 253, 253}};

// src/platform/sdk/AdCard.cpp: the full-screen card's Close, 260x120 with its pivot at its top
// right corner, 40 in from the picture's top right corner: centre (1080 - 40 - 130, 40 + 60). Its
// colours follow the advert, so the card is recognised by Learn more, a white pill 520x150 at
// (0, -420): probed 230 left of its centre, beside the caption.
inline constexpr Target kAdvertClose{"the advert's Close", {910, 100}, {{310, 1380}, {255, 255, 255}}};

}  // namespace targets

}  // namespace e2e
