// Other programs of the build, started by the bench to be measured.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bw {

/// A program in the same folder as the running one.
inline std::filesystem::path besideMe(const std::string& program)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

/// Starts the command, its program first by its path, and gives its process. The caller flushes its own output first,
/// which the new process would print again.
inline pid_t startProgram(const std::vector<std::string>& command)
{
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        std::_Exit(EXIT_FAILURE);
    }
    return child;
}

} // namespace bw
