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

    // Reading returns the field; setting stores the field and writes its key (from the table of saved values)
    // at once.
#define PQ_INT_PROPERTY(Name, field)                       \
    int Name() const { return field; }                     \
    void Set##Name(int value) { Store(&PlayerData::field, value); }
    // Yes/no values: true only when the stored integer is exactly 1.
#define PQ_BOOL_PROPERTY(Name, field)                      \
    bool Name() const { return field == 1; }               \
    void Set##Name(bool value) { Store(&PlayerData::field, value ? 1 : 0); }
    PQ_INT_PROPERTY(PresentLevel, _presentLevel)
    PQ_INT_PROPERTY(Gold, _gold)
    PQ_INT_PROPERTY(ItemHammer, _itemHammer)
    PQ_INT_PROPERTY(ItemCross, _itemCross)
    PQ_INT_PROPERTY(ItemBomb, _itemBomb)
    PQ_INT_PROPERTY(ItemColor, _itemColor)
    PQ_INT_PROPERTY(DailyYear, _dailyYear)
    PQ_INT_PROPERTY(DailyMonth, _dailyMonth)
    PQ_INT_PROPERTY(DailyDay, _dailyDay)
    PQ_INT_PROPERTY(RouletteYear, _RouletteYear)
    PQ_INT_PROPERTY(RouletteMonth, _RouletteMonth)
    PQ_INT_PROPERTY(RouletteDay, _RouletteDay)
    PQ_INT_PROPERTY(WeeklyXDay, _weeklyXDay)
    PQ_INT_PROPERTY(RateUsYear, _rateUsYear)
    PQ_INT_PROPERTY(RateUsMonth, _rateUsMonth)
    PQ_INT_PROPERTY(RateUsDay, _rateUsDay)
    PQ_INT_PROPERTY(FaceBookYear, _faceBookYear)
    PQ_INT_PROPERTY(FaceBookMonth, _faceBookMonth)
    PQ_INT_PROPERTY(FaceBookDay, _faceBookDay)
    PQ_INT_PROPERTY(NumLanguage, _language)
    PQ_BOOL_PROPERTY(IsPlayBGM, _isPlayBGM)
    PQ_BOOL_PROPERTY(IsPlaySFX, _isPlaySFX)
    PQ_BOOL_PROPERTY(IsPush, _isPush)
    PQ_BOOL_PROPERTY(IsAdsFree, _isAdsFree)
    PQ_BOOL_PROPERTY(IsTermsOfUse_KR, _isTermsOfUse_KR)
    PQ_BOOL_PROPERTY(IsTermsOfUse_EU, _isTermsOfUse_EU)
    PQ_BOOL_PROPERTY(IsRateUs, _isRateUs)
    PQ_BOOL_PROPERTY(IsDailyRoulette, _isDailyRoulette)
    PQ_BOOL_PROPERTY(IsAdsRoulette, _isAdsRoulette)
    PQ_BOOL_PROPERTY(IsGpgsLogin, _isGpgsLogin)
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

    PlayerData();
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
    // One integer of the saved state: its field, its key and the value it has until a store says otherwise.
    struct SavedInt {
        int PlayerData::*field;
        std::string_view key;
        int byDefault;
    };
    static const std::array<SavedInt, 30> kSavedInts;

    void Store(int PlayerData::*field, int value);
    // Writes "Star_Level" + k for every stage k with a count.
    void SaveLevel();

    // Each starts at its table default, the value an empty store reads back (see kSavedInts).
    int _presentLevel, _gold;
    int _itemHammer, _itemCross, _itemBomb, _itemColor;
    std::map<int, int> _levelStarCount;
    int _dailyYear, _dailyMonth, _dailyDay;
    int _RouletteYear, _RouletteMonth, _RouletteDay;
    int _weeklyXDay;
    int _rateUsYear, _rateUsMonth, _rateUsDay;
    int _faceBookYear, _faceBookMonth, _faceBookDay;
    int _isPlayBGM, _isPlaySFX, _isPush, _isAdsFree;
    int _language;
    int _isTermsOfUse_KR, _isTermsOfUse_EU, _isRateUs;
    int _isDailyRoulette, _isAdsRoulette, _isGpgsLogin;
    int batchDepth_ = 0;
    bool loaded_ = false;
};
