#include <gtest/gtest.h>

#include "frontend/LanguageSetting.h"

using engine::SystemLanguage;

// A first start stores the language of the system when the game has it; Korean is stored by the terms
// path, and language 14 (Vietnamese) is only ever the player's choice.
TEST(LanguageSettingTest, FirstStartLanguageFromTheSystemLanguage) {
    const std::pair<SystemLanguage, int> table[] = {
        {SystemLanguage::English, 1},           {SystemLanguage::French, 2},
        {SystemLanguage::German, 3},            {SystemLanguage::Spanish, 4},
        {SystemLanguage::Italian, 5},           {SystemLanguage::Russian, 6},
        {SystemLanguage::Portuguese, 7},        {SystemLanguage::Turkish, 8},
        {SystemLanguage::Korean, 9},            {SystemLanguage::Japanese, 10},
        {SystemLanguage::ChineseSimplified, 11}, {SystemLanguage::ChineseTraditional, 12},
        {SystemLanguage::Indonesian, 13},       {SystemLanguage::Thai, 15},
        {SystemLanguage::Vietnamese, 0},        {SystemLanguage::Dutch, 0},
        {SystemLanguage::Arabic, 0},            {SystemLanguage::Unknown, 0},
    };
    for (auto [system, stored] : table) EXPECT_EQ(languages::StoredLanguageFor(system), stored) << engine::EnumName(system);
    for (int n = 1; n <= 15; ++n) EXPECT_FALSE(languages::NameOf(n).empty()) << n;
    EXPECT_EQ(languages::NameOf(14), "Vietnamese");
    EXPECT_TRUE(languages::NameOf(0).empty());
    EXPECT_TRUE(languages::NameOf(16).empty());
}
