/*
 * Folds each kind of declaration into one collected set: lists are appended to, while the
 * execution order is overwritten, so the order of the calls decides which one stands. Every
 * overload returns the same object, so calls can be chained.
 */
#include "framework/core/ecs/SystemDeclarations.h"

namespace Bramblekit::Core::ECS {

namespace {
template <class T> void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}
} // namespace

SystemDeclarations& SystemDeclarations::Add(const SystemExecutionOrder& declaration) {
    // After orders 5 and then -3, -3 stands. A declared 0 is still a value, distinct from no
    // declaration.
    _executionOrder = declaration.executionOrder;
    return *this;
}

SystemDeclarations& SystemDeclarations::Add(const SystemTags& declaration) {
    Append(_tags, declaration.tags);
    return *this;
}

SystemDeclarations& SystemDeclarations::Add(const RequireAnotherSystems& declaration) {
    Append(_requiredSystems, declaration.types);
    return *this;
}

SystemDeclarations& SystemDeclarations::Add(const OnEntitiesWithComponents& declaration) {
    Append(_requiredComponents, declaration.types);
    return *this;
}

SystemDeclarations& SystemDeclarations::Add(const OnEntitiesWithoutComponents& declaration) {
    Append(_excludedComponents, declaration.types);
    return *this;
}

} // namespace Bramblekit::Core::ECS
