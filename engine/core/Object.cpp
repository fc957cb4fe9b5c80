/*
 * Ties an object's life to the block its handles share and sends both kinds of destruction to
 * DestroyObject.
 */
#include "engine/core/Object.h"

namespace Engine {

Object::Object() : _life(std::make_shared<Liveness>()) {}

Object::~Object() {
    // Handles keep the block alive, so they can still read this afterwards.
    _life->alive = false;
}

void Object::Destroy(Object* object) {
    if (Engine::IsAlive(object)) {
        object->DestroyObject(false);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (Engine::IsAlive(object)) {
        object->DestroyObject(true);
    }
}

} // namespace Engine
