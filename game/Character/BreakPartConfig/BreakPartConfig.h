#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resource.h"

// The picture of a body part a zombie throws off (an arm, a head).
class BreakPartConfig : public engine::Resource {
public:
    static constexpr std::string_view kTypeName = "BreakPartConfig";

    // Texture path of the part.
    std::string texture;

    std::string_view TypeName() const override { return kTypeName; }
    void Fields(engine::FieldVisitor& visit) override;

protected:
    std::shared_ptr<engine::Resource> Clone() const override;
};
