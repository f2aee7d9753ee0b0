#pragma once
// The size of the drawable in pixels and its density, as the game reads them. The render
// module keeps them current; headless they are the offscreen target's size.
namespace engine {

struct Screen {
    static inline int width = 1080;   // pixels
    static inline int height = 1920;  // pixels
    static inline float dpi = 160;    // pixels per inch
    static float aspect() { return static_cast<float>(height) / static_cast<float>(width); }  // height ÷ width
};

}  // namespace engine
