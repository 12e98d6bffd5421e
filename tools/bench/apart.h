// Each measurement runs in a process of its own, so that what one scene holds or spends is not counted in the next.
#pragma once

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace bw {

/// Runs the work in a child process, and answers whether it ended well.
template <class Work>
bool runApart(Work work)
{
    std::fflush(stdout);
    if (fork() == 0) {
        try {
            work();
            std::exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            std::exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    ::wait(&status);
    return status == 0;
}

} // namespace bw
