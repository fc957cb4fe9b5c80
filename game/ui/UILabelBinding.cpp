/*
 * Writes an observable integer into a label through a subscription whose lifetime the caller's bag
 * decides.
 */
#include "game/ui/UILabelBinding.h"

#include <string>

#include "engine/core/Format.h"

namespace Quillmoor::UI {

void UILabelBinding::Follow(const Engine::ReadOnlyObservableValue<int32_t>& value, Engine::Ref<Engine::Label> label,
                            const char* pattern, int32_t offset, Engine::DisposableBag& bag) {
    // The pattern is copied, so the caller's pointer need not outlive this call. With "LEVEL {0}"
    // and offset 1, a value of 4 reads "LEVEL 5".
    value
        .Subscribe([label, pattern = std::string(pattern), offset](int32_t current) {
            if (Engine::Label* text = label.Get()) {
                text->SetText(Engine::Format(pattern, current + offset));
            }
        })
        .AddTo(bag);
}

} // namespace Quillmoor::UI
