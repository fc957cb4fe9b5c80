// The names the character's animator knows: its states and the float parameter that sets the
// run cycle's rate. The view system plays them; the character template provides a clip for each.
#pragma once

#include <array>

namespace Quillmoor::Components {

class CharacterAnimations {
public:
    static constexpr const char* BREATHING_IDLE = "Breathing Idle";
    static constexpr const char* RUNNING = "Running";
    static constexpr const char* RIFLE_IDLE = "Rifle Idle";
    static constexpr const char* RIFLE_RUN = "Rifle Run";
    static constexpr const char* HIT_ON_SIDE_OF_BODY = "Hit On Side Of Body";
    static constexpr const char* HIT_REACTION_IDLE = "Hit Reaction Idle";
    static constexpr const char* HIT_REACTION_RUN = "Hit Reaction Run";
    static constexpr const char* SWEEP_FALL = "Sweep Fall";
    static constexpr const char* REJECTED = "Rejected";
    static constexpr const char* CHICKEN_DANCE = "Chicken Dance";
    static constexpr const char* YMCA_DANCE = "Ymca Dance";
    static constexpr const char* SAMBA_DANCING = "Samba Dancing";

    /// Multiplies the rate of the run states.
    static constexpr const char* SPEED_PARAMETER = "speed";

    /// The dances a win picks from.
    static constexpr std::array<const char*, 3> DANCES{CHICKEN_DANCE, YMCA_DANCE, SAMBA_DANCING};
    /// Every state name, in the order the template adds them.
    static constexpr std::array<const char*, 12> ALL{
        BREATHING_IDLE,   RUNNING,    RIFLE_IDLE, RIFLE_RUN,     HIT_ON_SIDE_OF_BODY, HIT_REACTION_IDLE,
        HIT_REACTION_RUN, SWEEP_FALL, REJECTED,   CHICKEN_DANCE, YMCA_DANCE,          SAMBA_DANCING};
};

} // namespace Quillmoor::Components
