// Where game code finds the URL opener of this run: the headless one, which records addresses,
// until a backend installs its own, and afresh in every new runtime.
#pragma once

#include "engine/services/HeadlessUrlOpener.h"
#include "engine/services/IUrlOpener.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

using UrlOpener = ServiceSlot<IUrlOpener, HeadlessUrlOpener>;

} // namespace Engine
