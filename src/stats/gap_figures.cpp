#include "stats/gap_figures.h"

#include <algorithm>
#include <cmath>

namespace drawmate {

double absenceChance(const GameShape& game, int draws) {
  const double missed = static_cast<double>(game.ballCount - game.ballsPerDraw) / game.ballCount;
  return std::pow(std::max(missed, 0.0), draws);
}

namespace {

struct Track {
  std::optional<int> lastSeen;
  int longest = 0;
};

void see(Track& track, int drawIndex) {
  if (track.lastSeen == drawIndex) return;  // a bonus that repeats a main number
  if (track.lastSeen) track.longest = std::max(track.longest, drawIndex - *track.lastSeen - 1);
  track.lastSeen = drawIndex;
}

}  // namespace

std::vector<GapFigures> gapFigures(std::span<const Draw> history, const GameShape& game) {
  std::vector<Track> tracks(static_cast<std::size_t>(game.ballCount) + 1);
  const auto seeBall = [&](int ball, int drawIndex) {
    if (ball >= 1 && ball <= game.ballCount) see(tracks[static_cast<std::size_t>(ball)], drawIndex);
  };
  const int draws = static_cast<int>(history.size());
  for (int index = 0; index < draws; ++index) {
    const Draw& draw = history[static_cast<std::size_t>(index)];
    for (int number : draw.numbers) seeBall(number, index);
    if (draw.bonus != 0) seeBall(draw.bonus, index);
  }
  std::vector<GapFigures> figures;
  for (int ball = 1; ball <= game.ballCount; ++ball) {
    const Track& track = tracks[static_cast<std::size_t>(ball)];
    GapFigures entry;
    entry.ball = ball;
    if (track.lastSeen) {
      const int since = draws - 1 - *track.lastSeen;
      entry.sinceLast = since;
      entry.longestGap = std::max(track.longest, since);
      entry.gapChance = absenceChance(game, since);
    }
    figures.push_back(entry);
  }
  return figures;
}

}  // namespace drawmate
