#pragma once
// The simulated advertising service's screen: banner strips and the full-screen overlay, drawn and clicked on
// the game thread. Internal to the service.
#include <memory>

#include "platform/services/Advertising.h"

namespace engine::ads {

struct AdState;

// What the presenter reports back into the service.
struct AdPresenterEvents {
    static void Rewarded(const std::shared_ptr<AdState>& state);
    static void Closed(const std::shared_ptr<AdState>& state);
    static bool BannerShown(const AdState& state, AdSize& size, AdPosition& position);
};

class AdPresenter {
public:
    // Makes the drawing object in the current world when it has none (game thread).
    static void Ensure();
    static void AddBanner(const std::shared_ptr<AdState>& banner);
    // Opens the overlay for a full-screen advert (no reward) or the video; false without a world.
    static bool Present(const std::shared_ptr<AdState>& ad, const AdSettings& settings, bool rewarded);
    static bool IsShowing();
    // The close button: ends the overlay, raising the advert's closed event.
    static void Close();
    // Ends the overlay without events and forgets the banners.
    static void Dismiss();
};

}  // namespace engine::ads
