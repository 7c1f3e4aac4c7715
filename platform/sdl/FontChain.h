#pragma once
// The fonts text falls back through, found by path at run time among the Debian font packages
// (fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk, fonts-thai-tlwg, fonts-nanum). Together they cover
// Latin, Cyrillic, Thai, Korean, Japanese and Chinese.
#include <string>
#include <vector>

namespace engine {

struct FontFace {
    std::string file;
    int faceIndex = 0;  // the face within a collection (.ttc)
};

class FontChain {
public:
    // The faces that exist on this machine, in fallback order; logs an error when none does.
    static std::vector<FontFace> Find();
    // The candidates looked for, in order (for the log and the report).
    static const std::vector<FontFace>& Candidates();
};

}  // namespace engine
