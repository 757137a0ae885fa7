// MixerAudioDevice: clips become raw mixer chunks in the device format; voices map to channels.
#include "engine/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/log/debug.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 32;
}

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::TryOpen(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kDefaultFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
        if (why) *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&device->frequency_, &format, &channels);
    device->bytesPerFrame_ =
        std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels);
    device->EnsureChannels(kInitialChannels);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) Mix_UnregisterAllEffects(ch);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::EnsureChannels(int count) {
    if (count <= static_cast<int>(channels_.size())) return;
    Mix_AllocateChannels(count);
    while (static_cast<int>(channels_.size()) < count)
        channels_.push_back(std::make_unique<Channel>());
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    // A dead clip whose address was reused by a new one must not play the old sound.
    if (it != chunks_.end() && it->second.clip.lock() == clip) return it->second.chunk;
    if (it != chunks_.end()) {
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()),
                          clip->frequency(), format, static_cast<Uint8>(channels), frequency) < 0) {
        Debug::LogError("Audio: cannot convert clip '" + clip->name() + "': " + SDL_GetError());
        return nullptr;
    }
    Chunk c;
    c.clip = clip;
    const auto srcBytes = static_cast<int>(clip->data().size_bytes());
    c.bytes.resize(static_cast<std::size_t>(srcBytes) *
                   static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    if (srcBytes > 0)
        std::memcpy(c.bytes.data(), clip->data().data(), static_cast<std::size_t>(srcBytes));
    cvt.buf = c.bytes.data();
    cvt.len = srcBytes;
    if (cvt.needed && srcBytes > 0 && SDL_ConvertAudio(&cvt) != 0) {
        Debug::LogError("Audio: cannot convert clip '" + clip->name() + "': " + SDL_GetError());
        return nullptr;
    }
    const int outBytes = cvt.needed ? cvt.len_cvt : srcBytes;
    c.bytes.resize(static_cast<std::size_t>(outBytes));
    // An empty chunk still needs a valid buffer.
    if (c.bytes.empty()) c.bytes.resize(static_cast<std::size_t>(bytesPerFrame_), 0);
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    if (!c.chunk) {
        Debug::LogError(std::string("Audio: ") + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = c.chunk;
    chunks_[clip.get()] = std::move(c);
    return chunk;
}

void MixerAudioDevice::CountEffect(int, void*, int len, void* data) {
    static_cast<Channel*>(data)->bytes.fetch_add(static_cast<std::uint64_t>(len),
                                                 std::memory_order_relaxed);
}

bool MixerAudioDevice::OnStart(Voice& voice) {
    Mix_Chunk* chunk = ChunkFor(voice.clip);
    if (!chunk) return false;
    int ch = FreeChannel();
    if (ch < 0) {
        // Every channel busy: grow rather than cut off a sound that is still playing.
        const int first = static_cast<int>(channels_.size());
        EnsureChannels(first * 2);
        ch = first;
    }
    Channel& c = *channels_[static_cast<std::size_t>(ch)];
    // A channel is handed out only once it has gone quiet, so its last voice has ended.
    if (c.voice != 0) Drop(c.voice);
    c.voice = 0;
    if (!StartChannel(ch, chunk, voice.settings.loop)) {
        Debug::LogError(std::string("Audio: cannot play '") + voice.clip->name() +
                        "': " + Mix_GetError());
        return false;
    }
    c.voice = voice.id;
    voice.channel = ch;
    ApplyVolume(voice);
    return true;
}

int MixerAudioDevice::FreeChannel() const {
    for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch)
        if (!Mix_Playing(ch)) return ch;
    return -1;
}

bool MixerAudioDevice::StartChannel(int ch, Mix_Chunk* chunk, bool loop) {
    Channel& c = *channels_[static_cast<std::size_t>(ch)];
    // The counter goes in place while the channel is quiet, so the mixer cannot take frames that
    // it misses; the mixer removes it again when the channel stops.
    Mix_UnregisterEffect(ch, &MixerAudioDevice::CountEffect);
    c.bytes.store(0);
    c.looping = loop;
    Mix_RegisterEffect(ch, &MixerAudioDevice::CountEffect, nullptr, &c);
    return Mix_PlayChannel(ch, chunk, loop ? -1 : 0) >= 0;
}

void MixerAudioDevice::OnStop(Voice& voice) {
    if (voice.channel < 0) return;
    Channel& c = *channels_[static_cast<std::size_t>(voice.channel)];
    if (c.voice != voice.id) return;
    c.voice = 0;
    Mix_HaltChannel(voice.channel);
}

void MixerAudioDevice::OnPause(Voice& voice, bool paused) {
    if (voice.channel < 0) return;
    if (paused)
        Mix_Pause(voice.channel);
    else
        Mix_Resume(voice.channel);
}

void MixerAudioDevice::ApplyVolume(const Voice& voice) {
    const float v = voice.settings.mute ? 0.0f : voice.settings.volume;
    Mix_Volume(voice.channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void MixerAudioDevice::OnSettings(Voice& voice) {
    if (voice.channel < 0) return;
    ApplyVolume(voice);
    Channel& c = *channels_[static_cast<std::size_t>(voice.channel)];
    if (voice.settings.loop == c.looping) return;
    // The mixer cannot change the loop count of a running chunk: turning looping off lets the
    // current round finish; turning it on restarts the clip when the round ends (see Advance).
    if (!voice.settings.loop) {
        const double length = voice.clip->length();
        const double left = length - std::fmod(voice.position, std::max(length, 1e-9));
        Mix_ExpireChannel(voice.channel, std::max(1, static_cast<int>(std::ceil(left * 1000.0))));
        c.looping = false;
    }
}

bool MixerAudioDevice::Advance(Voice& voice, float) {
    Channel& c = *channels_[static_cast<std::size_t>(voice.channel)];
    if (c.voice != voice.id) return false;
    const double length = voice.clip->length();
    const double played = static_cast<double>(c.bytes.load(std::memory_order_relaxed)) /
                          (bytesPerFrame_ * static_cast<double>(frequency_));
    voice.position =
        length > 0.0 ? (c.looping ? std::fmod(played, length) : std::min(played, length)) : 0.0;
    if (voice.paused || Mix_Playing(voice.channel)) return true;
    if (voice.settings.loop && length > 0.0) {
        // Looping was switched on after the clip started: start the next round.
        Mix_Chunk* chunk = ChunkFor(voice.clip);
        voice.position = 0.0;
        if (chunk && StartChannel(voice.channel, chunk, true)) return true;
    }
    c.voice = 0;
    return false;
}

}  // namespace engine
