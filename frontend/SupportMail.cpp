// The support mail link of the popup host: the device's own text goes into the link encoded, and the link
// reaches the mail program through the engine's link opener, never a shell.
#include <string>

#include "core/Config.h"
#include "frontend/PopupManager.h"
#include "platform/services/Application.h"

std::string PopupManager::EscapeURL(std::string_view text) {
    std::string out = engine::Application::EncodeFormValue(text);
    std::string spaced;
    spaced.reserve(out.size());
    for (char c : out) spaced += c == '+' ? std::string("%20") : std::string(1, c);
    return spaced;
}

std::string PopupManager::SupportMailLink() {
    const std::string subject = EscapeURL("Pipsquall Report");
    const std::string body = EscapeURL("_____\n\nDevice Model : " + engine::Application::deviceModel() +
                                       "\n\nDevice OS : " + engine::Application::operatingSystem() + "\n\n_____");
    return "mailto:" + LinkConfig::SupportAddress + "?subject=" + subject + "&body=" + body;
}

void PopupManager::OnClickServiceCenter() { engine::Application::OpenURL(SupportMailLink()); }
