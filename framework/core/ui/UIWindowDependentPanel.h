// A panel that comes with the windows that name it and goes when a window that does not name it
// becomes current, or when the last window is hidden.
#pragma once

#include "framework/core/ui/UIPanel.h"

namespace Bramblekit::Core::UI {

class UIWindowDependentPanel : public UIPanel {};

} // namespace Bramblekit::Core::UI
