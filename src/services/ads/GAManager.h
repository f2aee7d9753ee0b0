#pragma once
// Placeholder of the second advert SDK's manager: it holds the app-open controller and shows
// no collapsible banner. The advert controllers work replaces it.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "services/ads/GA_AOAController.h"

namespace VEXA {

class GAManager : public engine::Behaviour {
public:
    engine::Ref<GA_AOAController> aoaController;  /// The app-open advert controller.

    void ShowBanner();  // no banner is drawn yet

    static void Reflect(engine::TypeBuilder<GAManager>& t);
};

}  // namespace VEXA
