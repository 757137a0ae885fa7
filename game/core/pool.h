// A pool of reusable items that keep their own pool bookkeeping (IPoolObj). The pool holds every
// item it was given, by index in the order of adding; the free ones form a stack linked through
// the items, so Alloc and Free cost no search and no allocation.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/log/debug.h"
#include "game/core/i_pool_obj.h"

// Items are not owned: whoever adds an item keeps it alive until Clear hands it back.
template <typename T>
class Pool {
    static_assert(std::is_base_of_v<IPoolObj, T>, "pool items implement IPoolObj");

  public:
    Pool() { Init(8); }
    // A capacity below 1 is taken as 1, so the pool can always grow by doubling.
    explicit Pool(int capacity) { Init(capacity); }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Index of the first free item, -1 when none is free.
    int FreeList() const { return freeList; }
    int FreeCount() const { return freeCount; }
    // Number of items added, free or in use.
    int Count() const { return count; }
    // Current length of the item array.
    int Capacity() const { return static_cast<int>(items.size()); }

    // The item at index, or null outside 0 .. Count() - 1.
    T* operator[](int index) const {
        if (index < 0 || index >= count) return nullptr;
        return items[static_cast<std::size_t>(index)];
    }

    // Takes an item into the pool as in use.
    void Add(T* item) {
        if (item == nullptr) {
            engine::Debug::LogError("Pool.Add: null item");
            return;
        }
        if (count == Capacity()) Reserve(0);
        items[static_cast<std::size_t>(count)] = item;
        item->SetPool(this);
        item->IndexInPool(count);
        ++count;
    }

    // Takes an item into the pool as free, ready for Alloc.
    void AddFree(T* item) {
        if (item == nullptr) {
            engine::Debug::LogError("Pool.AddFree: null item");
            return;
        }
        Add(item);
        Push(item);
    }

    // Hands out the most recently freed item; false with a null item when none is free.
    bool Alloc(T*& item) {
        if (freeList == -1) {
            item = nullptr;
            return false;
        }
        item = items[static_cast<std::size_t>(freeList)];
        freeList = item->NextInPool();
        --freeCount;
        return true;
    }

    // Returns an item for reuse. Each item is freed once per Alloc: a second Free of a free item
    // is not detected and would hand the item out twice. An item that is not this pool's is
    // refused, since linking it in would make a later Alloc read outside the array.
    void Free(T* item) {
        if (item == nullptr || (*this)[item->IndexInPool()] != item) {
            engine::Debug::LogError("Pool.Free: the item is not in this pool");
            return;
        }
        Push(item);
    }

    // Hands every item to action, from the last index down to 0, then empties the pool with a
    // fresh array of the capacity it was built with. An empty pool is left untouched.
    void Clear(const std::function<void(T*)>& action) {
        if (count == 0) return;
        for (int i = count - 1; i >= 0; --i) {
            if (action) action(items[static_cast<std::size_t>(i)]);
        }
        Init(initCapacity);
    }

  private:
    void Init(int capacity) {
        initCapacity = std::max(capacity, 1);
        freeList = -1;
        freeCount = 0;
        count = 0;
        items.assign(static_cast<std::size_t>(initCapacity), nullptr);
    }

    // Capacity 0 doubles the item count; a positive capacity only ever grows the array.
    void Reserve(int capacity) {
        if (capacity == 0) {
            items.resize(static_cast<std::size_t>(std::max(count * 2, 1)), nullptr);
        } else if (capacity > Capacity()) {
            items.resize(static_cast<std::size_t>(capacity), nullptr);
        }
    }

    void Push(T* item) {
        item->NextInPool(freeList);
        freeList = item->IndexInPool();
        ++freeCount;
    }

    int freeList = -1;
    int freeCount = 0;
    int count = 0;
    std::vector<T*> items;
    int initCapacity = 8;
};
