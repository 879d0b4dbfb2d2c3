// Computes the rating terms of one roster place from its effective ratings.
#include "sim/PlaceTerms.h"

#include <bit>
#include <cmath>

namespace tvk::sim {

namespace {

// A real power of a single-precision rating, taken in double precision.
double P(float rating, double exponent) {
    // The rating is widened to double before the power, so each term carries the full double
    // result of pow rather than a single-precision one.
    return std::pow(static_cast<double>(rating), exponent);
}

}  // namespace

PlaceTerms ComputePlaceTerms(const std::array<float, kRatings>& r) {
    // The plain ratings are widened once here, so sums that mix them with the powers are added in
    // double. LooseGated is the one field built in float.
    const double it = r[kIntensity], sp = r[kSpeed], st = r[kStrength], sk = r[kSkating];
    const double pa = r[kPassing], pc = r[kPuckControl], df = r[kDefence];
    PlaceTerms t;
    t.DefenseGated = P(r[kIntensity], 1.8) + sp + P(r[kStrength], 1.7) + sk + P(r[kDefence], 2.1);
    t.DefenseRole = it + st + sk + P(r[kDefence], 1.7);
    t.Defence18 = P(r[kDefence], 1.8);
    t.AttackGated = P(r[kIntensity], 1.5) + P(r[kSpeed], 1.5) + P(r[kStrength], 1.6) +
                    P(r[kPassing], 1.7) + P(r[kPuckControl], 1.7);
    t.AttackRole = P(r[kIntensity], 1.7) + P(r[kSpeed], 1.6) + P(r[kStrength], 1.7);
    t.CarryGated = P(r[kSpeed], 1.6) + it + P(r[kStrength], 1.7) + P(r[kSkating], 1.8) +
                   P(r[kPassing], 1.7) + P(r[kPuckControl], 1.5);
    t.CarryRole = 2 * pa + df;
    t.TakeawayGated = P(r[kIntensity], 1.5) + sp + P(r[kStrength], 1.6) + P(r[kSkating], 1.5) +
                      P(r[kDefence], 1.8);
    // The floor drops the fraction. For example, DF 5, ST 4 and IT 3.5 give 25 + 4 + 3.5 = 32.5,
    // which is stored as 32.
    t.TakeawayRole = std::floor(P(r[kDefence], 2) + st + it);
    // Float literals times float ratings keep this sum in single precision. For example, IT 5, ST
    // 4, SK 6 and DF 7 give 15 + 8 + 24 + 28 = 75.
    t.LooseGated =
        3.0f * r[kIntensity] + 2.0f * r[kStrength] + 4.0f * r[kSkating] + 4.0f * r[kDefence];
    t.PuckControlGated = P(r[kStrength], 1.7) + 1.5 * sp + 1.7 * pa + 1.8 * pc;
    t.DefencemanTerm = 35 + P(r[kIntensity], 1.7) + P(r[kStrength], 1.5) + P(r[kDefence], 1.7);
    t.FaceoffValue =
        P(r[kIntensity], 1.7) + P(r[kSpeed], 1.4) + P(r[kPuckControl], 1.9) + P(r[kDefence], 1.9);
    t.Scoring24 = P(r[kScoring], 2.4);
    t.Scoring2 = P(r[kScoring], 2);
    t.Skating2 = P(r[kSkating], 2);
    t.GoalieBase = 700 + P(r[kIntensity], 2.44) + P(r[kSpeed], 2.92) + P(r[kStrength], 2.19) +
                   2.56 * sk + P(r[kPuckControl], 2.66);
    t.Intensity177 = P(r[kIntensity], 1.77);
    t.PuckControl205 = P(r[kPuckControl], 2.05);
    t.Passing19 = P(r[kPassing], 1.9);
    t.Passing2 = P(r[kPassing], 2);
    t.FirstAssist = P(r[kPassing], 3.9) + P(r[kPuckControl], 2.1);
    t.SecondAssist = P(r[kPuckControl], 2) + P(r[kPassing], 3);
    return t;
}

// An open-addressing table with linear probing, keyed by the bits of the eight ratings the terms
// use. The returned reference points into terms_, which is allocated once and never moved. After
// the table starts afresh, a later call may reuse that slot and overwrite the terms the reference
// sees.
const PlaceTerms& PlaceTermsCache::Find(const std::array<float, kRatings>& rating) {
    static constexpr RatingIndex kUsed[] = {kIntensity, kSpeed,       kStrength, kSkating,
                                            kPassing,   kPuckControl, kDefence,  kScoring};
    Key key;
    // Keys compare by bit pattern, so ratings that are equal as floats but differ in bits, such as
    // 0.0 and -0.0, get separate entries.
    for (std::size_t k = 0; k < key.size(); ++k)
        key[k] = std::bit_cast<std::uint32_t>(rating[kUsed[k]]);
    std::uint64_t hash = 0;
    // The eight 32-bit keys are folded in pairs into four 64-bit words, each XORed into the hash
    // and multiplied. k + 1 stays in range because the key has eight entries.
    for (std::size_t k = 0; k < key.size(); k += 2)
        hash = (hash ^ (key[k] | static_cast<std::uint64_t>(key[k + 1]) << 32)) *
               0x9E3779B97F4A7C15ull;
    // The storage is allocated on the first call only. Its size never changes afterwards.
    if (keys_.empty()) {
        keys_.resize(kCapacity);
        used_.resize(kCapacity);
        terms_.resize(kCapacity);
    }
    // Past three quarters full the table starts afresh, so probes stay short.
    if (count_ >= kCapacity / 4 * 3) {
        // Only the used flags and the count are cleared. Old keys and terms stay in place until
        // their slot is taken again.
        used_.assign(kCapacity, false);
        count_ = 0;
    }
    // The probe starts at the upper 32 bits of the hash masked to 0..4095 and wraps around. The
    // count is below 3072 whenever a probe starts, so a free slot always ends the loop.
    for (std::size_t i = (hash >> 32) & (kCapacity - 1);; i = (i + 1) & (kCapacity - 1)) {
        if (!used_[i]) {
            used_[i] = true;
            keys_[i] = key;
            terms_[i] = ComputePlaceTerms(rating);
            ++count_;
            return terms_[i];
        }
        if (keys_[i] == key) return terms_[i];
    }
}

}  // namespace tvk::sim
