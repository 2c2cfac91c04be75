// Times the game's press against the peer's (bench/peer.cpp), and a game that
// has told a long session against a fresh one. Each program runs in a process
// of its own with its own X connection, forked and started before any toolkit
// is; they take turns press by press, in an order that rotates, so that the
// machine's moods fall on all of them alike. Each press is timed inside its
// program, from the button's callback until the X server is done. Each
// window has a place of its own, and before each timed stage every window
// must lie wholly on the screen and clear of the others: a covered window
// skips the copy to the screen, which would flatter its presses.
//
//   1. a fresh game and a fresh peer: presses 1 to FIRST, interleaved
//   2. the two walk on untimed to press AGE
//   3. the two, and a fresh game, interleaved: presses AGE + 1 to AGE + FIRST
//      of the old pair against presses 1 to FIRST of the fresh game
//
// After each press the two programs' button columns must match, and at the
// end their whole stories, byte for byte.
//
// Usage: bench_turns WORKDIR BENCH_GAME BENCH_PEER [FIRST AGE]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "bench_turns: %s\n", why.c_str());
  std::exit(1);
}

[[noreturn]] void Exec(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  std::perror(argv[0]);
  _exit(127);
}

int RunToEnd(std::vector<std::string> arguments) {
  const pid_t child = fork();
  if (child == 0) Exec(arguments);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// A pressed program: commands to its standard input, answers from its
// descriptor 3 (bench/turns.h).
class Player {
 public:
  Player(std::string name, std::vector<std::string> arguments) : name_(std::move(name)) {
    int commands[2], answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) Fail("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      // dup2 leaves the copy open across exec; one already at 3 is made so.
      dup2(commands[0], 0);
      if (answers[1] == 3)
        fcntl(3, F_SETFD, 0);
      else
        dup2(answers[1], 3);
      Exec(arguments);
    }
    close(commands[0]);
    close(answers[1]);
    to_ = fdopen(commands[1], "w");
    from_ = fdopen(answers[0], "r");
    if (Read() != "ready") Fail(name_ + " did not start");
  }

  void Send(const std::string& command) {
    if (std::fprintf(to_, "%s\n", command.c_str()) < 0 || std::fflush(to_) != 0) Fail(name_ + " is gone");
  }

  std::string Read() {
    std::string line;
    for (int c; (c = std::fgetc(from_)) != '\n';) {
      if (c == EOF) Fail(name_ + " ended before answering");
      line += static_cast<char>(c);
    }
    return line;
  }

  // One timed press: its milliseconds, and the button column it left.
  double Press(std::string& buttons) {
    Send("press");
    const std::string answer = Read();
    const std::size_t space = answer.find(' ');
    if (space == std::string::npos) Fail(name_ + " answered \"" + answer + "\" to a press");
    buttons = answer.substr(space + 1);
    return std::stod(answer.substr(0, space));
  }

  void Expect(const std::string& answer) {
    if (Read() != answer) Fail(name_ + " did not answer \"" + answer + "\"");
  }

  void ExpectClear() {
    Send("check");
    const std::string answer = Read();
    if (answer != "clear") Fail(name_ + "'s window is not wholly on the screen and clear of the others: " + answer);
  }

  void End() {
    std::fclose(to_);
    std::fclose(from_);
    int status = 0;
    waitpid(pid_, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail(name_ + " did not end well");
  }

  const std::string& name() const { return name_; }

 private:
  std::string name_;
  pid_t pid_ = -1;
  std::FILE* to_ = nullptr;
  std::FILE* from_ = nullptr;
};

struct Spread {
  double low, median, high;  // the quartiles
};

Spread Quartiles(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  auto at = [&](double fraction) {
    const double place = fraction * (values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(place);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (place - below);
  };
  return {at(0.25), at(0.5), at(0.75)};
}

std::string Describe(const std::vector<double>& times) {
  const Spread spread = Quartiles(times);
  char text[96];
  std::snprintf(text, sizeof text, "%.3f ms (quartiles %.3f-%.3f)", spread.median, spread.low, spread.high);
  return text;
}

// Medians of the ratio press by press, next to the ratio of the medians:
// a pair is pressed within milliseconds, so drift of the machine cancels.
double PairedRatio(const std::vector<double>& top, const std::vector<double>& bottom) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < top.size(); ++i) ratios.push_back(top[i] / bottom[i]);
  return Quartiles(ratios).median;
}

void Report(const char* what, const char* top, const std::vector<double>& topTimes, const char* bottom,
            const std::vector<double>& bottomTimes, const char* target, double limit) {
  const double ratio = Quartiles(topTimes).median / Quartiles(bottomTimes).median;
  std::printf("%s: %s %s, %s %s, ratio %.3fx (press by press %.3fx); target at most %.1fx %s: %s\n", what, top,
              Describe(topTimes).c_str(), bottom, Describe(bottomTimes).c_str(), ratio,
              PairedRatio(topTimes, bottomTimes), limit, target, ratio <= limit ? "met" : "missed");
}

// The windows' places, 800 x 600 each, side by side on the 2560 x 1024 screen
// of bench/run.sh; the gaps hold the window manager's borders and title bars.
const std::string Places[] = {"20,40", "860,40", "1700,40"};

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: %s WORKDIR BENCH_GAME BENCH_PEER [FIRST AGE]\n", argv[0]);
    return 2;
  }
  const std::string work = argv[1], game = argv[2], peer = argv[3];
  const int first = argc == 6 ? std::atoi(argv[4]) : 1000;
  const int age = argc == 6 ? std::atoi(argv[5]) : 10000;
  if (first <= 0 || age < first) Fail("AGE must be at least FIRST, and FIRST positive");
  const std::string script = work + "/script";
  if (RunToEnd({game, "script", script}) != 0) Fail("the game wrote no script of its walk");

  Player oldGame("the game", {game, "serve", Places[0]});
  Player oldPeer("the peer", {peer, script, Places[1]});
  oldGame.ExpectClear();
  oldPeer.ExpectClear();
  std::vector<double> gameFirst, peerFirst, gameAged, peerAged, fresh;
  std::vector<std::string> columns(first);
  for (int i = 0; i < first; ++i) {
    std::string gameButtons, peerButtons;
    if (i % 2 == 0) {
      gameFirst.push_back(oldGame.Press(gameButtons));
      peerFirst.push_back(oldPeer.Press(peerButtons));
    } else {
      peerFirst.push_back(oldPeer.Press(peerButtons));
      gameFirst.push_back(oldGame.Press(gameButtons));
    }
    if (gameButtons != peerButtons)
      Fail("after press " + std::to_string(i + 1) + " the game shows " + gameButtons + " but the peer " + peerButtons);
    columns[i] = gameButtons;
  }

  Player freshGame("the fresh game", {game, "serve", Places[2]});
  // Both at once: nothing is timed here.
  oldGame.Send("walk " + std::to_string(age - first));
  oldPeer.Send("walk " + std::to_string(age - first));
  oldGame.Expect("done");
  oldPeer.Expect("done");

  Player* players[] = {&oldGame, &oldPeer, &freshGame};
  for (Player* player : players) player->ExpectClear();
  std::vector<double>* times[] = {&gameAged, &peerAged, &fresh};
  for (int i = 0; i < first; ++i) {
    std::string buttons[3];
    for (int turn = 0; turn < 3; ++turn) {
      const int who = (i + turn) % 3;
      times[who]->push_back(players[who]->Press(buttons[who]));
    }
    if (buttons[0] != buttons[1])
      Fail("after press " + std::to_string(age + i + 1) + " the game shows " + buttons[0] + " but the peer " +
           buttons[1]);
    if (buttons[2] != columns[i]) Fail("a fresh game's press " + std::to_string(i + 1) + " shows another column");
  }

  oldGame.Send("story " + work + "/game_story");
  oldPeer.Send("story " + work + "/peer_story");
  oldGame.Expect("done");
  oldPeer.Expect("done");
  const std::string gameStory = Contents(work + "/game_story");
  if (gameStory != Contents(work + "/peer_story")) Fail("the peer's story differs from the game's");
  for (Player* player : players) player->End();

  const std::string firstPart = "press 1-" + std::to_string(first);
  const std::string agedPart = "press " + std::to_string(age + 1) + "-" + std::to_string(age + first);
  Report(firstPart.c_str(), "game", gameFirst, "peer", peerFirst, "of the peer's", 0.8);
  Report(agedPart.c_str(), "game", gameAged, "peer", peerAged, "of the peer's", 0.5);
  const std::string session = "session: presses " + std::to_string(age + 1) + "-" + std::to_string(age + first) +
                              " against a fresh game's 1-" + std::to_string(first);
  Report(session.c_str(), "game", gameAged, "fresh game", fresh, "of the fresh game's", 1.2);
  std::printf("(medians of %d presses each, interleaved; both stories %zu bytes and alike, and every column)\n",
              first, gameStory.size());
  return 0;
}
