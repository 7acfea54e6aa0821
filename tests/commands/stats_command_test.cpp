// `drawmate stats` and `drawmate check` from the command line: the forms of
// the output, the messages and the exit statuses.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "command_harness.h"

namespace drawmate::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class StatsCommandTest : public CommandTest {
 protected:
  // A game of 49 balls with a bonus whose counts are 140 + ball % 7.
  void writeGame() {
    std::string file = " 49 \r\nOhio\r\nYES\r\n01-02-2024\r\n10:00:00\r\n";
    for (int ball = 1; ball <= 49; ++ball) file += " " + std::to_string(140 + ball % 7) + " \r\n";
    writeFile("drawmate.dat", file);
  }
};

TEST_F(StatsCommandTest, WithoutHistoryTheCountFiguresAndTheNote) {
  writeGame();
  const CommandResult table = run({"stats"});
  EXPECT_EQ(table.status, 0);
  EXPECT_EQ(table.err, "");
  EXPECT_THAT(table.out, StartsWith("49 balls, 7 drawn each time with the bonus."));
  EXPECT_THAT(table.out, HasSubstr("No draw history here"));
  EXPECT_THAT(table.out, HasSubstr("degrees of freedom"));
  EXPECT_EQ(table.out.find('\033'), std::string::npos);
  EXPECT_NE(run({"stats"}, {.text = "", .colour = true}).out.find('\033'), std::string::npos);

  const CommandResult csv = run({"stats", "--csv"});
  EXPECT_THAT(csv.out, StartsWith("ball,calls,share,z,since_last,longest_gap,gap_chance\n1,141,"));
  const nlohmann::json json = nlohmann::json::parse(run({"stats", "--json"}).out);
  EXPECT_EQ(json["ball_count"], 49);
  EXPECT_EQ(json["balls_per_draw"], 7);
  EXPECT_EQ(json["fairness"]["df"], 48);
}

TEST_F(StatsCommandTest, RefusalsAndTheirStatuses) {
  writeGame();
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  } cases[] = {
      {{"stats", "--csv", "--json"}, 2, "drawmate: --csv excludes --json\n"},
      {{"stats", "--last", "0"}, 2, "drawmate: --last: the number of draws is a whole number"},
      {{"check", "1", "2", "3"}, 2, "drawmate: check: a ticket is 6 numbers, and this one has 3\n"},
      {{"check", "1", "2", "3", "4", "5", "50"},
       2,
       "drawmate: check: 50 is not a ball of this game (1 to 49)\n"},
      {{"check", "1", "2", "3", "4", "5", "5"}, 2, "drawmate: check: 5 is on the ticket twice\n"},
      {{"check", "1", "2", "3", "4", "5", "6"},
       1,
       "drawmate: check: there is no draw history to check the ticket against"},
  };
  for (const auto& c : cases) {
    const CommandResult result = run(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.message;
    EXPECT_THAT(result.err, StartsWith(c.message));
    EXPECT_EQ(result.out, "") << c.message;
  }
}

TEST_F(StatsCommandTest, NoLotteryInTheFolder) {
  for (const char* command : {"stats", "check"}) {
    const std::vector<std::string> arguments =
        command == std::string("stats")
            ? std::vector<std::string>{"stats"}
            : std::vector<std::string>{"check", "1", "2", "3", "4", "5", "6"};
    const CommandResult result = run(arguments);
    EXPECT_EQ(result.status, 1) << command;
    EXPECT_EQ(result.err,
              "drawmate: there is no lottery here: drawmate.dat is missing (set the game up in "
              "drawmate first, or name its folder with -C)\n");
  }
}

}  // namespace
}  // namespace drawmate::testing
