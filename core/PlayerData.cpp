/*
 * Keeps the player's saved integers in fields and mirrors them to the preferences through one
 * table, kSavedInts, which gives the constructor its defaults, LoadData its keys and Store the key
 * to write. Star counts live apart, in a map with one key per stage. Awake has to install the
 * integrity keys first, then LoadData fills the fields. Writes reach storage at once unless
 * batchDepth_ is above zero, in which case the outermost batch saves them. The date helpers at the
 * end hold no state and compare calendar days.
 */
#include "core/PlayerData.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"

namespace {
// Matched by position: key i must have exactly kKeyLengths[i] characters.
constexpr std::array<size_t, 5> kKeyLengths{8, 8, 7, 7, 7};
// Must stay the same in every version, or every stored value reads back as its default.
const std::array<std::string, 5> kDefaultKeys{"Qm7rT2vW", "x9LpB4nK", "Hs3dF8j", "c6VyN1e", "Zt5gR0u"};

std::string StarKey(int level) { return "Star_Level" + std::to_string(level); }
}  // namespace

// Every saved integer with its key and default, in the order they are read. The boosters default to three
// each: a first run and a damaged count both read 3.
const std::array<PlayerData::SavedInt, 30> PlayerData::kSavedInts{{
    {&PlayerData::_presentLevel, "PresentLevel", 0},
    {&PlayerData::_gold, "Gold", 0},
    {&PlayerData::_itemHammer, "ItemHammer", 3},
    {&PlayerData::_itemCross, "ItemCross", 3},
    {&PlayerData::_itemBomb, "ItemBomb", 3},
    {&PlayerData::_itemColor, "ItemColor", 3},
    {&PlayerData::_language, "Language", 0},
    {&PlayerData::_dailyYear, "DailyYear", 0},
    {&PlayerData::_dailyMonth, "DailyMonth", 0},
    {&PlayerData::_dailyDay, "DailyDay", 0},
    {&PlayerData::_RouletteYear, "RouletteYear", 0},
    {&PlayerData::_RouletteMonth, "RouletteMonth", 0},
    {&PlayerData::_RouletteDay, "RouletteDay", 0},
    {&PlayerData::_isDailyRoulette, "IsDailyRoulette", 0},
    {&PlayerData::_isAdsRoulette, "IsAdsRoulette", 0},
    {&PlayerData::_weeklyXDay, "WeeklyXDay", 0},
    {&PlayerData::_rateUsYear, "RateUsYear", 0},
    {&PlayerData::_rateUsMonth, "RateUsMonth", 0},
    {&PlayerData::_rateUsDay, "RateUsDay", 0},
    {&PlayerData::_faceBookYear, "FaceBookYear", 0},
    {&PlayerData::_faceBookMonth, "FaceBookMonth", 0},
    {&PlayerData::_faceBookDay, "FaceBookDay", 0},
    {&PlayerData::_isPlayBGM, "IsPlayBGM", 1},
    {&PlayerData::_isPlaySFX, "IsPlaySFX", 1},
    {&PlayerData::_isPush, "IsPush", 1},
    {&PlayerData::_isAdsFree, "IsAdsFree", 0},
    {&PlayerData::_isTermsOfUse_KR, "IsTermsOfUse_KR", 0},
    {&PlayerData::_isTermsOfUse_EU, "IsTermsOfUse_EU", 0},
    {&PlayerData::_isRateUs, "IsRateUs", 0},
    {&PlayerData::_isGpgsLogin, "IsGpgsLogin", 0},
}};

PlayerData::PlayerData() {
    // The integer fields have no initialisers of their own, so one without a row in kSavedInts
    // would start with an indeterminate value.
    for (const SavedInt& s : kSavedInts) this->*s.field = s.byDefault;
}

// The field changes even if the write fails. A field with no row in the table would change in
// memory only.
void PlayerData::Store(int PlayerData::*field, int value) {
    this->*field = value;
    for (const SavedInt& s : kSavedInts)
        if (s.field == field) return SaveGameInt(s.key, value);
}

bool PlayerData::IsValidKeySet(const std::array<std::string, 5>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].size() != kKeyLengths[i]) return false;
        // Taken as unsigned char because isalnum is undefined for negative values other than EOF.
        for (unsigned char c : keys[i])
            if (!std::isalnum(c)) return false;
    }
    return true;
}

std::array<std::string, 5> PlayerData::IntegrityKeys() {
    const char* env = std::getenv("PQ_PREFS_KEYS");
    // Unset and empty both mean the defaults, without a warning.
    if (!env || !*env) return kDefaultKeys;
    std::array<std::string, 5> keys;
    std::string_view rest(env);
    for (size_t i = 0; i < keys.size(); ++i) {
        const size_t comma = rest.find(',');
        keys[i] = std::string(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        // Too few keys: with "a,b" the last three stay empty and fail the length check below.
        if (comma == std::string_view::npos && i + 1 < keys.size()) break;
    }
    // Text left in rest means more than five keys. One bad key rejects the whole set, so given and
    // built-in keys are never mixed.
    if (!rest.empty() || !IsValidKeySet(keys)) {
        // The values themselves are never logged.
        engine::Debug::LogWarning("PQ_PREFS_KEYS must hold five letter-and-digit keys of lengths 8, 8, 7, 7 and 7; "
                                  "using the built-in keys");
        return kDefaultKeys;
    }
    return keys;
}

void PlayerData::Awake() { engine::PlayerPrefs::SetKeys(IntegrityKeys()); }

int PlayerData::LoadGameInt(std::string_view key, int defaultValue) const {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerData::SaveGameInt(std::string_view key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    // Inside a batch the value is only set in the preferences. A failed save is logged and not
    // reported to the caller.
    if (batchDepth_ == 0 && !engine::PlayerPrefs::Save())
        engine::Debug::LogError("PlayerData: could not store ", key);
}

PlayerData::Batch::~Batch() {
    // An inner batch only lowers the depth; the one that brings it to 0 saves.
    if (--data_.batchDepth_ == 0 && !engine::PlayerPrefs::Save())
        engine::Debug::LogError("PlayerData: could not store a batch of values");
}

void PlayerData::LoadData() {
    for (const SavedInt& s : kSavedInts) this->*s.field = LoadGameInt(s.key, s.byDefault);
    // Stages with no stars get no map entry, and GetLevelStartCount reads those as 0.
    for (int n = 1; n <= kStarStages; ++n)
        if (const int stars = LoadGameInt(StarKey(n), 0); stars != 0) _levelStarCount[n] = stars;
    loaded_ = true;
}

void PlayerData::SetLevelStartCount(int level, int count) {
    // emplace leaves an existing entry alone, so a stage holding 3 keeps 3 when 2 comes in, and
    // rises only for a higher count.
    auto [it, added] = _levelStarCount.emplace(level, count);
    if (!added && it->second < count) it->second = count;
    SaveLevel();
}

void PlayerData::SaveLevel() {
    {
        // One store for all the keys instead of one file write per stage.
        engine::PlayerPrefs::Batch batch;
        // Raising the depth keeps SaveGameInt from saving after each key.
        ++batchDepth_;
        for (const auto& [k, stars] : _levelStarCount) SaveGameInt(StarKey(k), stars);
        --batchDepth_;
    }
    // Inside a caller's Batch the depth is still above 0 here, and the save is left to that batch.
    if (batchDepth_ == 0 && !engine::PlayerPrefs::Save())
        engine::Debug::LogError("PlayerData: could not store the star counts");
}

int PlayerData::GetLevelStartCount(int level) const {
    auto it = _levelStarCount.find(level);
    return it == _levelStarCount.end() ? 0 : it->second;
}

LocalDate PlayerData::LocalDateOf(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

LocalDate PlayerData::Today() {
    using namespace std::chrono;
    // floor drops the time of day, leaving a whole day that converts to a calendar date.
    const year_month_day d{floor<days>(engine::Application::Now())};
    return {int(d.year()), int(unsigned(d.month())), int(unsigned(d.day()))};
}

std::optional<int> PlayerData::DaysFromToday(LocalDate saved, LocalDate today) {
    using namespace std::chrono;
    // The unset date is reported as nothing, so each caller decides what it means.
    if (saved == LocalDate{}) return std::nullopt;
    const year_month_day s{year{saved.year}, month{unsigned(saved.month)}, day{unsigned(saved.day)}};
    const year_month_day t{year{today.year}, month{unsigned(today.month)}, day{unsigned(today.day)}};
    // The signed checks come on top of ok() because a negative month or day may wrap to a valid
    // one in the unsigned casts. A date such as 30 February fails ok().
    if (saved.month < 1 || saved.day < 1 || !s.ok() || !t.ok()) return std::nullopt;
    // Subtracting day counts carries across months and years: saved 28 February 2023 with today 1
    // March 2023 gives -1.
    return int((sys_days{s} - sys_days{t}).count());
}

bool PlayerData::IsNewDay(LocalDate saved, LocalDate today) {
    const auto days = DaysFromToday(saved, today);
    // A saved date later than today is not a new day, so setting the clock back does not make one.
    return !days || *days < 0;
}

bool PlayerData::IsMissedDay(LocalDate saved, LocalDate today) {
    const auto days = DaysFromToday(saved, today);
    // Yesterday gives -1 and is not missed; -2 is. An unset or invalid date is not missed,
    // although IsNewDay counts it as new.
    return days && *days < -1;
}
