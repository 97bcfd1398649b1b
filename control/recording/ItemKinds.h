#pragma once

#include <cstdint>

namespace Pavo::Internal {

// Command kinds of an item, as the Kind field of its record holds them.
enum class Kind : int16_t {
    NewLine = 0,
    TextStay = 1,
    TextEndLine = 2,
    BoxedTextStay = 3,
    BoxedTextEndLine = 4,
    Picture = 11,
    CharRowStay = 13,
    CharRowEndLine = 14,
    Box = 15,
    Line = 16,
    Circle = 17,
};

// Alignment modes of an item, as the AlignH field of its record holds them.
enum class AlignMode : int16_t {
    None = 0,
    Right = 1,
    Centre = 2,
    Left = 3,
    PictureCenter = 4,
    NoMovement = 5,
    MixedLanguageCenter = 6,
};

} // namespace Pavo::Internal
