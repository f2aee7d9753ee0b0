// Where the test touches and looks, in pixels of the game's logical picture (1080 wide), worked out
// from the content as tests/e2e/Targets.h explains: a centre-anchored element at anchoredPosition
// (x, y) is at (x, -y) from the picture's centre, a world point (wx, wy) at (100 wx, -100 wy).
// A probe is a pixel and the colour drawn there once the element shows, beside its caption.

// The consent dialog's Accept (src/platform/sdk/ConsentPanel.cpp), its blue pill probed to the left.
export const accept = { pressAt: { dx: 210, dy: 275 }, shown: { at: { dx: 60, dy: 275 }, colour: [51, 115, 230] } };

// The home screen's Play (content/screens/home.json), its green face probed beside "PLAY".
export const play = { pressAt: { dx: 0, dy: -95 }, shown: { at: { dx: -220, dy: -95 }, colour: [67, 194, 122] } };

// The banner strip's label box at the bottom left (src/platform/sdk/AdViewSlot.cpp).
export const bannerStrip = { at: { dx: -534, fromBottom: 155 }, colour: [253, 253, 253] };

// Level 1's first option (content/levels/level_00.json) at world (-2.6, 0.5), its door probed.
export const option0 = { pressAt: { dx: -260, dy: -50 }, shown: { at: { dx: -205, dy: -100 }, colour: [160, 82, 45] } };

// The key on its shelf at world (-3, -2.9), its yellow shaft; the lock's keyhole at (2.4, -3.5).
export const key = { pressAt: { dx: -300, dy: 290 }, shown: { at: { dx: -300, dy: 290 }, colour: [242, 183, 5] } };
export const lock = { dx: 240, dy: 350 };

// The result screen's Next (content/screens/result.json) at (0, -220), probed beside "NEXT".
export const next = { pressAt: { dx: 0, dy: 220 }, shown: { at: { dx: -240, dy: 220 }, colour: [67, 194, 122] } };

// A full-screen advert's card (src/platform/sdk/AdCard.cpp): Close at the top right corner; the card
// is recognised by Learn more, a white pill at (0, -420), probed beside its caption.
export const advertClose = { pressAt: { dx: 370, fromTop: 100 }, shown: { at: { dx: -230, dy: 420 }, colour: [255, 255, 255] } };
