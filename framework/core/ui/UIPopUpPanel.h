// A panel shown and hidden only when asked, like a self-dependent one, drawn above every other
// panel.
#pragma once

#include "framework/core/ui/UIPanel.h"

namespace Bramblekit::Core::UI {

class UIPopUpPanel : public UIPanel {};

} // namespace Bramblekit::Core::UI
