/*
 * Holds one name table that both lookups read, where the stored number is the index plus one:
 * Korean at index 8 is number 9.
 */
#include "frontend/LanguageSetting.h"

#include <array>
#include <string>

#include "platform/i18n/Localization.h"

namespace languages {
namespace {
using engine::SystemLanguage;

// Index: stored number - 1.
constexpr std::array<std::string_view, 15> kNames = {
    "English", "French",   "German",            "Spanish",            "Italian",    "Russian",    "Portuguese", "Turkish",
    "Korean",  "Japanese", "ChineseSimplified", "ChineseTraditional", "Indonesian", "Vietnamese", "Thai"};
constexpr int kPlayerOnly = 14;
}  // namespace

int StoredLanguageFor(SystemLanguage system) {
    const std::string_view name = engine::EnumName(system);
    // Vietnamese matches at index 13, which is number 14, and still returns kUnset; a name without
    // a match ends there too.
    for (int i = 0; i < int(kNames.size()); ++i)
        if (kNames[size_t(i)] == name) return i + 1 == kPlayerOnly ? kUnset : i + 1;
    return kUnset;
}

std::string_view NameOf(int stored) {
    return stored >= 1 && stored <= int(kNames.size()) ? kNames[size_t(stored - 1)] : std::string_view();
}

void Apply(int stored) {
    const std::string_view name = NameOf(stored);
    // An unset or unknown number gives an empty name and leaves the current language unchanged.
    if (!name.empty() && engine::Localization::HasLanguage(name)) engine::Localization::SetCurrentLanguage(name);
}

}  // namespace languages
