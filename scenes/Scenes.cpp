/*
 * Runs the registration function of each scene and template group in turn, so that one call makes
 * their names available.
 */
#include "scenes/Scenes.h"

#include "scenes/BlastDemo.h"
#include "scenes/BootScene.h"
#include "scenes/EditorScene.h"
#include "scenes/EffectTemplates.h"
#include "scenes/FrontPopups.h"
#include "scenes/GameScene.h"
#include "scenes/InfoPopups.h"
#include "scenes/LoadScene.h"
#include "scenes/MapScene.h"
#include "scenes/MenuPopups.h"
#include "scenes/PopupScene.h"
#include "scenes/PresentationDemo.h"
#include "scenes/RewardShowcases.h"
#include "scenes/RewardTemplates.h"
#include "scenes/SharedServices.h"
#include "scenes/TutorialScene.h"
#include "scenes/UiDemo.h"

namespace scenes {

// A new group has to be added to this list, or its names stay unknown unless something else
// registers them. The reward and shared-service calls return early when repeated, which keeps a
// second pass from registering those twice.
void RegisterAll() {
    RegisterBootScenes();
    RegisterSharedServices();
    RegisterPresentationDemo();
    RegisterUiDemo();
    RegisterEffectTemplates();
    RegisterGameScene();
    RegisterBlastDemo();
    RegisterLoadScene();
    RegisterMapScene();
    RegisterFrontPopups();
    RegisterRewardTemplates();
    RegisterPopupTemplates();
    RegisterPopupShowcases();
    RegisterMenuPopups();
    RegisterInfoPopups();
    RegisterRewardShowcases();
    RegisterTutorialScenes();
    RegisterEditorScene();
}

}  // namespace scenes
