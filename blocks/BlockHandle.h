#pragma once
// A handle to a block that dies when the block goes back to the pool, although the pooled object lives on
// to be reused as another block: what a colour bomb's bolts hold their targets by.
#include <cstdint>

#include "blocks/GameBlock.h"

class BlockHandle {
public:
    BlockHandle() = default;
    explicit BlockHandle(GameBlock* block) : ref(block), clears(block ? block->ClearCount() : 0) {}

    GameBlock* get() const {
        GameBlock* b = ref.get();
        return b && b->ClearCount() == clears ? b : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::Ptr<GameBlock> ref;
    uint32_t clears = 0;
};
