/*
 * Sends one 48-byte request over UDP, waits for one answer, checks that it comes from a
 * synchronised server, and turns its transmit timestamp into a system_clock time. Query runs these
 * steps in order and stops at the first that fails. Its socket lives only as long as the call. The
 * time is the server's as it sent the answer, with nothing added for the way back.
 */
#include "host/desktop/sntp.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/fields.h"

void TimeServer::Describe(Fields& field) {
  field("host", host);
  field("port", port);
  field.Require(port >= 1 && port <= UINT16_MAX, "port must be from 1 to 65535");
}

namespace Sntp {
namespace {

using namespace std::chrono;
using Packet = std::array<uint8_t, 48>;

constexpr Packet kRequest = {0x1B};  // No leap second, version 3, a client.
constexpr uint8_t kModeMask = 0x07;
constexpr uint8_t kServerMode = 4;
// Stratum 0 marks an answer without a time, and 16 a server that is not synchronised.
constexpr int kMaxStratum = 15;
constexpr size_t kStratumAt = 1;
constexpr size_t kTransmitSecondsAt = 40;
constexpr size_t kTransmitFractionAt = 44;

class UdpSocket {
 public:
  UdpSocket() = default;
  ~UdpSocket() {
    if (m_descriptor >= 0) close(m_descriptor);
  }
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  // From then on the socket hears only this server, and learns at once of a closed port.
  bool Connect(const TimeServer& server) {
    addrinfo wanted{};
    // IPv4 only, to suit the socket.
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* first = nullptr;
    const std::string port = std::to_string(server.port);
    if (getaddrinfo(server.host.c_str(), port.c_str(), &wanted, &first) != 0) return false;

    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(first, freeaddrinfo);
    // If the socket could not be made, its descriptor is -1 and this fails too, so that needs no
    // check of its own.
    return connect(m_descriptor, first->ai_addr, first->ai_addrlen) == 0;
  }

  bool Send(const Packet& packet) {
    return send(m_descriptor, packet.data(), packet.size(), 0) == std::ssize(packet);
  }

  // A longer packet is cut; a shorter one is a failure.
  bool Receive(Packet& packet, milliseconds timeout) {
    pollfd waiting{m_descriptor, POLLIN, 0};
    // Poll can report a packet that is then dropped for a bad checksum. Without MSG_DONTWAIT the
    // read would block past the timeout.
    return poll(&waiting, 1, static_cast<int>(timeout.count())) > 0 &&
           recv(m_descriptor, packet.data(), packet.size(), MSG_DONTWAIT) == std::ssize(packet);
  }

 private:
  int m_descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

uint32_t SwapEndianness(uint32_t x) {
  return __builtin_bswap32(x);
}

uint32_t BigEndianWord(const Packet& packet, size_t at) {
  uint32_t word;
  // Copied, since the bytes need not be aligned for a 32-bit read.
  std::memcpy(&word, &packet[at], sizeof word);
  return std::endian::native == std::endian::big ? word : SwapEndianness(word);
}

bool IsFromSynchronisedServer(const Packet& answer) {
  const int stratum = answer[kStratumAt];
  return (answer[0] & kModeMask) == kServerMode && stratum >= 1 && stratum <= kMaxStratum;
}

// The timestamp counts seconds from 1900 in one 32-bit word, and 2^32nds of a second in the next.
// A fraction of 2^31 gives 2^31 * 1000 / 2^32 = 500 ms, and 64 bits hold the product with ease.
std::optional<system_clock::time_point> TransmitTime(const Packet& answer) {
  constexpr sys_days kEpoch = 1900y / January / 1;
  constexpr int64_t kWordRange = int64_t{1} << 32;

  int64_t whole = BigEndianWord(answer, kTransmitSecondsAt);
  const int64_t fraction = BigEndianWord(answer, kTransmitFractionAt);
  // All zeros mean that no time was given, and would otherwise pass for a moment in 2036.
  if (whole == 0 && fraction == 0) return std::nullopt;

  // The seconds wrap round in 2036. What would be before 1968 is taken to be after that.
  if (whole < kWordRange / 2) whole += kWordRange;
  return kEpoch + seconds(whole) + fraction * 1000ms / kWordRange;
}

}  // namespace

std::optional<system_clock::time_point> Query(const TimeServer& server, milliseconds timeout) {
  UdpSocket socket;
  Packet answer;
  // The answer is left unset until Receive succeeds, so nothing may look at it before.
  const bool isAnswered =
      socket.Connect(server) && socket.Send(kRequest) && socket.Receive(answer, timeout);
  return isAnswered && IsFromSynchronisedServer(answer) ? TransmitTime(answer) : std::nullopt;
}

}  // namespace Sntp
