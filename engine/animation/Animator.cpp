/*
 * Plays one current state and, during a cross-fade, a next one beside it. Each update advances
 * their clocks, promotes the next state once the fade has run its time, then samples the clips
 * into poses, blends them by the fade's weight and applies the result. States are referred to by
 * index into the list that AddState fills, with a negative index meaning none, and parameters are
 * keyed by the hash of their name.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"

namespace Engine {

// 32-bit FNV-1a. The cast to uint8_t keeps bytes above 127 from being sign-extended where char is
// signed, the multiplication wraps by design, and the result may be negative.
int Animator::StringToHash(std::string_view name) {
    constexpr uint32_t OFFSET_BASIS = 2166136261u;
    constexpr uint32_t PRIME = 16777619u;
    uint32_t hash = OFFSET_BASIS;
    for (char c : name) {
        hash = (hash ^ uint8_t(c)) * PRIME;
    }
    return int(int32_t(hash));
}

void Animator::AddState(AnimatorState state) {
    if (HasState(state.name)) {
        Logger::Error(Format("Animator '{0}' already has a state named '{1}'.", GetName(), state.name), this);
        return;
    }
    // Both hashes are taken before the state is moved into the list, since the move may empty its
    // strings.
    const int nameHash = StringToHash(state.name);
    const std::optional<int> speedId =
        state.speedParameter.empty() ? std::nullopt : std::optional<int>(StringToHash(state.speedParameter));
    _states.push_back({std::move(state), nameHash, speedId});
    // The first state added starts playing at once, without a call to Play.
    if (_current.state < 0) {
        _current = {0, 0.f};
    }
}

int Animator::IndexOf(std::string_view stateName) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].state.name == stateName) {
            return int(i);
        }
    }
    return -1;
}

int Animator::RequireState(std::string_view stateName, std::string_view operation) const {
    const int index = IndexOf(stateName);
    if (index < 0) {
        Logger::Error(Format("Animator '{0}' has no state named '{1}' ({2}).", GetName(), stateName, operation), this);
    }
    return index;
}

void Animator::Play(std::string_view stateName) {
    const int index = RequireState(stateName, "Play");
    if (index >= 0) {
        _current = {index, 0.f};
        // Dropping the next state also ends a cross-fade in progress.
        _next = {};
    }
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds) {
    const int index = RequireState(stateName, "CrossFadeInFixedTime");
    if (index < 0) {
        return;
    }
    if (seconds <= 0.f || _current.state < 0) {
        Play(stateName);
        return;
    }
    // Asking again for the state already fading in changes nothing, so repeated calls don't
    // restart the fade. For another one, the incoming state becomes current at its present time:
    // during A to B, a request for C drops A and fades from B to C.
    if (IsInTransition(BASE_LAYER)) {
        if (_next.state == index) {
            return;
        }
        _current = _next;
    } else if (_current.state == index) {
        return;
    }
    _next = {index, 0.f};
    _transitionDuration = seconds;
    _transitionElapsed = 0.f;
}

void Animator::SetFloat(int id, float value) {
    auto found = std::find_if(_parameters.begin(), _parameters.end(), [id](const auto& p) { return p.first == id; });
    if (found != _parameters.end()) {
        found->second = value;
    } else {
        _parameters.emplace_back(id, value);
    }
}

float Animator::GetFloat(int id) const {
    auto found = std::find_if(_parameters.begin(), _parameters.end(), [id](const auto& p) { return p.first == id; });
    return found != _parameters.end() ? found->second : 0.f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer == BASE_LAYER && _current.state >= 0 ? Info(_current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return IsInTransition(layer) ? Info(_next) : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    if (!IsInTransition(layer)) {
        return {};
    }
    const AnimationClip& clip = _states[size_t(_next.state)].state.clip;
    return {AnimatorClipInfo{clip.name, clip.length, TransitionWeight()}};
}

// A parameter that was never set reads as 0, so a state that names one stands still until SetFloat
// is called.
float Animator::StateSpeed(int state) const {
    const Slot& slot = _states[size_t(state)];
    return slot.state.speed * (slot.speedParameterId ? GetFloat(*slot.speedParameterId) : 1.f);
}

float Animator::ClipTime(const Playback& playback) const {
    const AnimationClip& clip = _states[size_t(playback.state)].state.clip;
    if (clip.length <= 0.f) {
        return 0.f;
    }
    if (!clip.loop) {
        return std::clamp(playback.time, 0.f, clip.length);
    }
    // fmod keeps the sign of the time, which a negative speed can take below zero: -0.25 in a clip
    // of length 1 becomes 0.75.
    const float wrapped = std::fmod(playback.time, clip.length);
    return wrapped < 0.f ? wrapped + clip.length : wrapped;
}

float Animator::TransitionWeight() const {
    return _transitionDuration > 0.f ? std::clamp(_transitionElapsed / _transitionDuration, 0.f, 1.f) : 1.f;
}

AnimatorStateInfo Animator::Info(const Playback& playback) const {
    const Slot& slot = _states[size_t(playback.state)];
    const float length = slot.state.clip.length;
    // The playback time isn't wrapped here, so 2.5 seconds into a 1-second clip reads as 2.5: two
    // full passes and a half.
    return {slot.state.name, slot.nameHash,        length > 0.f ? playback.time / length : 0.f,
            length,          slot.state.clip.loop, StateSpeed(playback.state)};
}

void Animator::OnUpdate() {
    if (_current.state < 0) {
        return;
    }
    const float deltaTime = Time::DeltaTime();
    _current.time += deltaTime * StateSpeed(_current.state);
    if (IsInTransition(BASE_LAYER)) {
        _next.time += deltaTime * StateSpeed(_next.state);
        // The fade runs on plain frame time, while each clip's clock is scaled by its own state's
        // speed.
        _transitionElapsed += deltaTime;
        if (_transitionElapsed >= _transitionDuration) {
            // The incoming state keeps the time it reached, so its motion carries on without a
            // jump. Promoting it before sampling means this frame already shows it alone.
            _current = _next;
            _next = {};
        }
    }
    Sample();
}

void Animator::Sample() {
    auto sampleInto = [this](const Playback& playback, AnimationPose& pose) {
        // The poses are reused between frames, so old channels must go first. A state without a
        // sampler then leaves the pose empty.
        pose.Clear();
        if (const auto& sample = _states[size_t(playback.state)].state.clip.sample) {
            sample(ClipTime(playback), pose);
        }
    };
    sampleInto(_current, _pose);
    if (IsInTransition(BASE_LAYER)) {
        sampleInto(_next, _nextPose);
        // A quarter of a second into a one-second fade the weight is 0.25, so the pose is still
        // mostly the current state's.
        _pose.BlendToward(_nextPose, TransitionWeight());
    }
    _pose.Apply();
}

} // namespace Engine
