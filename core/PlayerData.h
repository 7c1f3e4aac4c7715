#pragma once
// The player's saved state: every value lives in a field and, under a fixed key, in the preferences.
#include <array>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/services/PlayerPrefs.h"

struct LocalDate {
    int year = 0, month = 0, day = 0;
    bool operator==(const LocalDate&) const = default;
};

class PlayerData : public Singleton<PlayerData> {
public:
    static constexpr int kStarStages = 700;

    // Reading returns the field; setting stores the field and writes its key at once.
#define PQ_INT_PROPERTY(Name, field, key)                  \
    int Name() const { return field; }                     \
    void Set##Name(int value) {                            \
        field = value;                                     \
        SaveGameInt(key, value);                           \
    }
    // Yes/no values: true only when the stored integer is exactly 1.
#define PQ_BOOL_PROPERTY(Name, field, key)                 \
    bool Name() const { return field == 1; }               \
    void Set##Name(bool value) {                           \
        field = value ? 1 : 0;                             \
        SaveGameInt(key, field);                           \
    }
    PQ_INT_PROPERTY(PresentLevel, _presentLevel, "PresentLevel")
    PQ_INT_PROPERTY(Gold, _gold, "Gold")
    PQ_INT_PROPERTY(ItemHammer, _itemHammer, "ItemHammer")
    PQ_INT_PROPERTY(ItemCross, _itemCross, "ItemCross")
    PQ_INT_PROPERTY(ItemBomb, _itemBomb, "ItemBomb")
    PQ_INT_PROPERTY(ItemColor, _itemColor, "ItemColor")
    PQ_INT_PROPERTY(DailyYear, _dailyYear, "DailyYear")
    PQ_INT_PROPERTY(DailyMonth, _dailyMonth, "DailyMonth")
    PQ_INT_PROPERTY(DailyDay, _dailyDay, "DailyDay")
    PQ_INT_PROPERTY(RouletteYear, _RouletteYear, "RouletteYear")
    PQ_INT_PROPERTY(RouletteMonth, _RouletteMonth, "RouletteMonth")
    PQ_INT_PROPERTY(RouletteDay, _RouletteDay, "RouletteDay")
    PQ_INT_PROPERTY(WeeklyXDay, _weeklyXDay, "WeeklyXDay")
    PQ_INT_PROPERTY(RateUsYear, _rateUsYear, "RateUsYear")
    PQ_INT_PROPERTY(RateUsMonth, _rateUsMonth, "RateUsMonth")
    PQ_INT_PROPERTY(RateUsDay, _rateUsDay, "RateUsDay")
    PQ_INT_PROPERTY(FaceBookYear, _faceBookYear, "FaceBookYear")
    PQ_INT_PROPERTY(FaceBookMonth, _faceBookMonth, "FaceBookMonth")
    PQ_INT_PROPERTY(FaceBookDay, _faceBookDay, "FaceBookDay")
    PQ_INT_PROPERTY(NumLanguage, _language, "Language")
    PQ_BOOL_PROPERTY(IsPlayBGM, _isPlayBGM, "IsPlayBGM")
    PQ_BOOL_PROPERTY(IsPlaySFX, _isPlaySFX, "IsPlaySFX")
    PQ_BOOL_PROPERTY(IsPush, _isPush, "IsPush")
    PQ_BOOL_PROPERTY(IsAdsFree, _isAdsFree, "IsAdsFree")
    PQ_BOOL_PROPERTY(IsTermsOfUse_KR, _isTermsOfUse_KR, "IsTermsOfUse_KR")
    PQ_BOOL_PROPERTY(IsTermsOfUse_EU, _isTermsOfUse_EU, "IsTermsOfUse_EU")
    PQ_BOOL_PROPERTY(IsRateUs, _isRateUs, "IsRateUs")
    PQ_BOOL_PROPERTY(IsDailyRoulette, _isDailyRoulette, "IsDailyRoulette")
    PQ_BOOL_PROPERTY(IsAdsRoulette, _isAdsRoulette, "IsAdsRoulette")
    PQ_BOOL_PROPERTY(IsGpgsLogin, _isGpgsLogin, "IsGpgsLogin")
#undef PQ_INT_PROPERTY
#undef PQ_BOOL_PROPERTY

    // Values set while a batch lives are stored together, in one write, when the outermost batch ends: a
    // reward and the state that says it was paid reach the file at once or not at all.
    class Batch {
    public:
        explicit Batch(PlayerData& data) : data_(data) { ++data_.batchDepth_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PlayerData& data_;
        engine::PlayerPrefs::Batch prefs_;
    };

    // Installs the integrity keys before anything is read or written.
    void Awake() override;

    void LoadData();
    // The stored values have been read; before that a setter would overwrite them with defaults.
    bool IsLoaded() const { return loaded_; }
    // Keeps the best count of a stage and writes every star key, in one store.
    void SetLevelStartCount(int level, int count);
    int GetLevelStartCount(int level) const;

    int LoadGameInt(std::string_view key, int defaultValue) const;
    void SaveGameInt(std::string_view key, int value);

    // The five strings that key the preferences' integrity hash (lengths 8, 8, 7, 7, 7, letters and
    // digits). A setting: PQ_PREFS_KEYS holds five comma-separated replacements; the defaults otherwise.
    static std::array<std::string, 5> IntegrityKeys();
    static bool IsValidKeySet(const std::array<std::string, 5>& keys);

    // Day rule, on local calendar days so a daylight-saving change never hides or adds a day.
    static LocalDate LocalDateOf(std::time_t time);
    // Today on the application's clock, which tests and tools may set.
    static LocalDate Today();
    // Calendar days from today to the saved date: 0 the same day, -1 yesterday; nothing when unset or
    // not a calendar date.
    static std::optional<int> DaysFromToday(LocalDate saved, LocalDate today);
    // A new day: the saved date is unset (0, 0, 0), not a date, or an earlier day than today.
    static bool IsNewDay(LocalDate saved, LocalDate today = Today());
    // The weekly bonus's missed day: a set date two or more calendar days back.
    static bool IsMissedDay(LocalDate saved, LocalDate today = Today());

private:
    // Writes "Star_Level" + k for every stage k with a count.
    void SaveLevel();

    int _presentLevel = 0;
    int _gold = 0;
    int _itemHammer = 0, _itemCross = 0, _itemBomb = 0, _itemColor = 0;
    std::map<int, int> _levelStarCount;
    int _dailyYear = 0, _dailyMonth = 0, _dailyDay = 0;
    int _RouletteYear = 0, _RouletteMonth = 0, _RouletteDay = 0;
    int _weeklyXDay = 0;
    int _rateUsYear = 0, _rateUsMonth = 0, _rateUsDay = 0;
    int _faceBookYear = 0, _faceBookMonth = 0, _faceBookDay = 0;
    int _isPlayBGM = 1, _isPlaySFX = 1, _isPush = 1, _isAdsFree = 0;
    int _language = 0;
    int _isTermsOfUse_KR = 0, _isTermsOfUse_EU = 0, _isRateUs = 0;
    int _isDailyRoulette = 0, _isAdsRoulette = 0, _isGpgsLogin = 0;
    int batchDepth_ = 0;
    bool loaded_ = false;
};
