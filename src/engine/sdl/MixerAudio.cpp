/*
 * Plays effects and one looping tune through SDL_mixer, from files whose checksums a background
 * task compares first. names() waits for that task and passes on its error. Sound needs a device,
 * which resume() opens and suspend() drops with all that was loaded in it. The tune's name and
 * position outlive the device, so a tune chosen while suspended starts at the next resume().
 */
#include "engine/sdl/MixerAudio.h"

#include "engine/sdl/Sdl.h"
#include "engine/services/Files.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <zlib.h>

namespace lk::sdl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kForever = -1;
constexpr int kAnyVoice = -1;

/// The CRC-32 of each sound's file, by name.
std::map<std::string, std::uint32_t> readIndex(const std::string& path) {
    try {
        return nlohmann::json::parse(readFile(path));
    } catch (const nlohmann::json::exception&) {
        throw FatalError(path + " is damaged.");
    }
}

/// The sound libraries fill standard error when they find no device, so it is shut while they look.
bool openMixerQuietly() {
    // This copy is what puts standard error back. The descriptor belongs to the whole process, so
    // what other threads write there meanwhile is lost too.
    const int standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    const bool isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return isOpen;
}

} // namespace

/// The open mixer, with what has been loaded in its format.
struct MixerAudio::Device {
    ~Device() {
        // Both must go before the mixer closes; left to the members' own destruction, they would
        // be freed after it.
        effects.clear();
        tune.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    Owned<Mix_Music, Mix_FreeMusic> tune;
};

// Reading every file takes milliseconds that the window and its renderer need not wait for.
MixerAudio::MixerAudio(std::string folder) : _folder(std::move(folder)) {
    _checking = std::async(std::launch::async, [this] {
        Names names;
        for (const auto& [name, checksum] : readIndex(_folder + "/index.json")) {
            const std::string bytes = readFile(pathOf(name));
            if (crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != checksum)
                throw FatalError(pathOf(name) + " is damaged: its checksum is wrong");
            names.insert(name);
        }
        return names;
    });
}

const MixerAudio::Names& MixerAudio::names() {
    // get() empties the future, so the task is waited for once and later calls return the stored
    // names.
    if (_checking.valid())
        _names = _checking.get();
    return _names;
}

MixerAudio::~MixerAudio() = default;

void MixerAudio::playSound(std::string_view name) {
    if (!names().contains(name) || !_device)
        return;
    const std::string path = pathOf(name);
    auto& effect = _device->effects[path];
    if (!effect)
        effect.reset(required(Mix_LoadWAV(path.c_str()), "Cannot play " + path));
    // With all 32 voices busy, the sound is dropped.
    Mix_PlayChannel(kAnyVoice, effect.get(), 0);
}

void MixerAudio::startPlaylist(std::string_view, std::string_view playlist) {
    _tune = playlist;
    _tuneSeconds = 0;
    playTune();
}

void MixerAudio::stopPlaylist(std::string_view controller) {
    startPlaylist(controller, "");
}

void MixerAudio::suspend() {
    // Read before the device takes the tune with it. SDL_mixer answers -1 where it cannot tell the
    // position, which becomes 0, the beginning.
    if (_device && _device->tune)
        _tuneSeconds = std::max(0.0, Mix_GetMusicPosition(_device->tune.get()));
    _device.reset();
}

void MixerAudio::resume() {
    // Called for its error alone, so that a damaged file is reported even where no device opens.
    names();
    if (_device || !openMixerQuietly())
        return;
    _device = std::make_unique<Device>();
    Mix_AllocateChannels(kVoices);
    playTune();
}

std::string MixerAudio::pathOf(std::string_view name) const {
    return _folder + "/" + std::string(name) + ".ogg";
}

void MixerAudio::playTune() {
    if (!_device)
        return;
    _device->tune.reset();
    if (!names().contains(_tune))
        return;
    const std::string path = pathOf(_tune);
    _device->tune.reset(required(Mix_LoadMUS(path.c_str()), "Cannot play " + path));
    // The fade lasts 0 ms; this call serves because it takes a position to start from.
    Mix_FadeInMusicPos(_device->tune.get(), kForever, 0, _tuneSeconds);
}

} // namespace lk::sdl
