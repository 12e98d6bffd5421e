// A line of TrueType text, anchored at its centre.
#pragma once

#include "engine/sprite.h"

namespace bw {

class Label : public Sprite {
public:
    Label(std::string text, std::string_view fontFile, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    std::string_view kind() const override { return "label"; }

private:
    void typeset();

    std::string text_;
    AssetFile font_;
    TextStyle style_;
};

} // namespace bw
