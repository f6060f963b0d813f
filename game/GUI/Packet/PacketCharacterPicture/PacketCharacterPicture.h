#pragma once

#include <string>

#include "engine/core/TextureRect.h"

// The plant's picture on a seed packet. A kind that has no picture yet is drawn as a disc in
// a colour of its own with the first letters of its name, so every packet stays telling.
class PacketCharacterPicture : public engine::TextureRect {
public:
    explicit PacketCharacterPicture(std::string name = "CharacterTexture");

    // The kind's name, taken from the last part of its scene path.
    void SetPlaceholderName(const std::string& characterScene);
    const std::string& GetPlaceholderName() const { return placeholderName_; }

protected:
    void DrawControl(engine::Canvas& canvas, const engine::Transform2D& toCanvas) override;

private:
    static constexpr int kFontSize = 14;

    engine::Color PlaceholderColor() const;

    std::string placeholderName_;
};
