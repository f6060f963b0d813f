#pragma once

#include "engine/core/Color.h"

namespace engine {

// The controls' placeholder look: flat colours and thin borders, readable without any art.
struct Theme {
    static constexpr int kFontSize = 16;
    static constexpr float kBorderWidth = 1.0f;

    static constexpr Color kText{0.95f, 0.95f, 0.95f};
    static constexpr Color kTextDisabled{0.55f, 0.55f, 0.55f};
    static constexpr Color kBorder{0.85f, 0.85f, 0.85f};

    static constexpr Color kButtonNormal{0.25f, 0.28f, 0.33f};
    static constexpr Color kButtonHover{0.33f, 0.37f, 0.44f};
    static constexpr Color kButtonPressed{0.16f, 0.18f, 0.22f};
    static constexpr Color kButtonDisabled{0.2f, 0.2f, 0.2f};

    static constexpr Color kPanel{0.12f, 0.13f, 0.16f, 0.9f};
    static constexpr Color kTrack{0.1f, 0.1f, 0.12f};
    static constexpr Color kFill{0.3f, 0.7f, 0.35f};
    static constexpr Color kGrabber{0.9f, 0.9f, 0.9f};
    static constexpr Color kScrollBar{0.7f, 0.7f, 0.7f, 0.6f};

    // Check box square, slider grabber width, spin box arrow column, scroll bar thickness.
    static constexpr float kCheckSize = 16.0f;
    static constexpr float kGrabberWidth = 8.0f;
    static constexpr float kArrowWidth = 16.0f;
    static constexpr float kScrollBarWidth = 4.0f;
    static constexpr float kTextGap = 6.0f;
    static constexpr float kTrackHeight = 4.0f;
};

}  // namespace engine
