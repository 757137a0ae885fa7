// The bookkeeping that an item of a Pool carries itself: its index in the pool and the link of the
// pool's free list, so taking and returning an item needs no search and no allocation.
#pragma once

class IPoolObj {
  public:
    virtual ~IPoolObj() = default;

    // Tells the item which pool owns it. The pool passes itself as an opaque handle; an item that
    // needs its pool back casts it to the Pool type it was added to.
    virtual void SetPool(void* pool) = 0;

    // Index of the next free item, or -1 at the end of the free list.
    virtual int NextInPool() const = 0;
    virtual void NextInPool(int next) = 0;

    // The item's own index in the pool.
    virtual int IndexInPool() const = 0;
    virtual void IndexInPool(int index) = 0;
};
