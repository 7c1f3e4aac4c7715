#include "scenes/RewardLook.h"

#include "platform/core/GameObject.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace scenes::rewardlook {
using namespace engine;
using namespace engine::ui;

void LoadRewardTerms() {
    if (!Localization::HasTerm("Reward_Day")) Localization::LoadTable(kRewardTerms);
}

Text* Label(Transform* parent, const char* name, const std::string& text, int size, Vector2 box, Vector2 at, Color color) {
    Text* t = CreateText(parent, name, text, size, box, color);
    t->alignment = TextAnchor::MiddleCenter;
    t->fontStyle = FontStyle::Bold;
    t->rectTransform()->SetAnchoredPosition(at);
    return t;
}

Text* Term(Transform* parent, const char* name, const char* term, int size, Vector2 box, Vector2 at, Color color) {
    Text* t = Label(parent, name, "", size, box, at, color);
    t->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return t;
}

Image* Picture(Transform* parent, const char* name, const char* sprite, Vector2 size, Vector2 at) {
    Image* image = CreateImage(parent, name, size, Color::white(), Sprites::Get(sprite));
    image->rectTransform()->SetAnchoredPosition(at);
    return image;
}

}  // namespace scenes::rewardlook
