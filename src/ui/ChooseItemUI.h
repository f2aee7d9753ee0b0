#pragma once
// Placeholder of the item chooser: it keeps the offered pictures and shows itself, without
// item buttons. The result screens work replaces it.
#include <memory>
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"

class ChooseItemUI : public engine::Behaviour {
public:
    using Picture = std::shared_ptr<const engine::Sprite>;

    void SetData(const std::vector<Picture>& sprs);          // the items' pictures; shows the chooser
    const std::vector<Picture>& offered() const { return offered_; }  // the pictures of the last SetData
    void Close();                                            // hides the chooser

    static void Reflect(engine::TypeBuilder<ChooseItemUI>& t);

private:
    std::vector<Picture> offered_;
};
