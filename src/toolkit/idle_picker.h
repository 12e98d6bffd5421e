// Keeps a character lively while it waits for the child.
#pragma once

#include "engine/skeleton.h"

namespace bw {

/// Every so often, queues one of the animations at random behind the one that plays.
class IdlePicker {
public:
    /// `beforeEach`, if given, runs before each pick: for a bark.
    IdlePicker(Skeleton* character, std::vector<std::string_view> animations, Callback beforeEach = {});

    /// The first pick comes after one interval. Starting twice does not double it.
    void start(Seconds interval = 3.0);
    void stop();

private:
    void randAnim();

    Skeleton* character_;
    std::vector<std::string_view> idleAnimations_;
    Callback beforeEach_;
};

} // namespace bw
