// A visit in which the child uses three tools in turn, taking each from its thumbnail.
#pragma once

#include "levels/nails_party/common/button_row.h"
#include "levels/nails_party/makeover/salon.h"

namespace bw::party {

class ToolVisit : public Visit {
public:
    void begin(Seconds delay) final;
    void touchBegan(Vec2 point) final;

protected:
    struct Tool {
        Sprite* sprite = nullptr;
        Vec2 home{};
        Vec2 grip{0, 0}; ///< From the finger to the sprite,
        Vec2 tip{0, 0};  ///< and to the probe.
        bool clicks = true;
        std::string_view hum; ///< Loops while it is held.
        bool fillsBar = false;
        Callback onTaken;
        Callback onMove;
        Callback onPutDown; ///< Whether finished or let go; may be empty.
    };

    /// Work on a slot's alpha, a little at each move.
    struct Rub {
        std::string_view slot;
        bool adds = false;
        RubSound sound;
    };

    ToolVisit(Salon& salon, Dog who, const std::array<std::string_view, 3>& thumbImages);

    /// Tool 1, 2 or 3.
    virtual Tool tool(int number) = 0;

    /// A tool's sprite, hidden at its home.
    Sprite* addTool(std::string_view image, Vec2 home, int z = 0);
    /// What a tool gives off, without end.
    static Particles* addSpray(Node* parent, std::string_view file, Vec2 position, int z = 0);
    /// The last tool of two visits: wipes a slot off the face, and ends the visit.
    Tool towel(const Sprite* face, std::string_view slot, Callback onTaken);

    /// One move of rubbing. Answers whether there was nothing left to do.
    bool rub(const Rub& work);
    /// The tool has done its work and leaves the finger.
    void putDown();
    /// The flight home of the tool last taken.
    Action flyHome() const;
    /// A rubbing tool is finished: it goes home amid praise, and the next is offered.
    void finishRubbing(Vec2 sparkleAt);
    /// From now on the next thumbnail is the one that can be tapped.
    void nextTool() { ++ready_; }
    void dimThumb(int number) const { thumbs_.button(number)->setOpacity(200); }
    /// Points at the thumbnail that can be tapped.
    void ArrowHand() const;
    /// After the delay the thumbnails go, and then the dog.
    void end(Seconds delay);

private:
    void take();
    void letGo();

    ButtonRow thumbs_;
    int ready_ = 1;
    Tool held_;
};

/// Where a finished face sparkles.
inline constexpr Vec2 kMuzzle{395, 632};

} // namespace bw::party
