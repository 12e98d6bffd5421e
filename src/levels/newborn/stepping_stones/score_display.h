// The points and the count of bones, as shown over the river and again in each popup.
#pragma once

#include "engine/label.h"

namespace bw::stepping_stones {

class ScoreDisplay {
public:
    struct Counter {
        Vec2 box{};
        Vec2 label{};
        Vec2 caption{};
    };
    struct Layout {
        Counter score;
        Counter bones;
    };
    static constexpr Layout kOverRiver{{{286, 1014}, {279, 1020}, {113, 1020}},
                                       {{639, 1014}, {643, 1020}, {484, 1022}}};
    static constexpr Layout kInPopup{{{407, 477}, {402, 481}, {237, 483}}, {{407, 382}, {402, 387}, {231, 384}}};

    ScoreDisplay(Node* parent, const Layout& layout);

    void show(int boneCount);

private:
    static Label* addCounter(Node* parent, const Counter& places, std::string_view caption);

    Label* score_;
    Label* bones_;
};

} // namespace bw::stepping_stones
