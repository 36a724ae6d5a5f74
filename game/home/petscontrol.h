// The pet grid (petscontrol): twelve cards shown four at a time with their locks, the grant and
// skill roll of a bought pet, and the preview of an owned pet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/data/pref_keys.h"

namespace leaf {

inline constexpr int kPetsPerGroup = 4;
inline constexpr int kPetGroups = prefkey::kPetCount / kPetsPerGroup;

class petscontrol : public engine::Behaviour {
public:
    std::array<engine::ObjectHandle, prefkey::kPetCount> allpets;  // the cards
    engine::ObjectHandle player;  // the preview whose picture shows the chosen pet
    std::array<engine::ObjectHandle, prefkey::kPetCount> petObjs;  // each holds a pet's picture
    std::array<engine::ObjectHandle, prefkey::kPetCount> PetLock;  // lock overlays
    engine::ObjectHandle petsinfo;                                 // the object carrying petinfo
    int32_t page = 0;  // the visible group of four cards, 0 to 2
    engine::ObjectHandle redemptionbox, tipsbox, tipstext;
    // The pet the preview shows, 0 before any; the page takes it into runs on request.
    int32_t previewed = 0;

    void start() override;

    // Grants pet n (1 to 12) and rolls its bonuses and skills; other numbers do nothing.
    void unlockpets(int32_t number);
    // Whether the catalogue has a record to roll pet `number` from.
    bool canGrant(int32_t number) const;
    // Rolls each of `skillnumber` slots with a chance of one in three and stores the result
    // under the key prefix `name` ("pet" + n). Returns how many skills were granted.
    int32_t petsskillchoose(const std::string& name, int32_t skillnumber);
    // Previews pet `number` and records it as chosen, if it is owned.
    void usepet(int32_t number);
    // 1 shows the previous group of four, 2 the next, wrapping; anything else re-shows.
    void choosepetpage(int32_t number);
};

// The picture an object shows: its UI image's sprite, else its sprite renderer's; empty when it
// has neither.
std::string pictureOf(const engine::GameObject* obj);
void showPicture(engine::GameObject* obj, const std::string& sprite);

}  // namespace leaf
