// A library loaded after the start, as a graphics driver is: the C library makes its thread-local storage for a
// thread with malloc, when that thread first uses it.
#pragma once

#include <cstddef>

namespace bw {

/// The storage is these slots alone, so that the block the C library makes for it is exactly their size: small
/// enough that the sanitizer's allocator puts its header right before the block, and any block may begin 16 bytes
/// into a page.
constexpr std::size_t kThreadLocalSlots = 4;

/// The calling thread's slots: `threadLocalSlots` in the library.
using ThreadLocalSlots = void** (*)();

} // namespace bw
