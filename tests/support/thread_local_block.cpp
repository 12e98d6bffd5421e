/*
 * Hands each calling thread its own zeroed slots, made on first use.
 */
#include "support/thread_local_block.h"

#include <array>

extern "C" __attribute__((visibility("default"))) void** threadLocalSlots()
{
    static thread_local std::array<void*, bw::kThreadLocalSlots> slots{};
    return slots.data();
}
