#pragma once
// The advertising configuration: the app id and one unit id per placement. The simulated service accepts
// any ids; a phone build puts its own here.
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
