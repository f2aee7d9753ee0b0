/*
 * Uses the pending callback itself as the open state; answering empties it first, so the callback
 * may open the dialog again.
 */
#include "platform/sdk/ConsentDialog.h"

#include <utility>

namespace engine {

bool ConsentDialog::Open(std::function<void(bool accepted)> answered) {
    if (answered_) return false;
    answered_ = std::move(answered);
    if (answersItself_) Answer(true);
    return true;
}

void ConsentDialog::Answer(bool accepted) {
    if (auto answered = std::exchange(answered_, nullptr)) answered(accepted);
}

}  // namespace engine
