#pragma once
// A cold start of the whole program in a headless harness, and the player's hands on it: taps on the
// interface and drags on the board.
#include <string>

#include "frontend/DynamicScrollList_Mossling.h"
#include "frontend/InfoPopups.h"
#include "frontend/LoadingImageManager.h"
#include "frontend/PopupLoadingTutorial.h"
#include "frontend/PopupManager.h"
#include "frontend/ScrollMoveParent.h"
#include "frontend/StageButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Advertising.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/testing/Harness.h"
#include "platform/ui/RectTransform.h"
#include "scenes/Scenes.h"

namespace wayin {

// Adverts that load at once and close themselves quickly, so that the way through the game is not held.
inline engine::ads::AdSettings QuickAdverts() {
    engine::ads::AdSettings quick;
    quick.latency = 0;
    quick.interstitialSeconds = 0.1f;
    quick.videoSeconds = 0.1f;
    quick.closeAfterReward = 0.05f;
    return quick;
}

// The host's top popup when it carries P.
template <class P>
P* TopPopup() {
    PopupManager* host = PopupManager::Find();
    engine::GameObject* top = host ? host->TopPopup() : nullptr;
    return top ? top->GetComponent<P>() : nullptr;
}

struct ColdStart {
    explicit ColdStart(const char* systemLanguage = "English", engine::ads::AdSettings adverts = QuickAdverts()) {
        engine::PlayerPrefs::DeleteAll();
        engine::Application::Reset();
        engine::Application::SetSystemLanguage(systemLanguage);
        engine::ads::AdService::Reset();
        engine::ads::AdService::SetSettings(adverts);
        LoadingImageManager::Reset();
        scenes::RegisterAll();
    }
    ~ColdStart() {
        engine::ads::AdService::Reset();
        engine::Application::Reset();
        engine::Localization::SetCurrentLanguage("English");
    }
    // A constructor that does not start lets a test store a saved state first.
    void Start() { harness.LoadScene(scenes::kFirstScene); }

    static bool On(const char* scene) { return engine::SceneManager::GetActiveSceneName() == scene; }
    // On the map, a first start's terms form is answered as the player does, unless the test looks at it.
    bool RunToMap(bool answerTerms = true) {
        if (!harness.RunUntil([] { return On("MainScene"); }, 400)) return false;
        harness.Step(2);
        if (answerTerms)
            if (auto* terms = TopPopup<PrivacyPolicyPopup>()) Accept(*terms);
        return true;
    }
    // Ticks every box of a consent form and presses its accept button.
    void Accept(PrivacyPolicyPopup& consent) {
        for (const auto& box : consent._toggleList) Tap(box.get());
        Tap(consent.transform()->Find("Panel/Accept"));
        harness.Step();
    }
    // Presses and releases the pointer at the middle of a UI element, as the player's finger does.
    void Tap(const engine::Component* element) {
        if (!element) return;
        const auto corners = engine::ui::RectOf(element)->GetWorldCorners();
        const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        harness.PressAtScreen(middle);
        harness.ReleaseAtScreen(middle);
    }
    engine::Harness harness;
};

inline StageButton* MapButton(int stage) {
    auto* g = engine::GameObject::Find("StageList");
    auto* list = g ? g->GetComponent<DynamicScrollList_Mossling>() : nullptr;
    if (!list) return nullptr;
    for (const auto& row : list->rows())
        for (const auto& b : row->buttonList)
            if (b && b->gameObject()->activeInHierarchy() && b->_getStageNum() == stage) return b.get();
    return nullptr;
}

inline PopupLoadingTutorial* TipScreen() { return TopPopup<PopupLoadingTutorial>(); }

}  // namespace wayin
