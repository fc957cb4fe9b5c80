// The UI as it stands now: every enabled graphic under an enabled canvas, in draw order. Root
// canvases go by sort order (equal ones in hierarchy order: the active scene, then the objects
// kept across loads); inside a canvas a parent comes before its children and a later sibling
// after an earlier one, so the last element is on top. A disabled canvas hides its subtree,
// nested canvases included. Rebuilding reuses the lists' capacity: a steady UI allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/ui/UiElement.h"

namespace Engine {

class Runtime;
class SceneObject;

class UiFrame final : public RuntimeModule {
public:
    /// The runtime's UI frame, created on first use.
    static UiFrame& Current();

    /// Walks the runtime's scenes again.
    void Rebuild(Runtime& runtime);
    /// Rebuilds once per `serial`: the raycasters of one pointer event share one walk.
    void RebuildFor(Runtime& runtime, std::uint64_t serial);
    const std::vector<UiElement>& Elements() const { return _elements; }

    PhaseTable::Slot Slot() const override { return PhaseTable::Slot::UiFrame; }
    void OnQuit() override;

private:
    struct Walk {
        Canvas* canvas;
        float alpha;
        bool blocksRaycasts;
        bool interactable;
    };

    void CollectRoots(SceneObject& object);
    void Visit(SceneObject& object, Walk walk);

    std::vector<Canvas*> _roots;
    std::vector<UiElement> _elements;
    std::uint64_t _serial = 0;
    bool _built = false;
};

} // namespace Engine
