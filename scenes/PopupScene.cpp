#include "scenes/PopupScene.h"

#include "frontend/PopupList.h"
#include "frontend/PopupManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace scenes {
namespace {

using engine::GameObject;

// Popups draw over the stage display and every other interface.
constexpr int kPopupCanvasOrder = 100;

}  // namespace

void RegisterPopupTemplates() {}

void FillPopupList(PopupList& list) {
    for (const auto& field : PopupList::Fields())
        if (engine::Templates::Has(field.name)) list.*(field.ref) = field.name;
}

PopupManager* AddPopupHost(const std::string& backKeyPop) {
    PopupList* list = PopupList::GetInstance();
    if (!list) {
        list = GameObject::Create("PopupList")->AddComponent<PopupList>();
        FillPopupList(*list);
    }
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas("PopupCanvas", kPopupCanvasOrder);
    GameObject* hostObject = GameObject::Create(PopupManager::kObjectName, canvas->transform());
    auto* rect = hostObject->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* host = hostObject->AddComponent<PopupManager>();
    for (const auto& field : PopupList::Fields())
        if (backKeyPop == field.name) host->BackKeyPop = list->*(field.ref);
    return host;
}

}  // namespace scenes
