// The payload of streams that carry no value (clicks, ticks of a finished routine).
#pragma once

namespace Engine {

struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace Engine
