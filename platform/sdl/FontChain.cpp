/*
 * Picks the usable fonts by testing a fixed list of paths and keeping those that exist, in list
 * order. That order decides which font is preferred, since the result is handed on as the fallback
 * chain. Files are only tested for existence here, not opened.
 */
#include "platform/sdl/FontChain.h"

#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

const std::vector<FontFace>& FontChain::Candidates() {
    // Built once and kept for the whole run, so the returned reference stays valid. Some scripts
    // have several entries because the installed packages and their folders differ between
    // machines.
    static const std::vector<FontFace> c{
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},               // Latin, Cyrillic
        {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},           // Latin, Cyrillic
        {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf"},       // Thai
        {"/usr/share/fonts/truetype/tlwg/Loma.ttf"},                       // Thai
        {"/usr/share/fonts/truetype/tlwg/Garuda.ttf"},                     // Thai
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0},     // Japanese, Chinese, Korean
        {"/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc", 0},
        {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf"},               // Korean
        {"/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf"},          // Korean
    };
    return c;
}

std::vector<FontFace> FontChain::Find() {
    std::vector<FontFace> found;
    // With an error code the test does not throw: a path that cannot be examined counts as missing
    // and the search goes on.
    std::error_code ec;
    for (const FontFace& f : Candidates())
        if (std::filesystem::is_regular_file(f.file, ec)) found.push_back(f);
    if (found.empty()) {
        // Reading the front entry relies on the candidate list not being empty.
        Debug::LogError("no fonts found (looked for ", Candidates().front().file,
                        " and others): texts will not show; scripts/setup installs fonts-dejavu-core "
                        "fonts-noto-core fonts-noto-cjk fonts-thai-tlwg fonts-nanum");
    } else {
        Debug::LogDebug("text falls back through ", found.size(), " fonts, first ", found.front().file);
    }
    return found;
}

}  // namespace engine
