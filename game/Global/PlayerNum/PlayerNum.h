#pragma once

// The number of players on the lawn, always 1 .. 3. Reads as an int; a value out of range
// written to it is clamped, with a message, so the cursors never index past the third player.
class PlayerNum {
public:
    static constexpr int kMin = 1;
    static constexpr int kMax = 3;

    PlayerNum& operator=(int value);
    operator int() const { return value_; }

private:
    int value_ = kMin;
};
