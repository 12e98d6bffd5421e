// The popup that offers a rewarded video for the locked garments, and takes a yes or a no.
#pragma once

#include "toolkit/level_frame.h"

#include <optional>

namespace bw::wardrobe {

class VideoPopup {
public:
    enum class Answer { Yes, No };

    explicit VideoPopup(LevelFrame& level);

    /// False from the moment it is opened until it has shrunk away.
    bool isClosed() const;
    void open();
    /// Presses the button under the point, if the popup still waits for its answer, and closes.
    std::optional<Answer> answerAt(Vec2 point);

private:
    void closeWith(Sprite* button);
    void stopMoving();

    LevelFrame& level_;
    Sprite* popupShade_;
    Sprite* videoPopup_;
    Sprite* popupYes_;
    Sprite* popupNo_;
};

} // namespace bw::wardrobe
