#include "core/PlayerData.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"

namespace {
constexpr std::array<size_t, 5> kKeyLengths{8, 8, 7, 7, 7};
// Must stay the same in every version, or every stored value reads back as its default.
const std::array<std::string, 5> kDefaultKeys{"Qm7rT2vW", "x9LpB4nK", "Hs3dF8j", "c6VyN1e", "Zt5gR0u"};

std::string StarKey(int level) { return "Star_Level" + std::to_string(level); }
}  // namespace

bool PlayerData::IsValidKeySet(const std::array<std::string, 5>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].size() != kKeyLengths[i]) return false;
        for (unsigned char c : keys[i])
            if (!std::isalnum(c)) return false;
    }
    return true;
}

std::array<std::string, 5> PlayerData::IntegrityKeys() {
    const char* env = std::getenv("PQ_PREFS_KEYS");
    if (!env || !*env) return kDefaultKeys;
    std::array<std::string, 5> keys;
    std::string_view rest(env);
    for (size_t i = 0; i < keys.size(); ++i) {
        const size_t comma = rest.find(',');
        keys[i] = std::string(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (comma == std::string_view::npos && i + 1 < keys.size()) break;
    }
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
    if (batchDepth_ == 0 && !engine::PlayerPrefs::Save())
        engine::Debug::LogError("PlayerData: could not store ", key);
}

PlayerData::Batch::~Batch() {
    if (--data_.batchDepth_ == 0 && !engine::PlayerPrefs::Save())
        engine::Debug::LogError("PlayerData: could not store a batch of values");
}

void PlayerData::LoadData() {
    _presentLevel = LoadGameInt("PresentLevel", 0);
    _gold = LoadGameInt("Gold", 0);
    _itemHammer = LoadGameInt("ItemHammer", 3);
    _itemCross = LoadGameInt("ItemCross", 3);
    _itemBomb = LoadGameInt("ItemBomb", 3);
    _itemColor = LoadGameInt("ItemColor", 3);
    _language = LoadGameInt("Language", 0);
    for (int n = 1; n <= kStarStages; ++n)
        if (const int stars = LoadGameInt(StarKey(n), 0); stars != 0) _levelStarCount[n] = stars;
    _dailyYear = LoadGameInt("DailyYear", 0);
    _dailyMonth = LoadGameInt("DailyMonth", 0);
    _dailyDay = LoadGameInt("DailyDay", 0);
    _RouletteYear = LoadGameInt("RouletteYear", 0);
    _RouletteMonth = LoadGameInt("RouletteMonth", 0);
    _RouletteDay = LoadGameInt("RouletteDay", 0);
    _isDailyRoulette = LoadGameInt("IsDailyRoulette", 0);
    _isAdsRoulette = LoadGameInt("IsAdsRoulette", 0);
    _weeklyXDay = LoadGameInt("WeeklyXDay", 0);
    _rateUsYear = LoadGameInt("RateUsYear", 0);
    _rateUsMonth = LoadGameInt("RateUsMonth", 0);
    _rateUsDay = LoadGameInt("RateUsDay", 0);
    _faceBookYear = LoadGameInt("FaceBookYear", 0);
    _faceBookMonth = LoadGameInt("FaceBookMonth", 0);
    _faceBookDay = LoadGameInt("FaceBookDay", 0);
    _isPlayBGM = LoadGameInt("IsPlayBGM", 1);
    _isPlaySFX = LoadGameInt("IsPlaySFX", 1);
    _isPush = LoadGameInt("IsPush", 1);
    _isAdsFree = LoadGameInt("IsAdsFree", 0);
    _isTermsOfUse_KR = LoadGameInt("IsTermsOfUse_KR", 0);
    _isTermsOfUse_EU = LoadGameInt("IsTermsOfUse_EU", 0);
    _isRateUs = LoadGameInt("IsRateUs", 0);
    _isGpgsLogin = LoadGameInt("IsGpgsLogin", 0);
    loaded_ = true;
}

void PlayerData::SetLevelStartCount(int level, int count) {
    auto [it, added] = _levelStarCount.emplace(level, count);
    if (!added && it->second < count) it->second = count;
    SaveLevel();
}

void PlayerData::SaveLevel() {
    {
        // One store for all the keys instead of one file write per stage.
        engine::PlayerPrefs::Batch batch;
        ++batchDepth_;
        for (const auto& [k, stars] : _levelStarCount) SaveGameInt(StarKey(k), stars);
        --batchDepth_;
    }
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
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

LocalDate PlayerData::Today() {
    using namespace std::chrono;
    const year_month_day d{floor<days>(engine::Application::Now())};
    return {int(d.year()), int(unsigned(d.month())), int(unsigned(d.day()))};
}

std::optional<int> PlayerData::DaysFromToday(LocalDate saved, LocalDate today) {
    using namespace std::chrono;
    if (saved == LocalDate{}) return std::nullopt;
    const year_month_day s{year{saved.year}, month{unsigned(saved.month)}, day{unsigned(saved.day)}};
    const year_month_day t{year{today.year}, month{unsigned(today.month)}, day{unsigned(today.day)}};
    if (saved.month < 1 || saved.day < 1 || !s.ok() || !t.ok()) return std::nullopt;
    return int((sys_days{s} - sys_days{t}).count());
}

bool PlayerData::IsNewDay(LocalDate saved, LocalDate today) {
    const auto days = DaysFromToday(saved, today);
    return !days || *days < 0;
}

bool PlayerData::IsMissedDay(LocalDate saved, LocalDate today) {
    const auto days = DaysFromToday(saved, today);
    return days && *days < -1;
}
