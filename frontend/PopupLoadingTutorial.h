#pragma once
// The tip screen of a scene change: fades the old scene out over a tip picture (or to black) while the next
// scene loads, and in the next scene a second copy fades it in. The board takes no swaps meanwhile.
#include <string>
#include <vector>

#include "frontend/PopupSetting.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
class Localize;
struct Sprite;
namespace ui {
class Image;
}
}  // namespace engine

class PopupLoadingTutorial : public PopupSetting {
public:
    std::vector<const engine::Sprite*> LoadingImageList;
    engine::Ptr<engine::ui::Image> TutorialImage;
    // The tip's line under the picture; its term follows the picture's number.
    engine::Ptr<engine::Localize> TipText;
    engine::Ptr<engine::GameObject> _missionGuid;
    bool _isSceneChange = false;

    void Awake() override;
    void Start() override;

    // The back key cannot dismiss the tip screen, and it plays no sounds.
    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override;
    void OnButtonClick() override {}

    // The old scene's half: fades out, loads sceneName behind the fade and lets it in at the fade's end.
    void FadeIn(float Time, int ImageNum, std::string SceneName);
    // The new scene's half: fades in from the same picture.
    void FadeOut(float Time, int ImageNum);
    // The end event of every fade animation.
    void SceneChange() { _isSceneChange = true; }

    bool ShowsPicture(int imageNum) const { return imageNum >= 0 && size_t(imageNum) < LoadingImageList.size(); }

private:
    void ShowPicture(int imageNum);
    engine::Routine FadeInRoutine(std::string sceneName);
    engine::Routine FadeOutRoutine(bool heldAnimation);
};
