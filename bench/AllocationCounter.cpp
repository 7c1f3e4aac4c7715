// The global allocator of the benchmark binary, counting every block it hands out.
#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Initialised at compile time, so allocations made by static constructors before main are counted
// too.
std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size, std::size_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // Every successful new must give a distinct non-null pointer, but malloc(0) may return null,
    // which would look like a failure here.
    if (size == 0) size = 1;
    // aligned_alloc wants a multiple of the alignment: 40 bytes at alignment 32 become 64. The
    // plain forms pass 0 and so take the malloc branch.
    void* p = align > alignof(std::max_align_t) ? std::aligned_alloc(align, (size + align - 1) / align * align)
                                                : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

// Nothing lowers the total, so the cost of a piece of code is the difference between two readings.
uint64_t bench::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, std::size_t(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, std::size_t(a)); }
// This form reports failure as null, so the exception from Allocate must stop here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
// One free serves all the delete forms, since both malloc and aligned_alloc blocks may be given to
// it, and null is ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
