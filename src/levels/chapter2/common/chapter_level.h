// The frame of the second chapter. It stands outside the level order: each level has its own way on.
#pragma once

#include "toolkit/level_frame.h"

namespace bw {

class ChapterLevel : public LevelFrame {
public:
    /// The level's place in the chapter, 1 to 7.
    using Setup = int;

protected:
    explicit ChapterLevel(int number);

    void onNext() override { ChapterNext(); }

private:
    void ChapterNext();

    int number_;
};

/// Records the first finish of one of the levels 2 to 6.
void MarkChapterProgress(int number);

/// One of the puppy's three barks, at random.
void PlayChapterBark();

/// A popup, waiting at scale 0, opens and closes with its sound: 0.5 s each.
Action PopupZoomIn();
Action PopupZoomOut();

} // namespace bw
