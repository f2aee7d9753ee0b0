#pragma once
// The item chooser offered when a level with items starts fresh: one button per item, each
// bought with a rewarded advert. It hides the collapsible banner while open unless the remote
// settings leave the banner alone.
#include <memory>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class ItemBtn;

class ChooseItemUI : public engine::Behaviour {
public:
    using Picture = std::shared_ptr<const engine::Sprite>;

    std::vector<engine::Ref<ItemBtn>> itemBtns;  /// The item buttons, in item order.

    void SetData(const std::vector<Picture>& sprs);  // button k gets item k + 1 and sprs[k]; shows the chooser
    void Close();                                    // hides the chooser, without buying

    static void Reflect(engine::TypeBuilder<ChooseItemUI>& t);
};
