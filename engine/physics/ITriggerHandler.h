// Implemented by components that want to hear about trigger overlaps on their object: when the
// object's collider starts or stops overlapping a trigger (or its trigger is entered by another
// collider), at a physics step. Only enabled components on active objects are called.
#pragma once

namespace Engine {

class Collider;

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    /// `other` is the collider on the other object of the pair.
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider&) {}
};

} // namespace Engine
