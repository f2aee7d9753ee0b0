// The user-interface types and enums in the content registry.
#include "platform/content/EnumNames.h"
#include "platform/PlatformTypes.h"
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

// Fills the registry in two steps, component types and then enum names. Each type is paired with
// its direct base, and a base registered here comes before the types built on it; keep that order
// when adding one. The registered name is a separate string, so renaming a class in C++ does not
// change it.
void engine::RegisterUiTypes() {
    RegisterType<Canvas, Renderable>("Canvas");
    RegisterType<RectTransform, Component>("RectTransform");
    RegisterType<CanvasScaler, Component>("CanvasScaler");
    RegisterType<CanvasGroup, Behaviour>("CanvasGroup");
    // Image and Text name Graphic as their base; a field declared with that type, such as Toggle's
    // graphic, can refer to either.
    RegisterType<Graphic, Behaviour>("Graphic");
    RegisterType<Image, Graphic>("Image");
    RegisterType<Text, Graphic>("Text");
    RegisterType<Selectable, Behaviour>("Selectable");
    RegisterType<Button, Selectable>("Button");
    RegisterType<Toggle, Selectable>("Toggle");
    RegisterType<Slider, Selectable>("Slider");
    RegisterType<LayoutGroup, Behaviour>("LayoutGroup");
    // The row and column groups share this middle base, while the grid sits directly on
    // LayoutGroup.
    RegisterType<LinearLayoutGroup, LayoutGroup>("LinearLayoutGroup");
    RegisterType<HorizontalLayoutGroup, LinearLayoutGroup>("HorizontalLayoutGroup");
    RegisterType<VerticalLayoutGroup, LinearLayoutGroup>("VerticalLayoutGroup");
    RegisterType<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
    RegisterType<ContentSizeFitter, Behaviour>("ContentSizeFitter");
    RegisterType<ScrollList, Behaviour>("ScrollList");
    RegisterType<EventSystem, Behaviour>("EventSystem");
    // The order of these pairs is free, but the order of the enum is not: AnchorAcross and
    // AnchorDown compute from its numbers. MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 / 3
    // = 1 gives 0.5 down.
    EnumNames<TextAnchor>::Register({{TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                             {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                             {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                             {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                             {TextAnchor::LowerRight, "LowerRight"}});
    // Names are held per enum type, so they need no class prefix.
    EnumNames<Image::Type>::Register({{Image::Type::Simple, "Simple"}, {Image::Type::Filled, "Filled"}});
    EnumNames<GridLayoutGroup::Constraint>::Register({{GridLayoutGroup::Constraint::Flexible, "Flexible"},
                             {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"}});
    EnumNames<ScrollList::MovementType>::Register({{ScrollList::MovementType::Elastic, "Elastic"},
                             {ScrollList::MovementType::Clamped, "Clamped"}});
}
