#pragma once
// The game's configuration: the advertising app id and one unit id per placement (the simulated service
// accepts any ids; a phone build puts its own here), and the pages and address the menus link to.
#include <string>

struct Config {
    static inline const std::string Admob_ID = "pipsquall-app";
    static inline const std::string Admob_Reward_Daily = "pipsquall/reward/daily";
    static inline const std::string Admob_Reward_Result = "pipsquall/reward/result";
    static inline const std::string Admob_Reward_Main = "pipsquall/reward/main";
    static inline const std::string Admob_Reward_Roulette = "pipsquall/reward/roulette";
    static inline const std::string Admob_Reward_InGamePlay = "pipsquall/reward/ingame";
    static inline const std::string Admob_FrontBanner_Play = "pipsquall/interstitial/play";
    static inline const std::string Admob_FrontBanner_Stage = "pipsquall/interstitial/stage";
    static inline const std::string Admob_FrontBanner_PlayToStage = "pipsquall/interstitial/stage-to-map";
    static inline const std::string Admob_FrontBanner_ContinueStage = "pipsquall/interstitial/continue";
    static inline const std::string Admob_Banner_Play = "pipsquall/banner/top";
    static inline const std::string Admob_Banner_End = "pipsquall/banner/exit";
};

// Opened through the engine's link opener, which takes only an address with a scheme.
struct LinkConfig {
    static inline const std::string StoreReview = "https://pipsquall.example/review";
    static inline const std::string MakerStore = "https://pipsquall.example/games";
    static inline const std::string PrivacyPolicy = "https://pipsquall.example/privacy";
    static inline const std::string SocialPage = "https://pipsquall.example/community";
    static inline const std::string SupportAddress = "support@pipsquall.example";
};
