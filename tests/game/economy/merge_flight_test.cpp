// The merge flight against everything else that touches the grid, in the game scene as shipped:
// while a merged gun flies to its target the automatic merge runs on and the player keeps
// dragging. After every frame each cell must show the gun saved for it (the target of a flight
// shows the lower gun only for the flight's 0.1 s), no gun may vanish or appear from nowhere, and
// every merge must pay its experience once.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "game/core/big_number.h"
#include "game/data/config_table.h"
#include "game/main_screen/main_page.h"
#include "game/ui/ui_utils.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

constexpr int kCells = 12;
// The flight lasts 0.1 s: six frames, and the frame in which it lands.
constexpr int kFlightFrames = 7;

class MergeFlightTest : public GameSceneTest {
  protected:
    // A player past the tutorial at level 20 (all 12 cells; nothing merged here earns a level),
    // who has reached every gun (no new-gun panel interrupts) and bought hours of automatic merge.
    void Start() {
        UserData::Init();
        UserData::Guide(5);
        UserData::Level(20);
        UserData::MaxMergeGunId(25);
        UserData::AutoMergeTime(10 * 3600 * 1000);
        UserData::Reset();
        Load();
        grid = main->m_SlotController;
    }

    // Puts these guns into the grid as a fresh start: saved, shown, and every timer of the grid
    // at the beginning of its cycle.
    void SetGrid(std::vector<int> guns) {
        guns.resize(kCells, 0);
        for (int i = 0; i < kCells; ++i) {
            UserData::Slots()[static_cast<std::size_t>(i)] = guns[static_cast<std::size_t>(i)];
            grid->ItemSetGun(guns[static_cast<std::size_t>(i)], i, SlotType::None);
        }
        UserData::Slots().Save();
        UserData::Exp(BigNumber(0));
        grid->mAutoMergeTime = 0.0f;
        grid->mFreeTime = 0.0f;
        grid->mMergeTipTime = 0.0f;
        fault.clear();
        frame = 0;
        flying.assign(kCells, 0);
        last = Saved();
        expectedValue = Value(last);
        potentialAtStart = Potential(last);
        droppedPotential = BigNumber(0);
    }

    std::vector<int> Saved() const {
        return std::vector<int>(UserData::Slots().begin(), UserData::Slots().end());
    }

    // Each gun counted as the number of first guns merged into it: merges and swaps keep the sum.
    static std::int64_t Value(const std::vector<int>& guns) {
        std::int64_t sum = 0;
        for (int id : guns)
            if (id > 0) sum += std::int64_t{1} << (id - 1);
        return sum;
    }
    // The experience that merging first guns up to this gun pays on the way: a merge of two guns
    // a into a + 1 raises the sum by exactly the 合成经验 of a.
    static BigNumber GunPotential(int id) {
        BigNumber e(0);
        for (int a = 1; a < id; ++a) e = e + e + BigNumber(ConfigTable::枪械合成().Get(a).合成经验);
        return e;
    }
    static BigNumber Potential(const std::vector<int>& guns) {
        BigNumber sum(0);
        for (int id : guns)
            if (id > 0) sum = sum + GunPotential(id);
        return sum;
    }
    // Experience earned since the level of the start: what is held plus the levels it paid for.
    static BigNumber EarnedExp() {
        BigNumber sum = UserData::Exp();
        for (int level = 20; level < UserData::Level(); ++level)
            sum = sum + BigNumber(ConfigTable::玩家().Get(level).经验上限);
        return sum;
    }

    // The checks of one frame; the first fault is kept, with its frame.
    void Watch() {
        const std::vector<int> saved = Saved();
        std::ostringstream out;
        for (int i = 0; i < kCells; ++i) {
            const int shown = Cell(i)->CfgId;
            const int want = saved[static_cast<std::size_t>(i)];
            int& run = flying[static_cast<std::size_t>(i)];
            if (shown == want) {
                run = 0;
                continue;
            }
            ++run;
            if (shown + 1 != want || run > kFlightFrames)
                out << "cell " << i << " shows " << shown << ", saved " << want << "; ";
        }
        // New guns come only in boxes dropped into empty cells.
        for (int i = 0; i < kCells; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (last[k] == 0 && saved[k] != 0 && Cell(i)->isBox) {
                expectedValue += std::int64_t{1} << (saved[k] - 1);
                droppedPotential = droppedPotential + GunPotential(saved[k]);
            }
        }
        if (Value(saved) != expectedValue)
            out << "guns worth " << Value(saved) << " first guns, expected " << expectedValue;
        if (fault.empty() && !out.str().empty())
            fault = "frame " + std::to_string(frame) + ": " + out.str();
        last = saved;
        ++frame;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            harness.Step();
            Watch();
        }
    }
    // A quick drag through the event system, checked frame by frame: press, a first move just
    // past the drag threshold (the drag begins while the finger is still on the gun), a move to
    // the target, release.
    void Drag(Vector2 from, Vector2 to) {
        harness.QueueInput([from] { engine::Input::InjectPress(from); });
        Frames(1);
        const Vector2 lift = from + (to - from).normalized() * 15.0f;
        for (Vector2 at : {lift, to}) {
            harness.QueueInput([at] { engine::Input::InjectMove(at); });
            Frames(1);
        }
        harness.QueueInput([to] { engine::Input::InjectRelease(to); });
        Frames(1);
    }

    bool SavedPairLeft() const {
        const std::vector<int> saved = Saved();
        const int lastRow = ConfigTable::枪械合成().Last().first;
        for (int i = 0; i < kCells; ++i)
            for (int j = i + 1; j < kCells; ++j) {
                const int id = saved[static_cast<std::size_t>(i)];
                if (id > 0 && id != lastRow && id == saved[static_cast<std::size_t>(j)] &&
                    !Cell(i)->isBox && !Cell(j)->isBox)
                    return true;
            }
        return false;
    }
    // Runs until the automatic merge has nothing left and every flight, experience included, has
    // landed.
    void Settle() {
        int quiet = 0;
        for (int i = 0; i < 900 && (quiet < 40 || SavedPairLeft()); ++i) {
            const std::vector<int> before = Saved();
            Frames(1);
            quiet = Saved() == before ? quiet + 1 : 0;
        }
    }
    // Every merge since the start paid its experience once.
    void ExpectExperiencePaidOnce() {
        EXPECT_EQ((EarnedExp() + potentialAtStart + droppedPotential).ToString(),
                  Potential(Saved()).ToString());
    }

    Ref<SlotController> grid;
    std::string fault;
    int frame = 0;
    std::vector<int> flying;
    std::vector<int> last;
    std::int64_t expectedValue = 0;
    BigNumber potentialAtStart;
    BigNumber droppedPotential;
};

// The automatic merge puts the first pair together a little after each second; a hand drag whose
// release falls on every frame of a 5 s cycle meets it before, during and after its flight.
TEST_F(MergeFlightTest, AHandDragAtAnyFrameOfTheAutomaticMergeKeepsEveryGun) {
    struct Case {
        const char* what;
        std::vector<int> guns;
        int from;
        int to;
    };
    const Case cases[] = {
        {"a third gun 3 merged onto the automatic merge's target", {3, 3, 3}, 2, 1},
        {"gun 5 dropped on the automatic merge's target", {3, 3, 5}, 2, 1},
        {"the automatic merge's target dragged onto another gun 3", {3, 3, 3}, 1, 2},
    };
    Start();
    for (const Case& c : cases) {
        for (int phase = 0; phase < 300; ++phase) {
            SCOPED_TRACE(std::string(c.what) + ", drag starting at frame " + std::to_string(phase));
            SetGrid(c.guns);
            Frames(phase);
            Drag(CellCentre(c.from), CellCentre(c.to));
            Settle();
            ASSERT_EQ(fault, "");
            ExpectExperiencePaidOnce();
            ASSERT_FALSE(UIMain::IsShowPanel);
        }
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.entries().front().message;
}

// An hour of automatic merge with free guns dropping in, and the player dragging guns about all
// the while at random moments.
TEST_F(MergeFlightTest, AnHourOfAutomaticAndHandMergesShowsTheSavedGridEveryFrame) {
    Start();
    SetGrid({1, 1, 2, 2, 3, 3, 1, 4});
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> cell(0, kCells - 1);
    std::uniform_int_distribution<int> pause(5, 90);
    const int hour = 60 * 60 * 60;
    while (frame < hour && fault.empty()) {
        Frames(pause(random));
        const int from = cell(random);
        int to = cell(random);
        if (to == from) to = (to + 1) % kCells;
        Drag(CellCentre(from), CellCentre(to));
    }
    Settle();
    EXPECT_EQ(fault, "");
    ExpectExperiencePaidOnce();
    EXPECT_FALSE(UIMain::IsShowPanel);
    // The hour did its work: over a hundred free guns came in, and merges made room for them.
    EXPECT_GT(Value(Saved()), 100);
}

// A drag that begins while a merged gun is flying: the drag image stays under the finger all the
// way, and the gun lands where the finger lets go, whenever during the flight the drag began.
TEST_F(MergeFlightTest, ADragDuringAFlightFollowsTheFingerAndDropsUnderIt) {
    Start();
    for (int delay = 0; delay < kFlightFrames; ++delay) {
        SCOPED_TRACE("press " + std::to_string(delay) + " frames into the flight");
        SetGrid({3, 3, 1});
        // The automatic merge of cells 0 and 1 starts in the next frame.
        grid->mAutoMergeTime = 0.999f;
        Frames(1);
        ASSERT_TRUE(Shown(grid->m_MergeFlyImg)) << "the flight has its own image";
        EXPECT_FALSE(Shown(grid->m_CursorImg));
        Frames(delay);
        const Vector2 from = CellCentre(2);
        const Vector2 to = CellCentre(5);
        harness.QueueInput([from] { engine::Input::InjectPress(from); });
        Frames(1);
        for (int step = 1; step <= 8; ++step) {
            const Vector2 at = Vector2::LerpUnclamped(from, to, static_cast<float>(step) / 8.0f);
            harness.QueueInput([at] { engine::Input::InjectMove(at); });
            Frames(1);
            ASSERT_TRUE(Shown(grid->m_CursorImg)) << "move " << step;
            const Vector3 image = grid->m_CursorImg->transform()->position();
            EXPECT_NEAR(image.x, at.x, 0.5f) << "move " << step;
            EXPECT_NEAR(image.y, at.y, 0.5f) << "move " << step;
        }
        harness.QueueInput([to] { engine::Input::InjectRelease(to); });
        Frames(1);
        Settle();
        EXPECT_EQ(fault, "");
        EXPECT_EQ(Saved(), std::vector<int>({0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    }
}

// Flights that overlap each carry their own gun to their own target.
TEST_F(MergeFlightTest, OverlappingFlightsEachCarryTheirOwnGun) {
    Start();
    SetGrid({1, 1, 2, 2});
    grid->Merge(Cell(0), Cell(1));
    Frames(2);
    grid->Merge(Cell(2), Cell(3));
    Frames(1);
    std::vector<engine::Image*> airborne;
    engine::Transform* layer = grid->m_MergeFlyImg->transform()->parent();
    for (int i = 0; i < layer->childCount(); ++i) {
        engine::Transform* t = layer->GetChild(i);
        if (auto image = t->GetComponent<engine::Image>();
            image && Shown(image) && t->gameObject()->name() == "MergeFlyImg")
            airborne.push_back(image);
    }
    ASSERT_EQ(airborne.size(), 2u);
    EXPECT_EQ(airborne[0]->sprite(), UIUtils::GetGunSprite(1));
    EXPECT_EQ(airborne[1]->sprite(), UIUtils::GetGunSprite(2));
    Settle();
    EXPECT_EQ(fault, "");
    EXPECT_EQ(Cell(1)->CfgId, 2);
    EXPECT_EQ(Cell(3)->CfgId, 3);
    for (engine::Image* image : airborne) EXPECT_FALSE(Shown(image));
}

// The cell a merged gun takes off from is saved empty at once, but it is not free until the gun
// has landed: every road that fills the first free cell passes it by.
TEST_F(MergeFlightTest, EveryGunThatArrivesDuringAFlightPassesItsCellsBy) {
    struct Case {
        const char* road;
        std::function<void()> arrive;
    };
    const Case cases[] = {
        {"quick buy", [this] { Tap(main->m_MainPage->m_QuickBuyBtn); }},
        {"supply drop",
         [this] {
             UserData::GunSupplyBoxNum(1);
             harness.Step();
         }},
        {"free gun",
         [this] {
             grid->mFreeTime = 29.999f;
             harness.Step();
         }},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        SetGrid({3, 3});
        grid->Merge(Cell(0), Cell(1));
        ASSERT_TRUE(grid->IsLocked(0));
        ASSERT_TRUE(grid->IsLocked(1));
        c.arrive();
        ASSERT_TRUE(grid->IsLocked(0)) << "the flight is still on its way";
        EXPECT_EQ(UserData::Slots()[0], 0);
        EXPECT_NE(UserData::Slots()[2], 0) << "the gun went into the next free cell";
        EXPECT_EQ(Cell(2)->CfgId, UserData::Slots()[2]);
        harness.StepSeconds(0.2);
        EXPECT_FALSE(grid->IsLocked(0));
        EXPECT_FALSE(grid->IsLocked(1));
        EXPECT_EQ(Cell(1)->CfgId, 4);
    }
}

// A drop on a cell of a merge in flight does nothing, also near its edge, where the widened
// rectangle of the next cell reaches over it.
TEST_F(MergeFlightTest, ADropOnACellOfAFlightLeavesEveryGunInPlace) {
    Start();
    const float halfWidth = engine::RectTransform::From(Cell(1)->transform())->rect().width / 2;
    for (const float inside : {halfWidth, 10.0f}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(inside)) + " inside the right edge");
        SetGrid({3, 3, 0, 1});
        grid->Merge(Cell(0), Cell(1));
        Drag(CellCentre(3), CellCentre(1) + Vector2(halfWidth - inside, 0));
        Settle();
        EXPECT_EQ(fault, "");
        EXPECT_EQ(Saved(), std::vector<int>({0, 4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

}  // namespace
}  // namespace gamescene_test
