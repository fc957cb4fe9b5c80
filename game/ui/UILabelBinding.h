// Keeps a label's text on an integer value of the player's data: the value (plus an offset)
// written into a "{0}" pattern at once and after every change, for as long as the bag holds it.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ReadOnlyObservableValue.h"
#include "engine/ui/Label.h"

namespace Quillmoor::UI {

class UILabelBinding {
public:
    static void Follow(const Engine::ReadOnlyObservableValue<int32_t>& value, Engine::Ref<Engine::Label> label,
                       const char* pattern, int32_t offset, Engine::DisposableBag& bag);
};

} // namespace Quillmoor::UI
