// Every UI template of the game, registered by name so the UI configuration can list them. They
// are code: registering once per process is enough, and again is harmless.
#pragma once

namespace Quillmoor::UI::Templates {

class UITemplates {
public:
    static void Register();
};

} // namespace Quillmoor::UI::Templates
