/*
 * Checks the time query against UDP sockets on the loopback address, with no outside server. Ask
 * runs a responder on a thread of its own, which waits for the request, checks its bytes and sends
 * back a packet made by Answer. Query gets an hour's limit nearly everywhere, so a test only
 * finishes if Query decides by itself, without waiting for its time to run out.
 */
#include "host/desktop/sntp.h"

#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace std::chrono;
using Bytes = std::vector<uint8_t>;
using Time = std::optional<system_clock::time_point>;

// NTP counts seconds from 1900: 2,208,988,800 up to 1970 and 1,704,067,200 more up to 2024.
constexpr uint32_t kNewYear2024 = 3'913'056'000;
// Longer than a test may run: a query that waits this out fails its test.
constexpr hours kForEver{1};

class LoopbackSocket {
 public:
  LoopbackSocket() {
    // Port 0 lets the system pick a free port, which getsockname then reads back for the query to
    // use.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    server = {"127.0.0.1", ntohs(address.sin_port)};
  }
  ~LoopbackSocket() { close(descriptor); }

  const int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
  TimeServer server;
};

Bytes Answer(uint32_t whole, uint32_t fraction, int mode = 4, int stratum = 2, size_t size = 48) {
  Bytes answer(48);
  // 0x18 is version 3 in the middle bits, and the mode fills the lowest three: mode 4, a server,
  // gives 0x1C.
  answer[0] = static_cast<uint8_t>(0x18 | mode);
  answer[1] = static_cast<uint8_t>(stratum);
  const uint64_t stamp = uint64_t{whole} << 32 | fraction;
  // Writes the transmit time into bytes 40 to 47, highest byte first: i = 0 puts the lowest byte
  // at 47. Resizing comes afterwards, so 47 bytes cut into the time and 68 only add zeros.
  for (int i = 0; i < 8; ++i) answer[47 - i] = static_cast<uint8_t>(stamp >> 8 * i);
  answer.resize(size);
  return answer;
}

// Asks a responder that sends `answer`, after a stranger has sent `forgery`.
Time Ask(const Bytes& answer, const Bytes& forgery = {}) {
  // Declared before the thread, so the thread is joined before they close. They are bound already,
  // so a request that comes before recvfrom waits in the socket.
  const LoopbackSocket responder, stranger;
  const std::jthread responding([&] {
    Bytes request(100), expected(48);
    // Version 3 with mode 3, a client. The buffer holds more than 48 bytes so that a longer
    // request would show.
    expected[0] = 0x1B;
    sockaddr client;
    socklen_t size = sizeof client;
    request.resize(recvfrom(responder.descriptor, request.data(), 100, 0, &client, &size));
    EXPECT_EQ(request, expected);

    if (!forgery.empty()) {
      sendto(stranger.descriptor, forgery.data(), forgery.size(), 0, &client, size);
    }
    sendto(responder.descriptor, answer.data(), answer.size(), 0, &client, size);
  });
  return Sntp::Query(responder.server, kForEver);
}

TEST(SntpTest, TakesTheTimeOnlyFromASoundAnswer) {
  const sys_days newYear = 2024y / 1 / 1;
  // A fraction of 1u << 31 is half of 2^32, thus 500 ms. The 32-bit seconds run out on 7 February
  // 2036 at 06:28:16, so a count of 1 means one second later. An empty time stands for a refused
  // answer.
  const std::tuple<const char*, Bytes, Time> cases[] = {
      {"half a second", Answer(kNewYear2024, 1u << 31), newYear + 500ms},
      {"after the wrap", Answer(1, 0), sys_days(2036y / 2 / 7) + 6h + 28min + 17s},
      {"long, stratum 15", Answer(kNewYear2024, 0, 4, 15, 68), newYear},
      {"short", Answer(kNewYear2024, 0, 4, 2, 47), {}},
      {"our own request's mode", Answer(kNewYear2024, 0, 3), {}},
      {"stratum 0", Answer(kNewYear2024, 0, 4, 0), {}},
      {"stratum 16", Answer(kNewYear2024, 0, 4, 16), {}},
      {"no time", Answer(0, 0), {}},
  };
  for (const auto& [name, answer, time] : cases) EXPECT_EQ(Ask(answer), time) << name;
}

TEST(SntpTest, DoesNotHearAStranger) {
  EXPECT_EQ(Ask(Answer(kNewYear2024, 0), Answer(kNewYear2024 + 999, 0)), sys_days(2024y / 1 / 1));
}

TEST(SntpTest, GivesUpOnASilentServerAndDoesNotWaitForAClosedPort) {
  const LoopbackSocket silent;
  EXPECT_FALSE(Sntp::Query(silent.server, 10ms));

  // The temporary socket closes at the end of this statement, which leaves a port where nobody
  // listens. Query must notice the refusal, or it would wait the full hour.
  const TimeServer closed = LoopbackSocket().server;
  EXPECT_FALSE(Sntp::Query(closed, kForEver));
}

}  // namespace
