// A flat shape built up from rectangles and discs: the usual stencil of a Clip.
#pragma once

#include "engine/node.h"

#include <map>

namespace bw {

/// Only the union is kept, as runs along rows one unit high. So a child can paint thousands of dots over
/// each other, and no pixel is ever filled twice.
class Drawing : public Node {
public:
    void addRect(const Rect& rect);
    void addDisc(Vec2 centre, float radius);
    void clear() { rows_.clear(); }
    bool empty() const { return rows_.empty(); }

    std::string_view kind() const override { return "drawing"; }

protected:
    void paint(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Run {
        float left = 0;
        float right = 0;
    };

    void cover(int row, Run run);

    std::map<int, std::vector<Run>> rows_;
};

} // namespace bw
