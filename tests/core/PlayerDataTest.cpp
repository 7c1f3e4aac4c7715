/*
 * Checks the saved player state: its first-run values, the key each setter writes, the best star
 * count per level, the day comparisons behind daily offers and the integrity keys. PlayerPrefs is
 * the shared store that links one PlayerData to the next, so a restart is played by making a
 * second object and calling LoadData on it. Setters write to the store at once, while changes made
 * directly in the store reach an object only when it loads. The day rules and the key rules are
 * static and need no object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/testing/Harness.h"

using engine::PlayerPrefs;

namespace {

class PlayerDataTest : public ::testing::Test {
protected:
    // The store outlives the objects of a test, so values left by an earlier test would otherwise
    // be loaded as this one's.
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    // Each call makes a new object that has loaded nothing yet. Called again within a test it
    // stands for the next run of the game, sharing only the store with the object before it.
    PlayerData* Fresh() { return engine::GameObject::Create("Don'tDestroy")->AddComponent<PlayerData>(); }
    engine::Harness harness;
};

}  // namespace

// A new object and an empty store agree: what the state holds before loading is what a first run loads.
TEST_F(PlayerDataTest, FirstRunValuesBeforeAndAfterLoading) {
    PlayerData* p = Fresh();
    // The load at the end of the first pass prepares the second, so the same checks run once on
    // untouched state and once on loaded state.
    for (const char* when : {"on creation", "after loading an empty store"}) {
        EXPECT_EQ(p->PresentLevel(), 0) << when;
        EXPECT_EQ(p->Gold(), 0) << when;
        EXPECT_EQ(p->ItemHammer(), 3) << when;
        EXPECT_EQ(p->ItemCross(), 3) << when;
        EXPECT_EQ(p->ItemBomb(), 3) << when;
        EXPECT_EQ(p->ItemColor(), 3) << when;
        EXPECT_TRUE(p->IsPlayBGM() && p->IsPlaySFX() && p->IsPush()) << when;
        EXPECT_FALSE(p->IsAdsFree() || p->IsRateUs() || p->IsTermsOfUse_KR() || p->IsTermsOfUse_EU() ||
                     p->IsDailyRoulette() || p->IsAdsRoulette() || p->IsGpgsLogin())
            << when;
        EXPECT_EQ(p->NumLanguage(), 0) << when;
        // All thirteen date parts start at 0, so one sum covers them.
        EXPECT_EQ(p->DailyYear() + p->DailyMonth() + p->DailyDay() + p->RouletteYear() + p->RouletteMonth() +
                      p->RouletteDay() + p->RateUsYear() + p->RateUsMonth() + p->RateUsDay() + p->FaceBookYear() +
                      p->FaceBookMonth() + p->FaceBookDay() + p->WeeklyXDay(),
                  0)
            << when;
        EXPECT_EQ(p->GetLevelStartCount(1), 0) << when;
        p->LoadData();
    }
}

// Every setter writes its own key, and a new run reads each value back.
TEST_F(PlayerDataTest, EveryValueSurvivesARestartUnderItsKey) {
    PlayerData* p = Fresh();
    p->SetPresentLevel(41);
    p->SetGold(950);
    // Zero differs from the first-run value of 3, so reading it back proves that a stored 0 is not
    // mistaken for a missing key.
    p->SetItemHammer(0);
    p->SetItemColor(7);
    p->SetRouletteDay(12);
    p->SetFaceBookMonth(4);
    p->SetNumLanguage(2);
    // Push is on by default, so only a stored false can show that the switch survives.
    p->SetIsPush(false);
    p->SetIsTermsOfUse_KR(true);
    p->SetIsGpgsLogin(true);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemHammer", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FaceBookMonth", -1), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("IsTermsOfUse_KR", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ItemCross", -1), -1) << "an untouched value is not written";

    PlayerData* next = Fresh();
    next->LoadData();
    EXPECT_EQ(next->PresentLevel(), 41);
    EXPECT_EQ(next->Gold(), 950);
    EXPECT_EQ(next->ItemHammer(), 0);
    // Never set, so its key is absent and the first-run value of 3 applies.
    EXPECT_EQ(next->ItemCross(), 3);
    EXPECT_EQ(next->ItemColor(), 7);
    EXPECT_EQ(next->RouletteDay(), 12);
    EXPECT_EQ(next->FaceBookMonth(), 4);
    EXPECT_EQ(next->NumLanguage(), 2);
    EXPECT_FALSE(next->IsPush());
    EXPECT_TRUE(next->IsTermsOfUse_KR() && next->IsGpgsLogin());
    EXPECT_FALSE(next->IsTermsOfUse_EU());
}

TEST_F(PlayerDataTest, SettersStoreAtOnceAndYesMeansExactlyOne) {
    PlayerData* p = Fresh();
    p->SetGold(1234);
    p->SetIsPlayBGM(false);
    p->SetNumLanguage(3);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", -1), 1234);
    EXPECT_EQ(PlayerPrefs::GetInt("IsPlayBGM", -1), 0);
    // The key is "Language", unlike the NumLanguage in the method names.
    EXPECT_EQ(PlayerPrefs::GetInt("Language", -1), 3);

    // Written past the object, which sees it only after LoadData. The 2 is neither yes nor
    // missing: it reads as false, although an absent key would give true.
    PlayerPrefs::SetInt("IsPush", 2);
    PlayerPrefs::SetInt("IsRateUs", 1);
    p->LoadData();
    EXPECT_FALSE(p->IsPush());
    EXPECT_TRUE(p->IsRateUs());
    EXPECT_FALSE(p->IsPlayBGM());
    EXPECT_EQ(p->Gold(), 1234);
}

TEST_F(PlayerDataTest, StarsKeepTheBestAndEveryKeyIsWrittenAgain) {
    PlayerData* p = Fresh();
    p->SetLevelStartCount(3, 2);
    // A worse result is ignored: after 2 stars, 1 leaves the count at 2, and 3 raises it.
    p->SetLevelStartCount(3, 1);
    EXPECT_EQ(p->GetLevelStartCount(3), 2);
    p->SetLevelStartCount(3, 3);
    EXPECT_EQ(p->GetLevelStartCount(3), 3);
    PlayerPrefs::SetInt("Star_Level3", 99);  // shows that the next result rewrites it
    // A result for level 5 writes level 3 again too, so the 99 planted in the store is replaced by
    // the 3 held in memory. Zero stars are stored as well.
    p->SetLevelStartCount(5, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Star_Level3", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Star_Level5", -1), 0);
    p->SetLevelStartCount(701, 2);
    // Level 0 is accepted without failing, but a later run reads 0 for it.
    p->SetLevelStartCount(0, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Star_Level701", -1), 2);

    PlayerData* next = Fresh();  // a later run
    next->LoadData();
    EXPECT_EQ(next->GetLevelStartCount(3), 3);
    EXPECT_EQ(next->GetLevelStartCount(5), 0);
    EXPECT_EQ(next->GetLevelStartCount(701), 0);  // beyond the 700 stages read back
    EXPECT_EQ(next->GetLevelStartCount(0), 0);
}

TEST_F(PlayerDataTest, DayRuleComparesCalendarDays) {
    const LocalDate today{2025, 3, 30};
    // A saved day and the two answers expected for it. A day counts as missed only when at least
    // one whole day lies between it and today: from 28 to 30 March the gap is 2, so the 29th was
    // missed; from the 29th it is 1 and nothing was.
    struct Case {
        LocalDate saved;
        bool newDay, missed;
    };
    const Case cases[] = {
        {{0, 0, 0}, true, false},        // never
        {{2025, 3, 30}, false, false},   // today
        {{2025, 3, 29}, true, false},    // yesterday
        {{2025, 3, 28}, true, true},     // two days back
        {{2024, 12, 31}, true, true},    // across a year
        {{2025, 3, 31}, false, false},   // the clock went back
        {{2025, 2, 30}, true, false},    // no calendar date: treated as never
        {{2025, 13, 1}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerData::IsNewDay(c.saved, today), c.newDay) << c.saved.year << "-" << c.saved.month << "-" << c.saved.day;
        EXPECT_EQ(PlayerData::IsMissedDay(c.saved, today), c.missed) << c.saved.day;
    }
    // The saved day comes first and today second, so past days are negative: 1 - 31 = -30.
    EXPECT_EQ(PlayerData::DaysFromToday({2025, 3, 1}, {2025, 3, 31}), -30);
}

TEST_F(PlayerDataTest, ADaylightSavingNightStillCountsAsADay) {
    // 31 March 2025 00:01 in Berlin follows the 23-hour day of 30 March.
    const char* old = std::getenv("TZ");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library read the changed TZ before mktime and the local date depend on it.
    tzset();
    std::tm t{};
    // The tm structure counts years from 1900 and months from 0, so month 2 is March.
    t.tm_year = 2025 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 31;
    t.tm_min = 1;
    // A negative value leaves it to mktime to work out whether summer time applies.
    t.tm_isdst = -1;
    const std::time_t justAfterMidnight = std::mktime(&t);
    const LocalDate today = PlayerData::LocalDateOf(justAfterMidnight);
    // The zone is put back before the checks, since it belongs to the whole process and later
    // tests would inherit it. The date was already worked out above.
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(today, (LocalDate{2025, 3, 31}));
    // From midnight on the 30th to 00:01 on the 31st only 23 hours and 1 minute pass. Dividing
    // seconds by 24 hours would give 0 days; comparing calendar dates gives 1.
    EXPECT_TRUE(PlayerData::IsNewDay({2025, 3, 30}, today));
}

TEST_F(PlayerDataTest, IntegrityKeysAreASettingWithTheirLengthsAndNeverLogged) {
    const auto defaults = PlayerData::IntegrityKeys();
    EXPECT_TRUE(PlayerData::IsValidKeySet(defaults));
    // The first key has 5 characters where 8 are wanted. In the next set the length is right, but
    // the key ends in a punctuation mark.
    EXPECT_FALSE(PlayerData::IsValidKeySet({"short", "x9LpB4nK", "Hs3dF8j", "c6VyN1e", "Zt5gR0u"}));
    EXPECT_FALSE(PlayerData::IsValidKeySet({"Qm7rT2v!", "x9LpB4nK", "Hs3dF8j", "c6VyN1e", "Zt5gR0u"}));

    // Five keys separated by commas, of 8, 8, 7, 7 and 7 characters, replace the defaults as a
    // set.
    setenv("PQ_PREFS_KEYS", "AAAAaaa1,BBBBbbb2,Ccccc33,Ddddd44,Eeeee55", 1);
    EXPECT_EQ(PlayerData::IntegrityKeys()[2], "Ccccc33");
    // Only three keys, the last one too long. The whole setting is refused, so no valid part of it
    // is mixed with the defaults, and the log may name the variable but none of the values.
    setenv("PQ_PREFS_KEYS", "Secret12,BBBBbbb2,tooLongKey", 1);
    {
        engine::LogCapture log;
        EXPECT_EQ(PlayerData::IntegrityKeys(), defaults);
        EXPECT_TRUE(log.Contains("PQ_PREFS_KEYS"));
        EXPECT_FALSE(log.Contains("Secret12"));
        for (const auto& k : defaults) EXPECT_FALSE(log.Contains(k));
    }
    // The variable would otherwise stay set for the tests that follow in the same process.
    unsetenv("PQ_PREFS_KEYS");
}
