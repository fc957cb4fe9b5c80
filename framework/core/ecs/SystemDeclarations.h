// What a system class declares about itself, collected from its `Declare` override (see
// BaseSystem). Each class adds its own declarations after those of the class it derives from,
// so lists add up along the inheritance chain and a later execution order replaces an earlier.
#pragma once

#include <optional>

#include "framework/core/ecs/OnEntitiesWithComponents.h"
#include "framework/core/ecs/OnEntitiesWithoutComponents.h"
#include "framework/core/ecs/RequireAnotherSystems.h"
#include "framework/core/ecs/SystemExecutionOrder.h"
#include "framework/core/ecs/SystemTags.h"

namespace Bramblekit::Core::ECS {

class SystemDeclarations {
public:
    SystemDeclarations& Add(const SystemExecutionOrder& declaration);
    SystemDeclarations& Add(const SystemTags& declaration);
    SystemDeclarations& Add(const RequireAnotherSystems& declaration);
    SystemDeclarations& Add(const OnEntitiesWithComponents& declaration);
    SystemDeclarations& Add(const OnEntitiesWithoutComponents& declaration);

    const std::optional<int8_t>& ExecutionOrder() const { return _executionOrder; }
    /// Every declared tag in declaration order, repeats included.
    const std::vector<std::string>& Tags() const { return _tags; }
    const std::vector<const std::type_info*>& RequiredSystems() const { return _requiredSystems; }
    const std::vector<const std::type_info*>& RequiredComponents() const { return _requiredComponents; }
    const std::vector<const std::type_info*>& ExcludedComponents() const { return _excludedComponents; }

private:
    std::optional<int8_t> _executionOrder;
    std::vector<std::string> _tags;
    std::vector<const std::type_info*> _requiredSystems;
    std::vector<const std::type_info*> _requiredComponents;
    std::vector<const std::type_info*> _excludedComponents;
};

} // namespace Bramblekit::Core::ECS
