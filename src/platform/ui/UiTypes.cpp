// The user-interface types and enums in the content registry.
#include "platform/content/EnumNames.h"
#include "platform/content/TypeRegistration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace engine;

PP_REGISTER_TYPE(Canvas, "Canvas", Renderable);
PP_REGISTER_TYPE(RectTransform, "RectTransform", Component);
PP_REGISTER_TYPE(CanvasScaler, "CanvasScaler", Component);
PP_REGISTER_TYPE(CanvasGroup, "CanvasGroup", Behaviour);
PP_REGISTER_TYPE(Graphic, "Graphic", Behaviour);
PP_REGISTER_TYPE(Image, "Image", Graphic);
PP_REGISTER_TYPE(Text, "Text", Graphic);
PP_REGISTER_TYPE(Selectable, "Selectable", Behaviour);
PP_REGISTER_TYPE(Button, "Button", Selectable);
PP_REGISTER_TYPE(Toggle, "Toggle", Selectable);
PP_REGISTER_TYPE(Slider, "Slider", Selectable);
PP_REGISTER_TYPE(LayoutGroup, "LayoutGroup", Behaviour);
PP_REGISTER_TYPE(LinearLayoutGroup, "LinearLayoutGroup", LayoutGroup);
PP_REGISTER_TYPE(HorizontalLayoutGroup, "HorizontalLayoutGroup", LinearLayoutGroup);
PP_REGISTER_TYPE(VerticalLayoutGroup, "VerticalLayoutGroup", LinearLayoutGroup);
PP_REGISTER_TYPE(GridLayoutGroup, "GridLayoutGroup", LayoutGroup);
PP_REGISTER_TYPE(ContentSizeFitter, "ContentSizeFitter", Behaviour);
PP_REGISTER_TYPE(ScrollList, "ScrollList", Behaviour);
PP_REGISTER_TYPE(EventSystem, "EventSystem", Behaviour);

PP_REGISTER_ENUM(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                 {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                 {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                 {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                 {TextAnchor::LowerRight, "LowerRight"});
PP_REGISTER_ENUM(Image::Type, {Image::Type::Simple, "Simple"}, {Image::Type::Filled, "Filled"});
PP_REGISTER_ENUM(GridLayoutGroup::Constraint, {GridLayoutGroup::Constraint::Flexible, "Flexible"},
                 {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"});
PP_REGISTER_ENUM(ScrollList::MovementType, {ScrollList::MovementType::Elastic, "Elastic"},
                 {ScrollList::MovementType::Clamped, "Clamped"});
