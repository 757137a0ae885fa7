// The player's saved state on the key-value store: keys, stored forms, the new-player set-up, the
// level-up run by the experience setter, and the reading and repair of the two saved lists.
#include "game/core/user_data.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <vector>

#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/wall_clock.h"
#include "engine/storage/prefs.h"
#include "game/core/cfg.h"
#include "game/core/config_table_helper.h"
#include "game/data/config_table.h"

namespace {
// The out-of-table values last told in the log, so that each is told once and not at every read.
std::optional<int> g_toldStage, g_toldFreeGunId;
// The keys whose saved value could not be read as it is, told and kept aside once per run.
std::set<std::string, std::less<>> g_keptAside;

// A reset of the engine starts a new run: nothing read is held or told, and nobody listens for
// levels.
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] {
        UserData::Reset();
        UserData::OnLevelUp = nullptr;
        g_toldStage.reset();
        g_toldFreeGunId.reset();
        g_keptAside.clear();
    });
    return true;
}();
}  // namespace

namespace {

// The merge grid has twelve cells; the saved slot list always has one entry per cell.
constexpr int kSlotCount = 12;

// Whole text as a decimal int (an optional leading minus, digits, nothing else).
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::vector<std::string_view> SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t stop = text.find(separator, start);
        if (stop == std::string_view::npos) stop = text.size();
        if (stop > start) pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return pieces;
}

// Saved texts are quoted in the log up to this many bytes: a damaged one may be of any length.
constexpr std::size_t kShownBytes = 80;

std::string Shortened(std::string_view text) { return engine::Debug::Excerpt(text, kShownBytes); }

bool IsGunOrEmpty(int id) { return id == 0 || ConfigTable::枪械合成().ContainsKey(id); }

// A saved value that this game cannot take as it is (of a type that does not hold its kind of
// value, or damaged) is told once per run, and copied to a key of its own beside it before
// anything is written over it: "<key>.unreadable", or "<key>.unreadable-2" and on when those
// hold other values already. A copy that is there already is not made again.
void KeepAside(std::string_view key, const std::string& problem, std::string_view readAs) {
    if (!g_keptAside.insert(std::string(key)).second) return;
    const std::string base = std::string(key) + ".unreadable";
    std::string kept;
    for (int n = 1; n <= 9 && kept.empty(); ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        if (engine::Prefs::SameValue(key, name)) {
            kept = name;
        } else if (!engine::Prefs::HasKey(name) && engine::Prefs::CopyKey(key, name)) {
            kept = name;
        }
    }
    engine::Debug::LogError(std::string(key) + ": " + problem + "; it is read as " +
                            std::string(readAs) +
                            (kept.empty() ? std::string(", and no free key was left to keep it")
                                          : ", and the saved value is kept under " + kept));
}

// A saved text, or `fallback` when the key is missing. A value that is no text nor a number is
// kept aside and read as `fallback` too.
std::string ReadSavedText(std::string_view key, std::string_view fallback) {
    if (std::optional<std::string> text = engine::Prefs::ReadText(key)) return *text;
    if (engine::Prefs::HasKey(key))
        KeepAside(key, "the saved value is neither text nor a number", "its default");
    return std::string(fallback);
}

// A saved whole number (0 when the key is missing), within the range of an int. A value that is
// not a whole number is kept aside and read as 0.
int ReadSavedInt(std::string_view key) {
    if (std::optional<std::int64_t> value = engine::Prefs::ReadWholeNumber(key)) {
        return static_cast<int>(std::clamp<std::int64_t>(*value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    if (engine::Prefs::HasKey(key)) KeepAside(key, "the saved value is not a whole number", "0");
    return 0;
}

// Amounts stop at the largest the display units show: play cannot reach it, and an amount past
// it would make every sum and text of it as long. Adding to the cap leaves the cap, so a capped
// save reads the same at every start.
BigNumber Saturated(BigNumber value) {
    if (value.IsDisplayable()) return value;
    return value.IsNegative() ? BigNumber::LargestDisplayable().Invert()
                              : BigNumber::LargestDisplayable();
}

}  // namespace

void UserData::Init() {
    if (engine::Prefs::HasKey("user_Version")) {
        IsNewUser = false;
        return;
    }
    if constexpr (Cfg::IsDebug) {
        Guide(5);
        CurrentGunID(1);
        Diamond(BigNumber(100000));
        Gold(BigNumber("1000000000000000"));
        Exp(BigNumber(0));
        IsShock(true);
        Level(10);
    } else {
        Guide(1);
        CurrentGunID(1);
        Diamond(BigNumber(10));
        Gold(BigNumber(1000));
        Exp(BigNumber(0));
        IsShock(true);
        Level(1);
    }
    Stage(1);
    FreeGunID(1);
    MaxMergeGunId(1);
    FreeChallengeCount(Cfg::FreeChallengeCount);
    OfflineTime(std::to_string(engine::WallClock::NowTicks()));

    SaveableList<int>& slots = Slots();
    slots[0] = 1;
    slots.Save();
    GunBuyCount().Save();

    // Written last: a run that stops before this line sets the player up again next time.
    engine::Prefs::SetString("user_Version", Version);
}

void UserData::Reset() {
    IsNewUser = true;
    g_keptAside.clear();
    _gold.reset();
    _allGold.reset();
    _diamond.reset();
    _exp.reset();
    _guide = _level = _stage = _freeGunId = _currentGunId = 1;
    _autoMergeTime = _profitQuickenTime = _doubleProfitTime = _gunStoreAdTime = 0;
    _isShock = _gunSupplyBoxNum = 0;
    _freeChallengeCount = 3;
    _maxMergeGunId = 1;
    _offlineTime.clear();
    _slots.reset();
    _gunBuyCount.reset();
}

// --- Store routines ---

int UserData::Load(int num, std::string_view key) { return IsNewUser ? num : ReadSavedInt(key); }

std::string UserData::Load(const std::string& str, std::string_view key) {
    return IsNewUser ? str : ReadSavedText(key, "");
}

std::string UserData::Save(std::string_view key, std::string_view value) {
    engine::Prefs::SetString(key, value);
    return std::string(value);
}

int UserData::Save(std::string_view key, int value, bool isUint) {
    if (isUint && value < 0) value = 0;
    engine::Prefs::SetInt(key, value);
    return value;
}

int UserData::ReadInt(int& field, std::string_view key) {
    field = Load(field, key);
    return field;
}

void UserData::WriteInt(int& field, std::string_view key, int value) {
    field = Save(key, value, true);
}

const BigNumber& UserData::ReadBig(std::optional<BigNumber>& field, std::string_view key) {
    if (field) return *field;
    // An amount saved as a number (by a save editor or another tool) reads as its digits. What
    // cannot be read as it is, is kept aside before the first write replaces it. Held values are
    // read once per run, so each problem is told once.
    const std::string text = ReadSavedText(key, "0");
    if (!BigNumber::IsNumberText(text)) {
        KeepAside(key, "the saved amount \"" + Shortened(text) + "\" is not a number", "0");
        field = BigNumber(0);
    } else {
        field = BigNumber(text);
        // Play never makes an amount below 0; one there is damage.
        if (field->IsNegative()) {
            KeepAside(key, "the saved amount is negative", "0");
            field = BigNumber(0);
        } else if (!field->IsDisplayable()) {
            // One too long to show reads as the cap, the most that is sane.
            KeepAside(key,
                      "the saved amount has more than " +
                          std::to_string(BigNumber::MaxDisplayDigits) + " integral digits",
                      "the largest shown amount");
            field = Saturated(std::move(*field));
        }
    }
    return *field;
}

void UserData::WriteBig(std::optional<BigNumber>& field, std::string_view key, BigNumber value) {
    field = Saturated(std::move(value));
    engine::Prefs::SetString(key, field->WholeNumberString());
}

// --- Plain int properties ---

int UserData::Guide() { return ReadInt(_guide, "user_Guide"); }
void UserData::Guide(int value) { WriteInt(_guide, "user_Guide", value); }
namespace {

// A saved value that a level lookup cannot find (a save that is not ours, or one from another
// table) is read as the nearest value that has a row, so the battle still plays. It is told once
// per value, not at each of its many reads; `told` remembers the value last told.
int ClampedToTable(int value, std::pair<int, int> range, std::string_view key,
                   std::optional<int>& told) {
    const int clamped = std::clamp(value, range.first, range.second);
    if (clamped == value) {
        told.reset();
    } else if (told != value) {
        told = value;
        engine::Debug::LogWarning("saved " + std::string(key) + " " + std::to_string(value) +
                                  " is outside the level table; read as " +
                                  std::to_string(clamped));
    }
    return clamped;
}

}  // namespace

int UserData::Stage() {
    return ClampedToTable(ReadInt(_stage, "user_Stage"), ConfigTableHelper::GetStageRange(),
                          "user_Stage", g_toldStage);
}
void UserData::Stage(int value) { WriteInt(_stage, "user_Stage", value); }
int UserData::CurrentGunID() { return ReadInt(_currentGunId, "user_CurrentGunID"); }
void UserData::CurrentGunID(int value) { WriteInt(_currentGunId, "user_CurrentGunID", value); }
int UserData::FreeGunID() {
    return ClampedToTable(ReadInt(_freeGunId, "user_FreeGunID"),
                          ConfigTableHelper::GetChallengeGunRange(), "user_FreeGunID",
                          g_toldFreeGunId);
}
void UserData::FreeGunID(int value) { WriteInt(_freeGunId, "user_FreeGunID", value); }
int UserData::AutoMergeTime() { return ReadInt(_autoMergeTime, "user_AutoMergeTime"); }
void UserData::AutoMergeTime(int value) { WriteInt(_autoMergeTime, "user_AutoMergeTime", value); }
int UserData::ProfitQuickenTime() { return ReadInt(_profitQuickenTime, "user_ProfitQuickenTime"); }
void UserData::ProfitQuickenTime(int value) {
    WriteInt(_profitQuickenTime, "user_ProfitQuickenTime", value);
}
int UserData::DoubleProfitTime() { return ReadInt(_doubleProfitTime, "user_DoubleProfitTime"); }
void UserData::DoubleProfitTime(int value) {
    WriteInt(_doubleProfitTime, "user_DoubleProfitTime", value);
}
int UserData::GunStoreAdTime() { return ReadInt(_gunStoreAdTime, "user_GunStoreAdTime"); }
void UserData::GunStoreAdTime(int value) {
    WriteInt(_gunStoreAdTime, "user_GunStoreAdTime", value);
}
int UserData::GunSupplyBoxNum() { return ReadInt(_gunSupplyBoxNum, "user_GunSupplyBoxNum"); }
void UserData::GunSupplyBoxNum(int value) {
    WriteInt(_gunSupplyBoxNum, "user_GunSupplyBoxNum", value);
}
int UserData::FreeChallengeCount() {
    return ReadInt(_freeChallengeCount, "user_FreeChallengeCount");
}
void UserData::FreeChallengeCount(int value) {
    WriteInt(_freeChallengeCount, "user_FreeChallengeCount", value);
}
int UserData::MaxMergeGunId() { return ReadInt(_maxMergeGunId, "user_MaxMergeGunId"); }
void UserData::MaxMergeGunId(int value) { WriteInt(_maxMergeGunId, "user_MaxMergeGunId", value); }

bool UserData::IsShock() { return ReadInt(_isShock, "user_IsShock") == 1; }
void UserData::IsShock(bool value) { WriteInt(_isShock, "user_IsShock", value ? 1 : 0); }

const std::string& UserData::OfflineTime() {
    _offlineTime = Load(_offlineTime, "user_OfflineTime");
    return _offlineTime;
}
void UserData::OfflineTime(std::string_view value) {
    _offlineTime = Save("user_OfflineTime", value);
}

// --- Level and experience ---

int UserData::Level() {
    const int level = ReadInt(_level, "user_Level");
    // A save that is not ours may hold a level outside the table; every reader looks up the
    // player row of the level, so it answers the nearest level that has a row.
    const int top = ConfigTable::玩家().Count();
    return top > 0 ? std::clamp(level, 1, top) : level;
}

void UserData::Level(int value) {
    const int top = ConfigTable::玩家().Count();
    if (value > top) value = top;
    WriteInt(_level, "user_Level", value);
}

const BigNumber& UserData::Exp() { return ReadBig(_exp, "user_Exp"); }

void UserData::Exp(BigNumber value) {
    _exp = std::move(value);
    const auto& players = ConfigTable::玩家();
    const int top = players.Count();
    if (top > 0) {
        BigNumber cap(players.Get(Level()).经验上限);
        BigNumber gold;
        int diamonds = 0;
        bool gained = false;
        // Each pass leaves one level and pays that level's reward. The top level cannot be left,
        // so the climb stops there and its reward is never paid again.
        while (Level() < top && cap <= *_exp) {
            const 玩家Data row = players.Get(Level());
            gold = gold + BigNumber(row.金币);
            diamonds += row.钻石;
            Level(Level() + 1);
            _exp = *_exp - cap;
            cap = BigNumber(players.Get(Level()).经验上限);
            gained = true;
        }
        // At the top level experience stops at the cap, without reward.
        if (Level() >= top && *_exp > cap) _exp = cap;
        if (gained && OnLevelUp) OnLevelUp(gold, diamonds);
    }
    engine::Prefs::SetString("user_Exp", _exp->WholeNumberString());
}

// --- Big numbers ---

const BigNumber& UserData::Gold() { return ReadBig(_gold, "user_Gold"); }

void UserData::Gold(BigNumber value) {
    value = Saturated(std::move(value));
    // Nothing held yet (no read or write of gold in this run) compares false: no lifetime gold.
    if (_gold && value > *_gold) AllGold(AllGold() + (value - *_gold));
    WriteBig(_gold, "user_Gold", std::move(value));
}

const BigNumber& UserData::AllGold() { return ReadBig(_allGold, "user_AllGold"); }
void UserData::AllGold(BigNumber value) { WriteBig(_allGold, "user_AllGold", std::move(value)); }
const BigNumber& UserData::Diamond() { return ReadBig(_diamond, "user_Diamond"); }
void UserData::Diamond(BigNumber value) { WriteBig(_diamond, "user_Diamond", std::move(value)); }

// --- The saved lists ---

SaveableList<int>& UserData::Slots() {
    if (_slots) return *_slots;
    _slots.emplace([](const SaveableList<int>& list) {
        std::string text;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text += ',';
            text += std::to_string(list[i]);
        }
        engine::Prefs::SetString("user_Slots", text);
    });
    const std::string text = ReadSavedText("user_Slots", "0,0,0,0,0,0,0,0,0,0,0,0");
    // Only this store writes the key, but a save from elsewhere may hold anything: a piece that
    // is not a known gun becomes an empty cell and the list is made twelve cells long, so every
    // reader of a cell finds a row of the merge table.
    bool repaired = false;
    for (std::string_view piece : SplitNonEmpty(text, ',')) {
        std::optional<int> id = ParseInt(piece);
        if (!id || !IsGunOrEmpty(*id)) {
            id = 0;
            repaired = true;
        }
        _slots->push_back(*id);
    }
    if (_slots->size() != kSlotCount) {
        _slots->resize(kSlotCount, 0);
        repaired = true;
    }
    if (repaired) {
        engine::Debug::LogWarning("user_Slots: saved text \"" + Shortened(text) +
                                  "\" is not twelve known guns; unknown pieces are read as empty "
                                  "cells and the list as twelve cells");
    }
    return *_slots;
}

SaveableDict<int, int>& UserData::GunBuyCount() {
    if (_gunBuyCount) return *_gunBuyCount;
    _gunBuyCount.emplace([](const SaveableDict<int, int>& dict) {
        std::string text;
        for (const auto& [id, count] : dict) {
            if (!text.empty()) text += ',';
            text += std::to_string(id) + '#' + std::to_string(count);
        }
        engine::Prefs::SetString("user_GunBuyCount", text);
    });
    const std::string text = ReadSavedText("user_GunBuyCount", "");
    std::string skipped;
    for (std::string_view piece : SplitNonEmpty(text, ',')) {
        const std::size_t hash = piece.find('#');
        std::optional<int> id, count;
        if (hash != std::string_view::npos) {
            id = ParseInt(piece.substr(0, hash));
            count = ParseInt(piece.substr(hash + 1));
        }
        // A piece must be a known gun, a count of at least 0, and a gun not listed before.
        if (id && count && *count >= 0 && *id != 0 && IsGunOrEmpty(*id) &&
            _gunBuyCount->Add(*id, *count))
            continue;
        if (skipped.size() > kShownBytes) continue;
        if (!skipped.empty()) skipped += ", ";
        skipped += '"' + Shortened(piece) + '"';
    }
    if (!skipped.empty())
        engine::Debug::LogWarning("user_GunBuyCount: skipped saved pieces " + skipped);
    return *_gunBuyCount;
}
