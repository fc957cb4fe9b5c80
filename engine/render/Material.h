// How a surface looks: a shader name plus named colour and float properties. Materials are plain
// values (copy one to snapshot or restyle it) and renderers share them through std::shared_ptr,
// so changing a shared material restyles every renderer that uses it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

class Material {
public:
    /// The colour property most shaders tint with.
    static constexpr const char* MAIN_COLOR = "_Color";
    static constexpr const char* DEFAULT_SHADER = "Standard";

    explicit Material(std::string shaderName = DEFAULT_SHADER, std::string name = {})
        : _shaderName(std::move(shaderName)), _name(std::move(name)) {}

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& GetShaderName() const { return _shaderName; }
    void SetShaderName(std::string shaderName) { _shaderName = std::move(shaderName); }

    bool HasColor(std::string_view property) const;
    /// The colour of `property`, transparent black when the material has none.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
    Color GetMainColor() const { return GetColor(MAIN_COLOR); }
    void SetMainColor(Color color) { SetColor(MAIN_COLOR, color); }

    bool HasFloat(std::string_view property) const;
    /// The value of `property`, 0 when the material has none.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);

    /// Takes every colour and float of `other` in place of its own; the name and the shader
    /// stay.
    void CopyPropertiesFrom(const Material& other);

private:
    template <class V> using Properties = std::vector<std::pair<std::string, V>>;

    std::string _shaderName;
    std::string _name;
    // Materials carry a handful of properties: a short list in insertion order beats a map.
    Properties<Color> _colors;
    Properties<float> _floats;
};

} // namespace Engine
