// Base of the three panel kinds. A class derived from it directly sits under the default container
// and is shown and hidden only when asked, like a self-dependent panel.
#pragma once

#include "framework/core/ui/UIEntity.h"

namespace Bramblekit::Core::UI {

class UIPanel : public UIEntity {};

} // namespace Bramblekit::Core::UI
