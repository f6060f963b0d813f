#pragma once

#include "engine/core/Container.h"

namespace engine {

// Lines its children up in a row or a column, each at its minimum length along the line and
// stretched across it, with a gap between neighbours.
class BoxContainer : public Container {
public:
    float GetSeparation() const { return separation_; }
    void SetSeparation(float separation);

protected:
    BoxContainer(std::string name, bool vertical);
    void SortChildren() override;
    Vector2 ComputeContentMinimumSize() const override;

private:
    float separation_ = 4.0f;
    bool vertical_;
};

}  // namespace engine
