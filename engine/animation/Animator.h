// Plays named states on one base layer: Play switches at once, CrossFadeInFixedTime fades from
// the state playing to another over a fixed number of seconds, blending the two clips' poses.
// Float parameters can drive a state's speed. Stepped on frame time in the update.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorClipInfo.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace Engine {

class Animator final : public Component {
public:
    /// The only layer; queries about other layers answer "nothing".
    static constexpr int BASE_LAYER = 0;

    /// A stable id for a state or parameter name (32-bit FNV-1a).
    static int StringToHash(std::string_view name);

    /// Adds a state; the first one added plays from the start. A second state of one name is
    /// refused with an error line.
    void AddState(AnimatorState state);
    bool HasState(std::string_view stateName) const { return IndexOf(stateName) >= 0; }

    /// Switches to `stateName` at its start, ending any transition.
    void Play(std::string_view stateName);
    /// Fades to `stateName`, which starts from its beginning, over `seconds` of game time. Fading
    /// to the state already playing (or already faded to) does nothing; a fade started during
    /// another continues from the state that one was fading to.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds);

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    /// 0 for a parameter never set.
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;

    bool IsInTransition(int layer) const { return layer == BASE_LAYER && _next.state >= 0; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state being faded to; empty when not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    /// The clip of the state being faded to; empty when not in a transition.
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

protected:
    void OnUpdate() override;

private:
    struct Slot {
        AnimatorState state;
        int nameHash;
        std::optional<int> speedParameterId;
    };
    struct Playback {
        int state = -1;
        float time = 0.f;
    };

    int IndexOf(std::string_view stateName) const;
    /// The index of `stateName`, or -1 after an error line naming `operation`.
    int RequireState(std::string_view stateName, std::string_view operation) const;
    float StateSpeed(int state) const;
    float ClipTime(const Playback& playback) const;
    float TransitionWeight() const;
    AnimatorStateInfo Info(const Playback& playback) const;
    void Sample();

    std::vector<Slot> _states;
    std::vector<std::pair<int, float>> _parameters;
    Playback _current;
    Playback _next; // state -1 when not in a transition
    float _transitionDuration = 0.f;
    float _transitionElapsed = 0.f;
    AnimationPose _pose;
    AnimationPose _nextPose;
};

} // namespace Engine
