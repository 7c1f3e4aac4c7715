#pragma once
// The coin shop's templates ("Popup_Shop_Main", "Popup_Shop_Play") and the watch-an-advert button that the
// shop and other popups place.
#include <string>

#include "core/Enums.h"
#include "platform/math/Vector.h"

namespace engine {
class Transform;
}
class RewardAdsButton;

namespace scenes {

void RegisterShopTemplates();

// A watch-an-advert button under parent at `at`: a video icon and the gold it pays.
RewardAdsButton* BuildRewardAdsButton(engine::Transform* parent, engine::Vector2 at, ERewardType type, int animType,
                                      int coins = 100);

}  // namespace scenes
