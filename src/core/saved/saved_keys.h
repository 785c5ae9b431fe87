// Every key of the settings store, in one list. Code that reads or writes a key names it from here, the
// privacy page declares each entry in the words of its `Keeps`, and the soaks spoil every entry.
//
// A key built from a pattern is one entry: each "{}" is filled, in order, by `With`, with what `Part` says.
// The key texts are what players' saves already hold: never change one.
#pragma once

#include <array>
#include <string_view>

#include "core/namespaces.h"
#include "core/tools/key_pattern.h"

namespace Vaskel {

// What a key holds, as the settings store keeps it. A flag is 1 or 0, a time is Calendar::ToText.
enum class SavedType { Int, Flag, Float, Text, Time };

// What fills the "{}" of a pattern.
enum class SavedPart {
  // The key's text has no "{}" and is used as it stands, as "COINS" is. The other parts tell a
  // caller what to hand to With and how many values: Month, LeagueRecordAside and DevOption fill
  // two places, the rest one. A new part therefore needs patterns with a matching number of "{}".
  None,
  // A power-up's or a booster's id.
  Effect,
  // A power-up's id.
  PowerUp,
  // An obstacle's id.
  Obstacle,
  // A lesson's key: the whole key.
  Lesson,
  // A year and a month, 2027 and 3.
  Month,
  // The league record's name in the content: the whole key.
  LeagueRecord,
  // That name, and the number of the damaged copy set aside under it.
  LeagueRecordAside,
  // A developer option's field, and the console's version.
  DevOption,
};

// One entry of the list: the text or pattern from KeyPattern, with what must be known about it to
// handle the key without the code that uses it. It is an aggregate, so the braces that build it
// fill the base first and then the members in the order declared here. Moving a member means
// changing PLUCK_SAVED_KEY to match.
struct SavedKey : KeyPattern {
  // Must agree with the value class that callers open the key with. Coins is Int and is loaded as
  // a PlayerInt, while AppFirstDate is Text and is a PlayerString. Changing the type of a key in
  // use would also leave players' saves holding a value of the old kind under the same text.
  SavedType Type = SavedType::Int;
  // Tells entries apart where the pattern can't: LessonDone and LeagueRecord are both just "{}",
  // and only this says whether a lesson's key or a league record's name fills it. It also
  // separates ids of different reach, since GameEffectCount takes a booster's id as well as a
  // power-up's, but SeenPowerUp takes a power-up's alone.
  SavedPart Part = SavedPart::None;
  // What the privacy page says is kept, in its own words.
  std::string_view Keeps;
};

// X(Name, "KEY", Type, Part, "what the privacy page calls it")
#define PLUCK_SAVED_KEYS(X)                                                                                  \
  /* Progress */                                                                                             \
  X(LevelIndex, "LEVEL_INDEX", Int, None, "the level and its stage")                                         \
  X(LevelStageIndex, "LEVEL_STAGE_INDEX", Int, None, "the level and its stage")                              \
  X(RemainingTime, "REMAINING_TIME", Int, None, "the level and its stage")                                   \
  X(WonLevel, "WON_LEVEL", Int, None, "the level and its stage")                                             \
  X(FirstTimePlayed, "FistTimePlayed", Int, None, "the furthest level that you have started, won and lost")  \
  X(FirstTimeCompleted, "FistTimeCompleted", Int, None,                                                      \
    "the furthest level that you have started, won and lost")                                                \
  X(FirstTimeFailed, "FistTimeFailed", Int, None, "the furthest level that you have started, won and lost")  \
  X(Coins, "COINS", Int, None, "coins")                                                                      \
  X(Lives, "LIVES", Int, None, "lives")                                                                      \
  X(GainLifeStartAt, "GAIN_LIFE_START_AT", Time, None, "lives")                                              \
  X(InfiniteLifeStartAt, "INFINITE_LIFE_START_AT", Time, None, "lives")                                      \
  X(InfiniteLifeSecondsAtStart, "AMOUNT_START_INFINITE", Int, None, "lives")                                 \
  X(LivesClockBehind, "LIVES_CLOCK_BEHIND", Int, None, "lives")                                              \
  X(LivesClockSeen, "LIVES_CLOCK_SEEN", Time, None, "lives")                                                 \
  X(GameEffectCount, "GAME_EFFECT_{}", Int, Effect, "power-ups and boosters")                                \
  X(GameEffectClaimed, "EFFECT_CLAIMED_{}", Flag, Effect, "power-ups and boosters")                          \
  X(FreeContinues, "FREE_CONTINUE", Int, None, "the free continues")                                         \
  X(OwedRewards, "OWED_REWARDS", Text, None, "rewards that you have won and not yet received")               \
  X(GrantedTransactions, "GRANTED_TRANSACTIONS", Text, None, "purchases that have been granted")             \
  X(WinStreak, "WIN_STREAK", Int, None, "the win streak")                                                    \
  X(SeenWinStreak, "SEEN_WIN_STREAK", Int, None, "the win streak")                                           \
  /* The leagues */                                                                                          \
  X(LeagueRecord, "{}", Text, LeagueRecord, "the leagues with their simulated players")                      \
  X(LeagueRecordAside, "{}.damaged-{}", Text, LeagueRecordAside, "the leagues with their simulated players") \
  X(Stars, "STARS", Int, None, "the leagues")                                                                \
  X(LeaguesPlayed, "Leagues_Played", Int, None, "the leagues")                                               \
  X(LeaguesClaimedRankUpRewards, "Leagues_ClaimedRankUpRewards", Text, None, "the leagues")                  \
  X(LeaguesHighestRankReached, "Leagues_HighestRankReached", Int, None, "the leagues")                       \
  X(LeaguesStarsHandedIn, "Leagues_StarsHandedIn", Int, None, "the leagues")                                 \
  X(PlayerName, "VK_PLAYERIDENTITY", Text, None, "the leagues")                                              \
  X(PlayerCountry, "VK_COUNTRY", Text, None, "your country")                                                 \
  /* The daily features */                                                                                   \
  X(DailyUnderWay, "DAILY_UNDER_WAY", Flag, None, "the daily puzzles")                                       \
  X(WonDaily, "WON_DAILY", Time, None, "the daily puzzles")                                                  \
  X(DailyMonthWins, "DAILY_MONTH_{}_{}", Text, Month, "the daily puzzles")                                   \
  X(DailyMonthChests, "DAILY_MONTH_COLLECTED_LOG_{}_{}", Text, Month, "the daily puzzles")                   \
  X(DiceLastPool, "DICE_KEY_POOL", Int, None, "the lucky die")                                               \
  X(DiceGainStartAt, "DICE_START_GAIN_AT", Time, None, "the lucky die")                                      \
  X(DiceCollectedAd, "DICE_COLLECTED_AD", Int, None, "the lucky die")                                        \
  X(DiceAdThrowPaid, "DICE_AD_THROW_PAID", Int, None, "the lucky die")                                       \
  X(DiceFreeThrowGiven, "DICE_FREE_GIVEN", Int, None, "the lucky die")                                       \
  X(RoadRun, "ROAD_ID", Text, None, "the road event")                                                        \
  X(RoadTotal, "ROAD_AMOUNT", Int, None, "the road event")                                                   \
  X(ChapterLastLevelShown, "CH_Reward_LastLevelNumberDisplayed", Int, None, "the chapters")                  \
  X(DailyGiftDays, "DAILY_KEY", Text, None, "the daily gift")                                                \
  X(DailyGiftIntroduced, "DG_InitialPopup", Flag, None, "the daily gift")                                    \
  /* What the player has already been shown */                                                               \
  X(LessonDone, "{}", Int, Lesson, "the lessons")                                                            \
  X(SeenPowerUp, "SEEN_POWERUP_{}", Flag, PowerUp, "offers and introductions that you have already seen")    \
  X(PowerUpOffered, "OFFER_POWERUP_{}", Int, PowerUp, "offers and introductions that you have already seen") \
  X(SeenObstacle, "SEEN_OBSTACLE_{}", Int, Obstacle, "offers and introductions that you have already seen")  \
  X(FirstLevelWithIce, "firstLevelWithIce", Int, None,                                                       \
    "offers and introductions that you have already seen")                                                   \
  X(IceHelpShown, "tooltip_help_ice", Int, None, "offers and introductions that you have already seen")      \
  X(PowerUpOffersBought, "CO_power_up_has_resources", Text, None,                                            \
    "offers and introductions that you have already seen")                                                   \
  X(PowerUpOffersUnaffordable, "CO_power_up_no_resources", Text, None,                                       \
    "offers and introductions that you have already seen")                                                   \
  X(LoseOffersBought, "CO_lose_has_resources", Text, None,                                                   \
    "offers and introductions that you have already seen")                                                   \
  X(LoseOffersUnaffordable, "CO_lose_no_resources", Text, None,                                              \
    "offers and introductions that you have already seen")                                                   \
  X(ImpulseOfferCollected, "IMPCollected", Text, None,                                                       \
    "offers and introductions that you have already seen")                                                   \
  X(ImpulseOfferAsked, "IMPAsked", Text, None, "offers and introductions that you have already seen")        \
  X(AppFirstDay, "APP_FIST_DAY", Int, None, "the day of your first game")                                    \
  X(AppFirstDate, "APP_FIRST_DATE", Text, None, "the day of your first game")                                \
  X(RateLastDay, "RATE_LAST_DAY", Int, None, "when the game last asked you for a rating")                    \
  X(RateCountDisplays, "RATE_COUNT_DISPLAYS", Int, None, "when the game last asked you for a rating")        \
  X(Consent, "gdprconsent", Int, None, "that you have accepted the terms")                                   \
  /* Settings */                                                                                             \
  X(SoundOn, "FLAG_VOLUME", Flag, None, "sounds")                                                            \
  X(MusicOn, "MUSIC_VOLUME", Flag, None, "music")                                                            \
  X(HapticsOn, "HAPTICS_VOLUME", Flag, None, "vibration")                                                    \
  X(TiltOn, "GYRO_VOLUME", Flag, None, "tilt")                                                               \
  X(Language, "LANGUAGE", Text, None, "the language once you have chosen one")                               \
  X(DeveloperMode, "admin_dev", Int, None, "the developer mode")                                             \
  X(DevOption, "{}{}", Text, DevOption, "the developer mode with its options")                               \
  X(UnsentTestResults, "_vaskelremoteconfig", Text, None, "the results of levels under test")

namespace SavedKeys {
// Turns one row into one constant. The row for coins becomes SavedKey Coins{{"COINS"},
// SavedType::Int, SavedPart::None, "coins"}. The type and part columns hold bare enumerator names,
// which get their enum's name here, so a misspelt one doesn't compile and the part LeagueRecord
// doesn't clash with the key of that name. The inner braces fill the KeyPattern base. Being
// inline, each constant is one object however many sources include the header.
#define PLUCK_SAVED_KEY(name, key, type, part, keeps) \
  inline constexpr SavedKey name{{key}, SavedType::type, SavedPart::part, keeps};
PLUCK_SAVED_KEYS(PLUCK_SAVED_KEY)
#undef PLUCK_SAVED_KEY

#define PLUCK_SAVED_KEY(name, key, type, part, keeps) name,
inline constexpr std::array All{PLUCK_SAVED_KEYS(PLUCK_SAVED_KEY)};
#undef PLUCK_SAVED_KEY
}  // namespace SavedKeys

}  // namespace Vaskel
