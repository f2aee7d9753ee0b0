#pragma once
// Where an advert view (banner, medium rectangle) sits on the screen.
namespace engine {

enum class AdPosition { TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft, BottomCenter, BottomRight };

const char* AdPositionName(AdPosition position);  // "TopLeft", ..., "BottomCenter", "BottomRight"

}  // namespace engine
