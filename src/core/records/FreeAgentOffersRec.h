// The contract offers for one team's free agents: record t + 1 of the free-agent offer file (.fas).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/LeagueCodes.h"
#include "core/records/RecordCodec.h"

namespace tvk::core {

struct FreeAgentOffersRec {
    static constexpr std::size_t kLength = 1350;
    static constexpr std::size_t kPlaces = kTeamPlaces;
    static constexpr std::size_t kOffersPerPlace = 5;
    static constexpr std::size_t kOffers = kPlaces * kOffersPerPlace;

    // Offer n (0 to 4) for the player at roster place s: index OfferIndex(n, s).
    static constexpr std::size_t OfferIndex(std::size_t n, std::size_t s) {
        return kPlaces * n + s;
    }

    std::array<std::int16_t, kPlaces> PlaceData{};  // moves with the player of its place
    std::array<std::uint8_t, kOffers> OfferTeam{};  // the offering team's index
    std::array<std::int32_t, kOffers> OfferAmount{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        for (std::size_t s = 0; s < kPlaces; ++s) io.Int16(2 * s, r.PlaceData[s]);
        for (std::size_t i = 0; i < kOffers; ++i) io.Byte(100 + i, r.OfferTeam[i]);
        for (std::size_t i = 0; i < kOffers; ++i) io.Int32(350 + 4 * i, r.OfferAmount[i]);
    }
};
static_assert(LayoutIsExact<FreeAgentOffersRec>());

}  // namespace tvk::core
