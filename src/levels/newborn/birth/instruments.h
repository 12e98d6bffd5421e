// The instruments with moving parts that only the operation has. They wait at ParkPos.
#pragma once

#include "levels/newborn/birth/sub_scene.h"
#include "levels/newborn/common/clinic_props.h"

namespace bw::birth {

/// A blood-pressure cuff, which gives its reading at the second pump.
class Cuff {
public:
    struct Model {
        std::string_view restImage;
        std::string_view squeezedImage;
        Vec2 grip{};
        Vec2 hub{};   ///< On the cuff.
        Vec2 glass{}; ///< On the cuff.
        Vec2 reading{};
    };

    Cuff(Level& level, const Model& model);

    /// The first pump arms the stage again. After the second, `done` follows the reading.
    void pump(Callback done);

    Sprite* sprite;

private:
    Level& level_;
    Model model_;
    PressureGauge gauge_;
    int pumps_ = 0;
};

class JuiceBottle {
public:
    explicit JuiceBottle(Node* layer);

    void drain(Seconds length) { juice_->run(fillTo(length, 0)); }

    Sprite* sprite;

private:
    ProgressBar* juice_ = nullptr;
};

} // namespace bw::birth
