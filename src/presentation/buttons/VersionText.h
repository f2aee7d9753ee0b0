#pragma once
// The home screen's version label: a prefix followed by the application's version.
#include <string>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

class VersionText : public engine::Behaviour {
public:
    std::string version = "version ";  /// Text before the version string.

    void Start() override;  // the label on this object := version + the application's version

    static void Reflect(engine::TypeBuilder<VersionText>& t);
};
