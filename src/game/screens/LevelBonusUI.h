#pragma once
// The bonus-level offer: the next bonus level's picture, bought with a rewarded advert or
// declined. A declined offer, or one with no bonus level to offer, goes on with the continuation
// it was given.
#include <functional>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class LevelBonusUI : public engine::Behaviour {
public:
    static constexpr float kIconHeight = 960;  // canvas units; the width keeps the picture's shape

    engine::Ref<engine::Image> levelIcon;  /// The offered bonus level's picture.
    std::function<void()> ignoreCallback;  // run when declined or when there is nothing to offer; cleared after

    void Show(int levelId, std::function<void()> ignoreCallback);  // the offer, or the continuation at once
    void _play();      // rewarded advert, then the bonus level, offer hidden, "bonus_lvl_NNN"
    void _noThanks();  // the continuation, then the offer hidden

    static void Reflect(engine::TypeBuilder<LevelBonusUI>& t);

private:
    void runIgnoreCallback();  // once, then cleared
};
