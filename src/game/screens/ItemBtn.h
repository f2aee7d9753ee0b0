#pragma once
// One button of the item chooser: the item's picture; a rewarded advert selects the item in the
// playing level and starts its first option.
#include <memory>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "presentation/buttons/VButton.h"

class ChooseItemUI;

class ItemBtn : public VButton {
public:
    using Picture = std::shared_ptr<const engine::Sprite>;

    static constexpr float kIconHeight = 450;  // canvas units; the width keeps the picture's shape

    engine::Ref<engine::Image> iconImg;        /// The item's picture.
    engine::Ref<ChooseItemUI> chooseItemUI;    // the chooser on this object or above, found at creation
    int itemId = 0;                            // the item's number, from 1

    void Awake() override;                     // the base's listener, then the owning chooser
    void SetData(int itemId, const Picture& picture);  // number, picture, shown
    void click() override;                     // rewarded advert, then SelectItem, chooser closed, "item_rw_NNN"

    static void Reflect(engine::TypeBuilder<ItemBtn>& t);
};
