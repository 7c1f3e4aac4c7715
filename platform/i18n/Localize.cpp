/*
 * Puts a term's translation on screen: SetTerm and OnEnable both lead to OnLocalize, which writes
 * to the target callback if one is set, else to a ui::Text, else to a TextMesh.
 */
#include "platform/i18n/Localize.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "platform/text/TextMesh.h"
#include "platform/ui/Text.h"

namespace engine {

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    // Forced, because a new term leaves the table version unchanged and the version check would
    // skip it.
    OnLocalize(true);
}

void Localize::OnEnable() { OnLocalize(); }

void Localize::OnLocalize(bool force) {
    if (!force && shownVersion_ == Localization::version()) return;
    if (term_.empty()) return;
    shownVersion_ = Localization::version();
    std::string text = Localization::Translate(term_);
    if (target) {
        target(text);
    } else if (auto* t = gameObject()->GetComponent<ui::Text>()) {
        t->text = std::move(text);
    } else if (auto* mesh = gameObject()->GetComponent<TextMesh>()) {
        mesh->text = std::move(text);
    } else {
        Debug::LogWarning("term component on ", gameObject()->name, " finds no text to show ", term_, " on");
    }
}

}  // namespace engine
