/*
 * Sets aside the cached templates and assets of changed files on construction and returns them on
 * destruction unless they were told to stay away. The object must therefore outlive the loads it
 * covers.
 */
#include "platform/content/ContentRefresh.h"

#include "platform/content/ContentSystem.h"

namespace engine {

namespace {

// The length test comes first, as the unsigned subtraction would wrap for a shorter text.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

ContentRefresh::ContentRefresh(ContentSystem& content, const std::vector<std::string>& files) : content_(content) {
    for (const std::string& file : files) {
        assets_.push_back({file, content.assets().SetAside(file)});
        if (!EndsWith(file, ".json")) continue;
        // A template file, or the import settings of the asset it is named after ("key.svg.json").
        const std::string stem = file.substr(0, file.size() - 5);
        // "prefabs/kettle.json" gives the stem "prefabs/kettle", "key.svg.json" gives "key.svg";
        // both caches are asked, since the name does not tell which kind it is.
        templates_.push_back({stem, content.templates().SetAside(stem)});
        assets_.push_back({stem, content.assets().SetAside(stem)});
    }
}

ContentRefresh::~ContentRefresh() {
    if (kept_) return;
    for (SetAsideTemplate& t : templates_) content_.templates().PutBack(t.path, t.old);
    for (SetAsideAssets& a : assets_) content_.assets().PutBack(a.path, std::move(a.old));
}

}  // namespace engine
