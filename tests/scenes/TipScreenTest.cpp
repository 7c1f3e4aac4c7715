#include <gtest/gtest.h>

#include "frontend/LoadingImageManager.h"
#include "frontend/PopupLoadingTutorial.h"
#include "frontend/PopupManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/testing/Harness.h"
#include "scenes/PopupScene.h"
#include "scenes/Scenes.h"

namespace {

struct TipWorld {
    TipWorld() {
        scenes::RegisterAll();
        LoadingImageManager::Reset();
        host = scenes::AddPopupHost();
        harness.Step();
    }
    ~TipWorld() { LoadingImageManager::Reset(); }
    // The arrival half with a tip list of the given length.
    PopupLoadingTutorial* Arrive(int pictures, int imageNum) {
        engine::GameObject* g = engine::Instantiate("Popup_LoadingTutorial", host->transform(), false);
        auto* tip = g->GetComponent<PopupLoadingTutorial>();
        tip->LoadingImageList.resize(size_t(pictures));
        tip->FadeOut(1, imageNum);
        harness.Step();
        return tip;
    }
    std::string State(PopupLoadingTutorial* tip) {
        return tip->gameObject()->GetComponent<engine::Animator>()->GetCurrentStateInfo().name;
    }
    engine::Harness harness;
    PopupManager* host = nullptr;
};

}  // namespace

// A picture number below the list's length shows that picture; any other number fades to black.
TEST(TipScreenTest, PictureOrBlackByTheListsLength) {
    struct Case {
        int pictures, imageNum;
        const char* state;
    };
    for (Case c : {Case{10, 3, "ImageOut"}, Case{4, 3, "ImageOut"}, Case{3, 3, "BlackOut"}, Case{10, 100, "BlackOut"},
                   Case{10, 0, "ImageOut"}}) {
        TipWorld w;
        PopupLoadingTutorial* tip = w.Arrive(c.pictures, c.imageNum);
        EXPECT_EQ(w.State(tip), c.state) << c.pictures << " pictures, number " << c.imageNum;
    }
}

// The back key never dismisses the tip screen; it goes by itself when its fade has ended.
TEST(TipScreenTest, TheBackKeyLeavesItAndTheFadeEndsIt) {
    TipWorld w;
    engine::Ptr<PopupLoadingTutorial> tip(w.Arrive(10, 2));
    w.host->OnBackKey();
    w.harness.Step(5);
    ASSERT_TRUE(tip);
    EXPECT_FALSE(LoadingImageManager::CallLoadingPopup);
    auto gone = [&] { return !tip; };
    EXPECT_TRUE(w.harness.RunUntil(gone, 120));
}
