// The front paw, close up: it is washed, gets cream rubbed in, and is bandaged.
#pragma once

#include "levels/chapter2/vet/kit.h"
#include "levels/chapter2/vet/room.h"

namespace bw::vet {

class Paw {
public:
    /// `onDone` runs once the popup has closed.
    Paw(Level& level, const Room& room, Kit& kit, Callback onDone);

    Sprite* cream() const { return pawDrop2_; }

    void open();
    void pourLotion();
    void swab();
    void drip();
    void rubCream();
    void bringRoll();
    void wrap();

private:
    void spreadCream();
    void close();

    Level& level_;
    const Room& room_;
    Kit& kit_;
    Callback onDone_;
    Sprite* pawInjury2_ = nullptr;
    Sprite* pawDrop1_ = nullptr;
    Sprite* pawDrop2_ = nullptr;
    std::vector<Sprite*> pawPatches_;
    std::size_t turnsMade_ = 0;
};

} // namespace bw::vet
