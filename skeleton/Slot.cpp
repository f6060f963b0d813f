/*
 * Starts a slot in its setup colour; the slot data must outlive it.
 */
#include "skeleton/Slot.h"

namespace skeleton {

Slot::Slot(const SlotData& data) : color(data.color), data_(&data) {}

}  // namespace skeleton
