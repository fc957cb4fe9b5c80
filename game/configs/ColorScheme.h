// One colour scheme: the shared materials it restyles and how, and the fog colour and sky
// material it brings. Materials are named: a scheme's own materials (variants, its sky) are
// defined in its file under "Materials"; any other name is a shared material of the scene.
// As it loads, the entries are put in order the way the editor keeps them: nameless materials
// are dropped from the list, every listed material gets a change (colour-only by default),
// changes for unlisted materials are dropped, and only a material's first change is kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

#include "game/components/ColorSchemes.h"
#include "game/configs/MaterialChange.h"

namespace Quillmoor::Configs {

class ColorScheme final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "ColorScheme";

    /// The key picture components list this scheme's colour or sprite under. Default None.
    Components::ColorSchemes AssociatedSchemeInEnum = Components::ColorSchemes::None;
    /// Default false.
    bool ChangeSkyboxMaterial = false;
    /// The sky material used when ChangeSkyboxMaterial is set, by name. Default empty.
    std::string SchemeSkyboxMaterial;
    /// Default false.
    bool ChangeFogColor = false;
    /// Default mid grey.
    Engine::Color FogColor{0.5f, 0.5f, 0.5f, 1.f};
    /// The shared materials this scheme changes, each once, by name. Default empty.
    std::vector<std::string> ColoredMaterialsList;
    /// One change per listed material, in list order of first appearance. Default empty.
    std::vector<MaterialChange> SchemeColors;

    /// The material called `name`: one of this scheme's own, else the scene's shared one;
    /// null when neither exists.
    std::shared_ptr<Engine::Material> FindMaterial(const std::string& name) const;
    /// The text form of the scheme in log lines: its name.
    const std::string& ToString() const { return GetName(); }

protected:
    void ReadFields(const Engine::JsonFields& fields) override;

private:
    /// Brings the lists into the shape described above; a material listed twice is reported.
    void Validate();

    std::vector<std::shared_ptr<Engine::Material>> _ownMaterials;
};

} // namespace Quillmoor::Configs
