/*
 * Gathers optional position, rotation and scale values per transform, then blends or writes them.
 * Setters find or create a transform's entry, BlendToward merges a second pose into this one, and
 * Apply writes only the channels that hold a value. Entries are looked up by linear search on the
 * transform's address.
 */
#include "engine/animation/AnimationPose.h"

#include <algorithm>

#include <glm/common.hpp>

namespace Engine {

namespace {

// A side without a value stands in with the current one: unset against 6, with the transform at 2
// and weight 0.25, gives 3. When neither side has a value the channel stays empty, so Apply leaves
// it alone.
template <class V, class Mix>
void BlendChannel(std::optional<V>& mine, const std::optional<V>& theirs, V current, float weight, Mix mix) {
    if (mine || theirs) {
        mine = mix(mine.value_or(current), theirs.value_or(current), weight);
    }
}

glm::vec3 MixVector(glm::vec3 a, glm::vec3 b, float t) {
    return glm::mix(a, b, t);
}
glm::quat MixRotation(glm::quat a, glm::quat b, float t) {
    return glm::slerp(a, b, t);
}

} // namespace

// Adding an entry can move the vector's storage, so use the returned reference before the next
// call.
AnimationPose::Channels& AnimationPose::For(Transform& target) {
    auto found =
        std::find_if(_channels.begin(), _channels.end(), [&target](const Channels& c) { return c.target == &target; });
    return found != _channels.end() ? *found : _channels.emplace_back(Channels{&target, {}, {}, {}});
}

const AnimationPose::Channels* AnimationPose::Find(const Transform* target) const {
    auto found =
        std::find_if(_channels.begin(), _channels.end(), [target](const Channels& c) { return c.target == target; });
    return found != _channels.end() ? &*found : nullptr;
}

void AnimationPose::BlendToward(const AnimationPose& other, float weight) {
    // Gives this pose an entry for each transform in the other, so the loop below covers both sets
    // and adds nothing while it iterates.
    for (const Channels& theirs : other._channels) {
        For(*theirs.target);
    }
    const Channels none{nullptr, {}, {}, {}};
    for (Channels& mine : _channels) {
        const Channels* found = other.Find(mine.target);
        const Channels& theirs = found ? *found : none;
        const Transform& target = *mine.target;
        BlendChannel(mine.position, theirs.position, target.GetLocalPosition(), weight, MixVector);
        BlendChannel(mine.rotation, theirs.rotation, target.GetLocalRotation(), weight, MixRotation);
        BlendChannel(mine.scale, theirs.scale, target.GetLocalScale(), weight, MixVector);
    }
}

void AnimationPose::Apply() const {
    for (const Channels& channels : _channels) {
        if (channels.position) {
            channels.target->SetLocalPosition(*channels.position);
        }
        if (channels.rotation) {
            channels.target->SetLocalRotation(*channels.rotation);
        }
        if (channels.scale) {
            channels.target->SetLocalScale(*channels.scale);
        }
    }
}

} // namespace Engine
