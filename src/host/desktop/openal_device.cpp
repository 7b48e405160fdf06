/*
 * Keeps one OpenAL connection and the voices that play through it. Play reads a clip's recording
 * and adds a voice, and Update feeds the voices and drops those that have ended. Voices own
 * sources and buffers in the connection's context, so they must go before it does. With no
 * connection there are no voices, and the calls do nothing.
 */
#include "host/desktop/openal_device.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/io/resources.h"
#include "host/desktop/openal_voice.h"
#include "host/desktop/quiet_stderr.h"

namespace {

constexpr int kDefaultBufferSamples = 1024;
// Opening takes a few frames, so an output that keeps failing must not be retried in every one.
constexpr int kUpdatesPerConnectionCheck = 120;

// Pairs of a key and a value, closed by a zero, as alcCreateContext wants them. The refresh rate
// follows from the buffer: 44100 / 1024 gives 43 a second. A size below 1 counts as 1, which
// avoids a division by zero.
std::vector<ALCint> ContextAttributes(OpenAlDevice::Output output, int bufferSamples) {
  std::vector<ALCint> attributes;
  const auto set = [&](ALCint key, ALCint value) {
    attributes.insert(attributes.end(), {key, value});
  };
  set(ALC_FREQUENCY, OpenAlDevice::kSamplesPerSecond);
  set(ALC_REFRESH, OpenAlDevice::kSamplesPerSecond / std::max(bufferSamples, 1));
  // On headphones OpenAL would otherwise colour the sound as if it came from loudspeakers.
  set(ALC_HRTF_SOFT, ALC_FALSE);
  // A loopback device has no hardware to take a format from, so it must be told one. Stereo shorts
  // match the layout of StereoSample.
  if (output == OpenAlDevice::Output::Loopback) {
    set(ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT);
    set(ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT);
    // A mix that is measured must show its peaks as they are, not squeezed under full scale.
    set(ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE);
  }
  attributes.push_back(0);
  return attributes;
}

}  // namespace

// An open device whose context is current.
class OpenAlDevice::Connection {
 public:
  static std::unique_ptr<Connection> Open(Output output, int bufferSamples) {
    // Lives until the return, so it covers the opening of the device and of the context.
    const QuietStderr quiet;
    auto opened = std::make_unique<Connection>();
    opened->device =
        output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!opened->device) return nullptr;

    const std::vector<ALCint> attributes = ContextAttributes(output, bufferSamples);
    opened->m_context = alcCreateContext(opened->device, attributes.data());
    // On this early return the destructor of the half-made connection closes the device.
    if (!opened->m_context || !alcMakeContextCurrent(opened->m_context)) return nullptr;
    return opened;
  }

  ~Connection() {
    // A context must not be current when it is destroyed, and a device can be closed only once its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    if (m_context) alcDestroyContext(m_context);
    if (device) alcCloseDevice(device);
  }

  bool IsLost() const {
    // Starts as connected, so that a query that writes nothing does not count as a loss.
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(device, ALC_CONNECTED, 1, &isConnected);
    return !isConnected;
  }

  ALCdevice* device = nullptr;

 private:
  ALCcontext* m_context = nullptr;
};

OpenAlDevice::OpenAlDevice(Resources& resources, Output output)
    : m_resources(resources),
      m_output(output),
      m_connection(Connection::Open(output, kDefaultBufferSamples)) {}

// Members die in reverse order, so the voices free their sources while the context is still there.
OpenAlDevice::~OpenAlDevice() = default;

Handle<Voice> OpenAlDevice::Play(const Playback& playback) {
  if (!m_connection) return nullptr;
  try {
    const std::string path = playback.clip->Path();
    auto recording = m_resources.Read(path);
    if (!recording) throw DataError(Resources::DescribeMissing("file", path));
    // The voice decodes its first samples here, so a broken recording throws a DataError from this
    // line and no voice is added.
    m_voices.push_back(std::make_unique<OpenAlVoice>(playback, std::move(*recording)));
    return m_voices.back().get();
  } catch (const DataError& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

void OpenAlDevice::Update() {
  // Runs from 0 to 119, so at 60 updates a second the output is checked every two seconds.
  m_updatesSinceCheck = (m_updatesSinceCheck + 1) % kUpdatesPerConnectionCheck;
  if (m_updatesSinceCheck == 0 && m_connection && m_connection->IsLost()) {
    Reset(kDefaultBufferSamples);
    configurationChanged.Emit(true);
  }
  for (const auto& voice : m_voices) voice->Feed();
  // Comes after feeding, which takes back the played buffers that HasEnded looks at.
  std::erase_if(m_voices, [](const auto& voice) { return voice->HasEnded(); });
}

void OpenAlDevice::SetPaused(bool paused) {
  if (m_connection) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_connection->device);
}

void OpenAlDevice::Render(std::span<StereoSample> mix) {
  if (!m_connection) return;
  // The size counts stereo pairs, not single values, which is what OpenAL expects here.
  alcRenderSamplesSOFT(m_connection->device, mix.data(), static_cast<ALCsizei>(mix.size()));
}

// The old connection must be gone before the new one opens: its destructor leaves no context
// current, and would undo the new one's.
void OpenAlDevice::Reopen(int bufferSamples) {
  m_voices.clear();
  m_connection.reset();
  m_connection = Connection::Open(m_output, bufferSamples);
}
