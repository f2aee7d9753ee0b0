#pragma once
// Reading changed content files again, all or nothing. While a refresh lives, the templates and
// assets of its files are set aside, so loads read the files anew; Keep() makes the new ones
// stay. A refresh dropped without Keep() (a load failed) puts the old ones back, so everything
// built afterwards is built as before.
#include <string>
#include <vector>

#include "platform/content/AssetCache.h"
#include "platform/content/Template.h"

namespace engine {

class ContentSystem;

class ContentRefresh {
public:
    /// files: paths under the content root, "levels/level_01.json", "art/levels/key.svg".
    ContentRefresh(ContentSystem& content, const std::vector<std::string>& files);
    ~ContentRefresh();
    ContentRefresh(const ContentRefresh&) = delete;
    ContentRefresh& operator=(const ContentRefresh&) = delete;

    void Keep() { kept_ = true; }

private:
    struct SetAsideTemplate {
        std::string path;
        Template old;
    };
    struct SetAsideAssets {
        std::string path;
        AssetCache::Entries old;
    };

    ContentSystem& content_;
    std::vector<SetAsideTemplate> templates_;
    std::vector<SetAsideAssets> assets_;
    bool kept_ = false;
};

}  // namespace engine
