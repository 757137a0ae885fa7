// The player's saved state. Every property lives on its own key of the engine's key-value store
// ("user_" + the property name) and every setter writes its key at once; the slot list and the
// purchase counts write themselves when their owner calls Save().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/big_number.h"
#include "game/core/saveable_dict.h"
#include "game/core/saveable_list.h"

// Properties are pairs of static functions: Gold() reads, Gold(value) writes.
//
// Int properties (and OfflineTime, IsShock) of a player set up in this run answer from memory;
// for a returning player every read goes to the store. Big numbers and the two collections are
// read from the store once per run and then held; the big-number getters hand out the held value,
// and a setter replaces it.
class UserData {
  public:
    // Written to "user_Version" as the last step of setting up a new player.
    static inline const std::string Version = "202004011123";
    // True until Init finds a set-up save; stays true for the whole run that set the player up.
    static inline bool IsNewUser = true;

    // Called by the experience setter, at most once per write, when levels were gained: the gold
    // and diamonds that the levels left in that write pay. The main screen controller assigns it
    // at start-up (its OnLevelUp opens the level-up panel, which credits the rewards); while it is
    // empty a level-up still happens, only nobody is told.
    static inline std::function<void(const BigNumber& _gold, int _diamond)> OnLevelUp;

    // Sets up a new player when the store has no "user_Version"; a returning player's save is
    // left as it is. Called once, first thing at start-up.
    static void Init();

    // Forgets everything held in memory, as at the start of a run (the store is not touched).
    // Needed whenever the store is swapped underneath, as the tests do.
    static void Reset();

    // Tutorial step; 5 means the tutorial is done.
    static int Guide();
    static void Guide(int value);
    // Player level, the key of a row of the player table. A saved level outside the table reads as
    // the nearest level in it. The setter clamps above the top level and writes 0 for values of
    // 0 or below.
    static int Level();
    static void Level(int value);
    // Experience toward the next level. Writing it runs the level-up.
    static const BigNumber& Exp();
    static void Exp(BigNumber value);
    // The ordinary stage to be played next.
    static int Stage();
    static void Stage(int value);
    // The gun carried into battle.
    static int CurrentGunID();
    static void CurrentGunID(int value);
    // The free gun; the challenge level is 1000 plus it.
    static int FreeGunID();
    static void FreeGunID(int value);
    // Gold. A rise also adds the gain to AllGold.
    static const BigNumber& Gold();
    static void Gold(BigNumber value);
    // Lifetime gold gained.
    static const BigNumber& AllGold();
    static void AllGold(BigNumber value);
    static const BigNumber& Diamond();
    static void Diamond(BigNumber value);
    // Gun id per grid cell, 0 for an empty cell; always twelve cells when read.
    static SaveableList<int>& Slots();
    // Number of gold purchases per gun id.
    static SaveableDict<int, int>& GunBuyCount();
    // Boost times and the store cool-down left, in milliseconds.
    static int AutoMergeTime();
    static void AutoMergeTime(int value);
    static int ProfitQuickenTime();
    static void ProfitQuickenTime(int value);
    static int DoubleProfitTime();
    static void DoubleProfitTime(int value);
    static int GunStoreAdTime();
    static void GunStoreAdTime(int value);
    // Vibration switched on; saved as 1 or 0.
    static bool IsShock();
    static void IsShock(bool value);
    // Guns still to drop from bought gun supply boxes.
    static int GunSupplyBoxNum();
    static void GunSupplyBoxNum(int value);
    // Free challenge tries left today.
    static int FreeChallengeCount();
    static void FreeChallengeCount(int value);
    // Highest gun id ever reached by merging.
    static int MaxMergeGunId();
    static void MaxMergeGunId(int value);
    // When the game was last left: local time as decimal ticks of 100 ns since 0001-01-01.
    static const std::string& OfflineTime();
    static void OfflineTime(std::string_view value);

  private:
    // The store's integer under key for a returning player, num for a new one.
    static int Load(int num, std::string_view key);
    // Likewise for text; a missing key reads as the empty text.
    static std::string Load(const std::string& str, std::string_view key);
    // Writes value to key and answers what was written.
    static std::string Save(std::string_view key, std::string_view value);
    // Writes value to key (a negative value as 0 when isUint) and answers what was written.
    static int Save(std::string_view key, int value, bool isUint);

    static int ReadInt(int& field, std::string_view key);
    static void WriteInt(int& field, std::string_view key, int value);
    static const BigNumber& ReadBig(std::optional<BigNumber>& field, std::string_view key);
    static void WriteBig(std::optional<BigNumber>& field, std::string_view key, BigNumber value);

    // The held values; initial values are those of a run that has read nothing yet.
    static inline std::optional<BigNumber> _gold, _allGold, _diamond, _exp;
    static inline int _guide = 1, _level = 1, _stage = 1, _freeGunId = 1, _currentGunId = 1;
    static inline int _autoMergeTime = 0, _profitQuickenTime = 0, _doubleProfitTime = 0,
                      _gunStoreAdTime = 0, _isShock = 0, _gunSupplyBoxNum = 0;
    static inline int _freeChallengeCount = 3;
    static inline int _maxMergeGunId = 1;
    static inline std::string _offlineTime;
    static inline std::optional<SaveableList<int>> _slots;
    static inline std::optional<SaveableDict<int, int>> _gunBuyCount;
};
