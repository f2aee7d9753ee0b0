#pragma once
// Points and sizes in pixels: of the game's 1080x1920 logical picture or of its window.
namespace e2e {

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

}  // namespace e2e
