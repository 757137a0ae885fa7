// Pool: growth keeps items at their indices, the free list hands out the last freed item first,
// Clear returns every item, and items that are not the pool's are refused.
#include "game/core/pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/log/debug.h"

namespace {

// Drives Pool with bare items whose public fields record what the pool tells them, so a test can
// read the pool pointer, free link and index directly. MakeItems owns the items and the pools get
// raw pointers, which makes the vector the only owner in each test. The fixture turns the log echo
// off for every test, since the refusal test provokes errors on purpose.
class Item : public IPoolObj {
  public:
    explicit Item(int id_) : id(id_) {}
    void SetPool(void* pool_) override { pool = pool_; }
    int NextInPool() const override { return next; }
    void NextInPool(int next_) override { next = next_; }
    int IndexInPool() const override { return index; }
    void IndexInPool(int index_) override { index = index_; }

    int id;
    void* pool = nullptr;
    // -7 is neither an index nor the -1 that FreeList() answers for an empty list, so a field the
    // pool never wrote stands out.
    int next = -7;
    int index = -7;
};

// Each id equals the item's position in the vector, which lets the Clear test read the order of
// return from ids alone.
std::vector<std::unique_ptr<Item>> MakeItems(int n) {
    std::vector<std::unique_ptr<Item>> items;
    for (int i = 0; i < n; ++i) items.push_back(std::make_unique<Item>(i));
    return items;
}

class PoolTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Debug::SetEchoToStderr(false); }
    // The echo switch is static and would otherwise stay off for tests that run later in the same
    // process.
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }
};

}  // namespace

TEST_F(PoolTest, GrowsByDoublingAndKeepsIndices) {
    Pool<Item> pool;
    EXPECT_EQ(pool.Capacity(), 8);
    // Seventeen items cross two limits: the 9th takes the capacity from 8 to 16, the 17th from 16
    // to 32.
    auto items = MakeItems(17);
    for (int i = 0; i < 8; ++i) pool.Add(items[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(pool.Capacity(), 8);
    pool.Add(items[8].get());
    EXPECT_EQ(pool.Capacity(), 16);
    for (int i = 9; i < 17; ++i) pool.Add(items[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(pool.Capacity(), 32);
    EXPECT_EQ(pool.Count(), 17);
    for (int i = 0; i < 17; ++i) {
        const Item* item = items[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(pool[i], item);
        EXPECT_EQ(item->index, i);
        EXPECT_EQ(item->pool, &pool);
    }
    // Added items are in use: nothing is free.
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_EQ(pool.FreeList(), -1);
    // The bound is the item count, not the capacity: index 17 answers null although the pool has
    // room for 32.
    EXPECT_EQ(pool[17], nullptr);
    EXPECT_EQ(pool[-1], nullptr);
}

TEST_F(PoolTest, AllocHandsOutTheLastFreedItemFirst) {
    Pool<Item> pool(2);
    auto items = MakeItems(3);
    Item* a = items[0].get();
    Item* b = items[1].get();
    Item* c = items[2].get();
    pool.AddFree(a);
    pool.AddFree(b);
    EXPECT_EQ(pool.FreeCount(), 2);
    // FreeList() is the index of the next item to hand out, here b at 1 because it was freed last.
    EXPECT_EQ(pool.FreeList(), 1);

    Item* got = nullptr;
    ASSERT_TRUE(pool.Alloc(got));
    EXPECT_EQ(got, b);
    ASSERT_TRUE(pool.Alloc(got));
    EXPECT_EQ(got, a);
    EXPECT_FALSE(pool.Alloc(got));
    // got still held a before this call, so a failed Alloc must overwrite its argument with null.
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(pool.FreeCount(), 0);

    // Freed items come back in reverse order of freeing, among items added in use.
    pool.Add(c);
    EXPECT_EQ(pool.Capacity(), 4);
    pool.Free(a);
    pool.Free(c);
    EXPECT_EQ(pool.FreeCount(), 2);
    ASSERT_TRUE(pool.Alloc(got));
    EXPECT_EQ(got, c);
    ASSERT_TRUE(pool.Alloc(got));
    EXPECT_EQ(got, a);
    EXPECT_FALSE(pool.Alloc(got));
    EXPECT_EQ(pool.Count(), 3);
}

TEST_F(PoolTest, ClearHandsEveryItemBackFromTheLast) {
    Pool<Item> pool;
    auto items = MakeItems(10);
    for (auto& item : items) pool.AddFree(item.get());
    Item* got = nullptr;
    // Taking one item out leaves nine free and one in use; Clear must hand back both kinds.
    pool.Alloc(got);
    ASSERT_EQ(pool.Capacity(), 16);

    std::vector<int> seen;
    pool.Clear([&](Item* item) { seen.push_back(item->id); });
    EXPECT_EQ(seen, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_EQ(pool.FreeList(), -1);
    EXPECT_EQ(pool.Capacity(), 8);
    EXPECT_FALSE(pool.Alloc(got));
    EXPECT_EQ(pool[0], nullptr);

    // An empty pool calls nothing; the pool is usable again.
    pool.Clear([&](Item*) { seen.push_back(-1); });
    EXPECT_EQ(seen.size(), 10u);
    pool.AddFree(items[3].get());
    ASSERT_TRUE(pool.Alloc(got));
    EXPECT_EQ(got, items[3].get());
    // This item sat at index 3 before Clear; a cleared pool numbers from 0 again.
    EXPECT_EQ(got->index, 0);
}

TEST_F(PoolTest, ZeroCapacityStillGrows) {
    // Doubling 0 gives 0 and doubling -5 goes further down, so growth needs a positive floor to
    // take three items.
    for (int capacity : {0, -5}) {
        Pool<Item> pool(capacity);
        auto items = MakeItems(3);
        for (auto& item : items) pool.Add(item.get());
        EXPECT_EQ(pool.Count(), 3) << capacity;
        EXPECT_EQ(pool[2], items[2].get()) << capacity;
        pool.Clear(nullptr);
        EXPECT_EQ(pool.Count(), 0) << capacity;
    }
}

TEST_F(PoolTest, RefusesItemsThatAreNotInThePool) {
    Pool<Item> pool;
    Pool<Item> other;
    auto items = MakeItems(3);
    pool.Add(items[0].get());
    other.Add(items[1].get());
    other.Add(items[2].get());

    // Capturing starts after the valid adds, so the five errors counted below belong to the five
    // refused calls.
    engine::LogCapture capture;
    pool.Free(items[2].get());  // index 1 of the other pool: out of this pool's range
    // A range check alone would accept index 0 and free items[0], which is still in use; the pool
    // has to compare the stored item as well.
    pool.Free(items[1].get());  // index 0 of the other pool: taken here by another item
    pool.Free(nullptr);
    pool.Add(nullptr);
    pool.AddFree(nullptr);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 5u);
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_EQ(pool.FreeList(), -1);
    EXPECT_EQ(pool.Count(), 1);
    Item* got = nullptr;
    EXPECT_FALSE(pool.Alloc(got));
}
