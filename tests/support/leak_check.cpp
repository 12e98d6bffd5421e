// A process that ends under the leak check with the thread-local block of a library that it loaded itself beginning
// 16 bytes into a page, where the check could take the allocator's header before the block for a record of where
// the block lies and how large it is. Told to, it loses some blocks first. Freed memory must be given out again at
// once (the sanitizer's quarantine off), for it to choose where the C library's block lands.
#include "support/thread_local_block.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

/// Each lost block passes through here, so that no register or stack slot keeps it.
void* volatile lost = nullptr;

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kMisread = 16;

} // namespace

int main(int argc, char** argv)
{
    const std::string_view what = argc == 3 ? argv[2] : "";
    if (what != "nothing" && what != "lose") {
        std::fputs("usage: brambleway-leak-check LIBRARY nothing|lose\n", stderr);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    const auto slotsOf = library ? reinterpret_cast<bw::ThreadLocalSlots>(dlsym(library, "threadLocalSlots")) : nullptr;
    if (!slotsOf) {
        std::fprintf(stderr, "cannot load the library: %s\n", dlerror());
        return 2;
    }

    // Blocks of the size that the C library will ask for, until one begins where it should: that one, freed last,
    // is the next of its size that malloc gives.
    constexpr std::size_t kBlock = bw::kThreadLocalSlots * sizeof(void*);
    std::vector<void*> taken;
    void* chosen = nullptr;
    while (!chosen && taken.size() < 100000) {
        void* block = std::malloc(kBlock);
        if (reinterpret_cast<std::uintptr_t>(block) % kPage == kMisread)
            chosen = block;
        else
            taken.push_back(block);
    }
    std::free(chosen);
    void** slots = slotsOf();
    for (void* block : taken)
        std::free(block);
    if (!chosen || reinterpret_cast<std::uintptr_t>(slots) % kPage != kMisread) {
        std::fprintf(stderr, "the thread-local block lies at %p, not %zu bytes into a page\n",
                     static_cast<void*>(slots), static_cast<std::size_t>(kMisread));
        return 3;
    }

    if (what == "lose") {
        for (int block = 0; block < 4; ++block) {
            lost = std::malloc(77);
            lost = nullptr;
        }
    }
    std::fputs("done\n", stderr);
    return 0;
}
