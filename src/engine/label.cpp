/*
 * Makes a sprite's image out of text, at construction and again when the text changes.
 */
#include "engine/label.h"

#include "engine/engine.h"

namespace bw {

Label::Label(std::string text, std::string_view fontFile, const TextStyle& style)
    : text_(std::move(text)), font_(engine().assets.file(fontFile)), style_(style)
{
    typeset();
}

void Label::setText(std::string text)
{
    // Setting the same text again costs only a comparison.
    if (text == text_)
        return;
    text_ = std::move(text);
    typeset();
}

void Label::typeset()
{
    // Without font data the image stays as it is.
    if (font_.bytes)
        setImage(engine().renderer.makeText(font_, text_, style_));
}

} // namespace bw
