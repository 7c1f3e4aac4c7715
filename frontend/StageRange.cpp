/*
 * Finds how far the stage files reach and holds stage numbers inside that range. The probe for a
 * file feeds a binary search, whose result is cached per resources root and bounds every clamp.
 */
#include "frontend/StageRange.h"

#include <algorithm>
#include <string>

#include "match/StageManager.h"
#include "platform/core/Log.h"
#include "platform/services/Resources.h"

namespace stagerange {
namespace {

bool HasStageFile(int n) {
    std::string digits = std::to_string(n);
    // Pads to four digits: 7 becomes 0007, while 12345 stays as it is.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return engine::Resources::Exists("MapData/" + digits);
}

// Stage files are numbered without gaps; a binary search finds the last one.
int CountStageFiles() {
    int lo = 0, hi = StageManager::TotalStage;
    if (HasStageFile(hi)) return hi;
    // Keeps hi on a number without a file; lo has one, or is still 0.
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (HasStageFile(mid) ? lo : hi) = mid;
    }
    return lo;
}

}  // namespace

int LastStage() {
    static std::string root;
    static int last = 0;
    if (last == 0 || root != engine::Resources::Root()) {
        root = engine::Resources::Root();
        last = CountStageFiles();
        if (last < StageManager::TotalStage)
            engine::Debug::LogWarning("stage map: stage files end at ", last, " of ", StageManager::TotalStage);
        // At least 1, so the clamp's bounds stay ordered and 0 keeps meaning not counted yet.
        last = std::max(last, 1);
    }
    return last;
}

int Clamp(int n) { return std::clamp(n, 1, LastStage()); }

int NextStage(int presentLevel) { return Clamp(presentLevel + 1); }

}  // namespace stagerange
