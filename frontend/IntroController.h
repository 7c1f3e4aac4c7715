#pragma once
// The map's title overlay on a cold start: settles the language (waiting for the Korean terms where they
// apply), opens, and on Play goes on to the map: the front advert when there is one, the weekly login
// bonus on a new day, the map music.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
}
class PopupManager;

class IntroController : public engine::Behaviour {
public:
    engine::Ptr<PopupManager> _popupManager;
    engine::Ptr<engine::GameObject> _activeParnetObject;
    engine::Ptr<engine::GameObject> _weeklyPop;
    bool _isFirst = false;
    bool _openStart = false;
    bool _onClickButton = false;
    bool _weeklyTaken = false;  // the play path took today's new day and opened _weeklyPop

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnClickPlay();
    void OffActive();
    void CheckWeelyBonus();

private:
    engine::Routine Play();
    engine::Routine FrontAdvert();
    bool SpinnerShows() const;
    void CloseSpinners();
    void SettleLanguage();
    void OpenKoreanTerms();
};
