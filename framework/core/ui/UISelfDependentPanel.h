// A panel that window changes never hide; it is shown and hidden only when asked.
#pragma once

#include "framework/core/ui/UIPanel.h"

namespace Bramblekit::Core::UI {

class UISelfDependentPanel : public UIPanel {};

} // namespace Bramblekit::Core::UI
