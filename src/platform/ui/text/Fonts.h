#pragma once

#include "platform/ui/text/Font.h"

namespace platform {

enum class Typeface {
    Display,  ///< Round and chunky: titles, buttons, numbers.
    Body,     ///< Narrow and plain: sentences and small print.
};

/// The game's two typefaces.
class Fonts {
public:
    Fonts();

    const Font& Get(Typeface typeface) const { return typeface == Typeface::Display ? _display : _body; }
    /// The body face stands in for a letter that the wanted one lacks.
    const Font& For(Typeface typeface, char32_t letter) const {
        return Get(typeface).Has(letter) ? Get(typeface) : _body;
    }

private:
    Font _display;
    Font _body;
};

}
