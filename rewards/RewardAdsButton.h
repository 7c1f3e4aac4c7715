#pragma once
// A button that offers gold for watching a rewarded video: the watched video pays its gold once, plays the
// coin-reward animation and hides the button until its popup opens again.
#include <vector>

#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

class RewardAdsButton : public engine::Behaviour {
public:
    int RewardCoin = 100;
    ERewardType RewardType = ERewardType::MAIN;
    std::vector<engine::Ptr<engine::GameObject>> RewardImageObj;
    int RewardAnimType = 0;
    engine::Ptr<engine::ui::Image> _image;

    void Awake() override;
    void Start() override;

    void SetActiveMode(bool value);
    void SetRewardAnimType(int value) { RewardAnimType = value; }
    void ShowAds();
    void GetReward();

    // The advert unit a reward type names, and the coin-reward trigger of an animation type (null: none).
    static const std::string& UnitOf(ERewardType type);
    static const char* TriggerOf(int animType);

    bool isPaid() const { return _paid; }

private:
    void OnVideo(bool rewarded);

    bool _paid = false;  // this appearance of the button has paid
};
