// The rating terms of one roster place that the strengths, shots and faceoffs weigh: real powers
// of the effective ratings, summed in one fixed order so that a value computed once per game is
// bit for bit the value computed at each use.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sim/GameState.h"

namespace tvk::sim {

struct PlaceTerms {
    // Unit strengths: the effort-gated term and the role terms of each member.
    double DefenseGated = 0;      // IT^1.8 + SP + ST^1.7 + SK + DF^2.1
    double DefenseRole = 0;       // IT + ST + SK + DF^1.7
    double Defence18 = 0;         // DF^1.8, the defenceman's term of Defense and Takeaway
    double AttackGated = 0;       // IT^1.5 + SP^1.5 + ST^1.6 + PA^1.7 + PC^1.7
    double AttackRole = 0;        // IT^1.7 + SP^1.6 + ST^1.7
    double CarryGated = 0;        // SP^1.6 + IT + ST^1.7 + SK^1.8 + PA^1.7 + PC^1.5
    double CarryRole = 0;         // 2 PA + DF
    double TakeawayGated = 0;     // IT^1.5 + SP + ST^1.6 + SK^1.5 + DF^1.8
    double TakeawayRole = 0;      // Int(DF^2 + ST + IT)
    float LooseGated = 0;         // 3 IT + 2 ST + 4 SK + 4 DF, single precision
    double PuckControlGated = 0;  // ST^1.7 + 1.5 SP + 1.7 PA + 1.8 PC
    double DefencemanTerm = 0;    // 35 + IT^1.7 + ST^1.5 + DF^1.7
    // Faceoffs: IT^1.7 + SP^1.4 + PC^1.9 + DF^1.9.
    double FaceoffValue = 0;
    // Shots and goals.
    double Scoring24 = 0;       // SC^2.4
    double Scoring2 = 0;        // SC^2
    double Skating2 = 0;        // SK^2
    double GoalieBase = 0;      // 700 + IT^2.44 + SP^2.92 + ST^2.19 + 2.56 SK + PC^2.66
    double Intensity177 = 0;    // IT^1.77
    double PuckControl205 = 0;  // PC^2.05
    double Passing19 = 0;       // PA^1.9
    double Passing2 = 0;        // PA^2
    double FirstAssist = 0;     // PA^3.9 + PC^2.1
    double SecondAssist = 0;    // PC^2 + PA^3
};

PlaceTerms ComputePlaceTerms(const std::array<float, kRatings>& rating);

// The terms of rating sets already seen, kept from game to game: a player's effective ratings
// repeat as long as his ratings and condition do, and the powers are the dear part of a game's
// set-up. A found entry is the very value ComputePlaceTerms gives.
class PlaceTermsCache {
public:
    const PlaceTerms& Find(const std::array<float, kRatings>& rating);

private:
    // The eight ratings the terms are made of, by their bits. Keys and terms are kept apart, so
    // that a search reads only keys.
    using Key = std::array<std::uint32_t, 8>;
    static constexpr std::size_t kCapacity = 4096;  // a power of two
    std::vector<Key> keys_;
    std::vector<bool> used_;
    std::vector<PlaceTerms> terms_;
    std::size_t count_ = 0;
};

}  // namespace tvk::sim
