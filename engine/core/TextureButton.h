#pragma once

#include <memory>

#include "engine/core/BaseButton.h"
#include "engine/core/Texture.h"

namespace engine {

// A button drawn with a picture per state, stretched over its rectangle; it is at least as
// large as its normal texture. A state without its own picture falls back to the normal one
// (pressed falls back to hover first). Without any picture it draws nothing, which makes an
// invisible hit area.
class TextureButton : public BaseButton {
public:
    using BaseButton::BaseButton;

    const std::shared_ptr<const Texture>& GetTextureNormal() const { return normal_; }
    void SetTextureNormal(std::shared_ptr<const Texture> texture);
    const std::shared_ptr<const Texture>& GetTexturePressed() const { return pressed_; }
    void SetTexturePressed(std::shared_ptr<const Texture> texture) {
        pressed_ = std::move(texture);
    }
    const std::shared_ptr<const Texture>& GetTextureHover() const { return hover_; }
    void SetTextureHover(std::shared_ptr<const Texture> texture) { hover_ = std::move(texture); }
    const std::shared_ptr<const Texture>& GetTextureDisabled() const { return disabled_; }
    void SetTextureDisabled(std::shared_ptr<const Texture> texture) {
        disabled_ = std::move(texture);
    }
    // The picture for the current state, after fallbacks; null when there is none.
    const Texture* GetCurrentTexture() const;

protected:
    Vector2 GetContentMinimumSize() const override;
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    std::shared_ptr<const Texture> normal_;
    std::shared_ptr<const Texture> pressed_;
    std::shared_ptr<const Texture> hover_;
    std::shared_ptr<const Texture> disabled_;
};

}  // namespace engine
