#pragma once
// The regular and bold faces of one font family, opened once per pixel size.
#include <filesystem>
#include <map>
#include <utility>

#include "platform/render/Font.h"

namespace engine {

enum class FontWeight { Regular, Bold };

class FontCache {
public:
    static constexpr const char* DefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit FontCache(std::filesystem::path regularFile = DefaultRegular,
                       std::filesystem::path boldFile = DefaultBold);

    const Font& Get(FontWeight weight, int pixelSize);  // opens on first use; throws RenderError naming the file

private:
    std::filesystem::path regularFile;
    std::filesystem::path boldFile;
    std::map<std::pair<FontWeight, int>, Font> fonts;
};

}  // namespace engine
