#pragma once
// Placeholder of the app-open advert controller: it never holds an advert. The advert
// controllers work replaces it.
#include "platform/core/Behaviour.h"

namespace VEXA {

class GA_AOAController : public engine::Behaviour {
public:
    bool IsAppOpenAdAvailable() const { return false; }  // an advert is loaded and fresh
    void ShowFirstAOA();                                 // the start-up advert; none yet
};

}  // namespace VEXA
