#pragma once
// A reward icon of the weekly bonus: it flies from its day's cover to the middle of the popup.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class WeeklyBonusPop;

class WeeklyGetItem : public engine::Behaviour {
public:
    static constexpr float kIconBox = 200;    // the icon fits a square of this many units (times the factor)
    static constexpr float kFlightLead = 0.1f;
    static constexpr float kLanded = 0.75f;   // the icon rests before the reward is taken
    static constexpr int kBurstCoins = 5;

    engine::AnimationCurve Curve_X, Curve_Y;
    float MoveTime = 0.8f;
    engine::Ptr<engine::ui::Image> _mImage;
    engine::Ptr<engine::ui::Text> _mText;
    engine::Ptr<WeeklyBonusPop> ParentPop;
    std::string _coinBase;  // template of one coin of the burst
    engine::Ptr<engine::GameObject> getItemParticle;

    void Awake() override;
    void StartMove(const engine::Sprite* sprite, int intValue, engine::Vector3 StartLocalposition, float ExceptionSize);
    void DelayClose(float time);
    void ItemClose(float time) { DelayClose(time); }
    void CoinCreate();
    void EndAnim();

private:
    // The icon's place in its parent: the anchored position on an interface element.
    engine::Vector3 Place() const;
    void SetPlace(engine::Vector3 p);
    engine::Routine MoveAnimation(engine::Vector3 start, engine::Vector3 end);
    engine::Routine CloseAfter(float time);
};
