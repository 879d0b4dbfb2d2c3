// The playoff round's index and series.
#include "core/PlayoffRound.h"

namespace tvk::core {

int RoundIndex(const LeagueRec& league, const PlayoffRec& playoffs) {
    return league.PlayoffFormat + playoffs.Round - 1;
}

int SeriesInRound(int roundIndex) {
    return roundIndex >= 0 && roundIndex <= 3 ? 8 >> roundIndex : 0;
}

}  // namespace tvk::core
