#pragma once
// Stored language numbers and the localisation languages they stand for.
#include <string_view>

#include "platform/services/Application.h"

namespace languages {

constexpr int kUnset = 0;
constexpr int kKorean = 9;

// The number a first start stores for a system language; kUnset for a language outside the table. Korean
// gives kKorean, whose terms wait is the caller's. Vietnamese (14) is only ever chosen by the player.
int StoredLanguageFor(engine::SystemLanguage system);
// The term tables' language of a stored number, or empty for none.
std::string_view NameOf(int stored);
// Applies the stored language to every text, when the tables know it.
void Apply(int stored);

}  // namespace languages
