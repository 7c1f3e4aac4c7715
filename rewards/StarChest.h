#pragma once
// The star chest: a gauge that fills one star at a time and offers the chest when full, and the chest that,
// opened, pays a random amount of gold and one random booster before it shows them. Each offer pays once: the
// offer is stored when the gauge offers it and used up in the same save as the rewards.
#include <vector>

#include "frontend/PopupSetting.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class PlayerData;

namespace starchest {
// The saved count of chests offered and not yet opened.
constexpr const char* kOfferKey = "StarChestOffers";
int Offers(const PlayerData& player);
// The saved stars in the gauge: they carry from one won stage to the next until a chest spends them.
constexpr const char* kStarKey = "StarChestStars";
int Stars(const PlayerData& player);
}  // namespace starchest

class StarChestStatus : public engine::Behaviour {
public:
    engine::Ptr<engine::GameObject> ChestImage;
    engine::Ptr<engine::ui::Image> StarGauge;
    engine::Ptr<engine::ui::Text> StarText;
    engine::Ptr<engine::GameObject> _parentPopup;
    int _myStar = 0, _needStar = 4;

    void Awake() override;
    void Start() override;
    void StarGaugeSetting(int MyStar, int NeedStar);
    void PlusMyStar(int num);
    void UnLockPop();

    // The gauge's fill: collected over needed, held to 0..1; empty when no star is needed.
    static float Fill(int myStar, int needStar);

private:
    void UnLockTouch();
};

class StarChestPopup : public PopupSetting {
public:
    engine::Ptr<engine::GameObject> _buttonClose;

    void OnPopupSetting() override {}
    void OffPopupSetting() override;
    void PressedBackKey() override;
    void OnButtonClick() override { PlaySound(&SoundManager::ButtonPush); }
    // Closes with the popup's animation, which then removes it.
    void Close();

private:
    bool _closing = false;
};

class StarChestScript : public engine::Behaviour {
public:
    static constexpr float kLeftDelay = 0.98f, kRightDelay = 0.48f, kCloseDelay = 0.4f;

    engine::Ptr<engine::GameObject> ChestParticle, OpenButton, CloseButton, lItem, rItem, ChestLight;
    std::vector<const engine::Sprite*> ItemList;  // 0 hammer, 1 cross, 2 bomb, 3 colour
    const engine::Sprite* GoldImage = nullptr;
    std::vector<int> Gold;  // G0, G1, G2
    engine::Ptr<engine::ui::Text> _goldText;

    void Awake() override;
    void Start() override;
    void StartAnim();
    void ChestOpen();
    void WhatItem();
    void EndAnim();

    // The draws from a uniform index: gold from G0 G0 G0 G1 G1 G2, the booster from 0 0 0 1 1 2 2 3.
    static int GoldOf(const std::vector<int>& gold, int index6);
    static int BoosterOf(int index8);

    int paidGold() const { return _paidGold; }
    int paidBooster() const { return _paidBooster; }

private:
    engine::Routine Reveal();
    bool _opened = false;  // this chest has been opened
    int _paidGold = 0, _paidBooster = -1;
};
