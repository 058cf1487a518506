#pragma once

#include "engine/world/Node.h"

namespace lk {

/// The flash and the sparks of a cleared row, about the row's middle; a quarter turn suits a column.
/// It removes itself.
class BSLineEffect : public Node {
public:
    BSLineEffect();

private:
    void addSpark(float x);
};

} // namespace lk
