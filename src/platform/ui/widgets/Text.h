#pragma once

#include <optional>
#include <string>

#include "platform/ui/layout/UiRect.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/widgets/Graphic.h"

namespace platform {

inline EnumNames NamesOf(Typeface) { return {"Display", "Body"}; }

/// Words in a rectangle, wrapped and shrunk to fit it.
class Text final : public Graphic, public SizedContent {
public:
    static void Describe(Schema<Text>& schema);

    const std::string& GetText() const { return text; }
    /// UTF-8.
    void SetText(std::string newText);

    /// Whether, shrunk as far as it may, it stays inside a rectangle of this size.
    bool FitsIn(Vec2 box) const { return LayOut(box).fits; }

    Vec2 WantedSize(Vec2 room) const override;
    void Paint(const Painter& painter) const override;

private:
    /// A layout, kept for as long as the text and the box stay the same.
    struct Remembered {
        Vec2 box{0};
        std::optional<TextLayout> layout;
    };

    const TextLayout& LayOut(Vec2 box) const { return LayOut(box, _shown); }
    const TextLayout& LayOut(Vec2 box, Remembered& remembered) const;

    std::string text;
    Typeface font = Typeface::Display;
    float size = 28;
    std::optional<float> minSize;
    bool wrap = true;
    Anchors align;
    float outline = 0;  // ems
    float shadow = 0;   // ems downward, in the outline's colour
    Color outlineColor{0, 0, 0, 1};

    mutable Remembered _shown;
    mutable Remembered _measured;
};

}
