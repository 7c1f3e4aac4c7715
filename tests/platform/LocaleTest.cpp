/*
 * Loads a small term table from temporary resources and checks the text that Localize puts into
 * labels. Label builds a UI object with a Text and a Localize component; setting a term or
 * changing the language rewrites the text of active labels, and an inactive one catches up when it
 * is activated. The table and current language are shared state, so the fixture clears them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include "core/TempResources.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/Localize.h"
#include "platform/testing/Harness.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
// The order of the languages matters: the first is current after loading and fills in for texts
// that a term lacks.
const char* kTable = R"({
  "languages": ["English", "French", "Korean"],
  "terms": {
    "Play": {"English": "Play", "French": "Jouer", "Korean": "시작"},
    "Quit": {"English": "Quit", "French": "Quitter"}
  }
})";

struct LocaleFixture : ::testing::Test {
    TempResources res;
    Harness h;
    void SetUp() override {
        Localization::Clear();
        res.Write("Terms/Test.json", kTable);
        ASSERT_TRUE(Localization::LoadTable("Terms/Test"));
    }
    void TearDown() override { Localization::Clear(); }
    ui::Text* Label(const std::string& term, bool active = true) {
        auto* g = ui::CreateUiObject("label");
        auto* t = g->AddComponent<ui::Text>();
        // Activity is set before Localize is added, so a hidden label's component starts out
        // inactive and has to find its text later.
        g->SetActive(active);
        g->AddComponent<Localize>()->SetTerm(term);
        return t;
    }
};
}  // namespace

TEST_F(LocaleFixture, ApplyingALanguageUpdatesEveryLiveTermComponent) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    ui::Text* a = Label("Play");
    ui::Text* b = Label("Quit");
    ui::Text* hidden = Label("Play", false);
    EXPECT_EQ(a->text, "Play");
    ASSERT_TRUE(Localization::SetCurrentLanguage("Korean"));
    EXPECT_EQ(a->text, "시작");
    EXPECT_EQ(b->text, "Quit");  // no Korean text: the first language's
    // The language changed while this label was inactive. On activation it must look up the
    // current language, not keep the one it was made under.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->text, "시작");
    Localization::SetCurrentLanguage("French");
    EXPECT_EQ(a->text, "Jouer");
    EXPECT_EQ(b->text, "Quitter");
}

TEST_F(LocaleFixture, MissingTermShowsTheTermItselfAndLogsOnce) {
    LogCapture logs;
    ui::Text* a = Label("NoSuchTerm");
    ui::Text* b = Label("NoSuchTerm");
    Localization::SetCurrentLanguage("French");
    EXPECT_EQ(a->text, "NoSuchTerm");
    EXPECT_EQ(b->text, "NoSuchTerm");
    // Two labels lack the term and the language change has them looked up again, yet one line is
    // logged, so a missing term cannot flood the log.
    EXPECT_EQ(logs.Count("no localisation term NoSuchTerm"), 1u);
}

TEST_F(LocaleFixture, UnknownLanguagesAndBadTablesChangeNothing) {
    LogCapture logs;
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    // This is valid JSON of the wrong shape, with terms as an array; the next file does not parse,
    // and the third table loaded below has no file.
    res.Write("Terms/Broken.json", R"({"languages": ["English"], "terms": [1, 2]})");
    res.Write("Terms/Garbled.json", "{ not json");
    EXPECT_FALSE(Localization::LoadTable("Terms/Broken"));
    EXPECT_FALSE(Localization::LoadTable("Terms/Garbled"));
    EXPECT_FALSE(Localization::LoadTable("Terms/Missing"));
    // The table from SetUp still answers, so a failed load leaves the earlier terms in place.
    EXPECT_EQ(Localization::Translate("Play"), "Play");
    EXPECT_TRUE(logs.Contains("Broken", LogLevel::Warning));
}
