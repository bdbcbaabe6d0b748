// The video module: `IVideo` on libav. The files come from a server, so it reads few formats and nothing oversized.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <deque>

#include "platform/audio.h"
#include "platform/desktop/module_video_decoder.h"
#include "platform/desktop/video/libav_owned.h"

namespace dwellmix {
namespace {

/// Containers that hold their own media. A playlist could name any other file or address.
constexpr char kContainers[] = "mov,matroska,ogg,avi";
constexpr int kMaxPixels = 4096 * 2304;
// Each call reads this far past the wanted time, so that sound is handed over before it is due:
// AdvanceTo(2.0) reads on to 2.25 seconds.
constexpr double kSoundLeadSeconds = 0.25;
/// These bound the memory and the time of one call, whatever the file's time stamps say.
constexpr std::size_t kMaxWaitingPictures = 48;
constexpr int kMaxPacketsAtOnce = 128;
/// The scaler writes whole vectors, which may reach past the last pixel.
constexpr std::size_t kScalerSlack = 64;

using Frame = LibavOwned<AVFrame, av_frame_free>;

/// One stream of the file with its decoder; false when the file has none that can be decoded.
class Track {
public:
    Track(AVFormatContext& file, AVMediaType type) {
        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(&file, type, -1, -1, &codec, 0);
        if (index < 0) return;
        decoder_.reset(avcodec_alloc_context3(codec));
        decoder_->max_pixels = kMaxPixels;
        if (avcodec_parameters_to_context(decoder_.get(), file.streams[index]->codecpar) >= 0 &&
            avcodec_open2(decoder_.get(), codec, nullptr) >= 0) {
            // Set only once the decoder has opened, so that a null stream_ stands for every
            // failure on the way.
            stream_ = file.streams[index];
        }
    }

    explicit operator bool() const { return stream_ != nullptr; }

    /// Gives the frames that a packet of any stream completes in this one. Null stands for the end of the file.
    std::vector<Frame> Decode(const AVPacket* packet) {
        std::vector<Frame> frames;
        if (!stream_ || (packet && packet->stream_index != stream_->index)) return frames;
        // A null packet makes the decoder give up the frames that it still held back. One packet
        // may complete several frames or none, hence the loop.
        avcodec_send_packet(decoder_.get(), packet);
        for (Frame frame(av_frame_alloc()); avcodec_receive_frame(decoder_.get(), frame.get()) >= 0;) {
            if (!start_) start_ = double(frame->best_effort_timestamp);
            frames.push_back(std::exchange(frame, Frame(av_frame_alloc())));
        }
        return frames;
    }

    /// From the track's first frame.
    double SecondsOf(const AVFrame& frame) const {
        // Needs a frame from Decode first, as that sets start_. With a time base of 1/1000 and a
        // first stamp of 500, a frame stamped 2500 lies at 2.0 seconds.
        return (double(frame.best_effort_timestamp) - *start_) * av_q2d(stream_->time_base);
    }

private:
    const AVStream* stream_ = nullptr;
    LibavOwned<AVCodecContext, avcodec_free_context> decoder_;
    std::optional<double> start_;
};

// Reads packets only as AdvanceTo needs them. Decoded pictures queue in waiting_ until their time
// comes, while sound gathers in samples_ and is handed over whole with the next slice.
class LibavVideo final : public IVideo {
public:
    explicit LibavVideo(AVFormatContext* file)
        : file_(file), pictures_(*file, AVMEDIA_TYPE_VIDEO), sound_(*file, AVMEDIA_TYPE_AUDIO) {}
    ~LibavVideo() override { sws_freeContext(scaler_); }

    /// Reads up to the first picture, and says whether there is one.
    bool Prime() {
        // The first picture lies at 0 and soundSeconds_ starts there, so reading stops at the
        // first picture, or after kMaxPacketsAtOnce packets without one.
        ReadUntil(0);
        return !waiting_.empty();
    }

    VideoSlice AdvanceTo(double seconds) override {
        ReadUntil(seconds + kSoundLeadSeconds);
        Frame due;
        // Only the latest picture due is converted: with 0.00, 0.04 and 0.08 waiting,
        // AdvanceTo(0.05) skips the first, shows the second and leaves the third.
        for (; !waiting_.empty() && pictures_.SecondsOf(*waiting_.front()) <= seconds; waiting_.pop_front()) {
            due = std::move(waiting_.front());
        }
        return {due ? ToBitmap(*due) : Bitmap{}, std::exchange(samples_, {})};
    }

private:
    void ReadUntil(double seconds) {
        for (int packets = 0; packets < kMaxPacketsAtOnce && !ended_ && waiting_.size() < kMaxWaitingPictures;
             ++packets) {
            // Both tracks must have reached the time, and a file without sound counts as having
            // done so. If a limit ends the loop sooner, a later call reads on.
            const bool soundIsThere = !sound_ || soundSeconds_ >= seconds;
            if (soundIsThere && !waiting_.empty() && pictures_.SecondsOf(*waiting_.back()) >= seconds) return;
            ReadPacket();
        }
    }

    void ReadPacket() {
        LibavOwned<AVPacket, av_packet_free> packet(av_packet_alloc());
        ended_ = av_read_frame(file_.get(), packet.get()) < 0;
        // A read error counts as the end too. The null packet then drains both decoders, just
        // once, since ended_ stops further reading.
        if (ended_) packet.reset();
        for (Frame& picture : pictures_.Decode(packet.get())) waiting_.push_back(std::move(picture));
        for (const Frame& sound : sound_.Decode(packet.get())) AppendSound(*sound);
    }

    void AppendSound(AVFrame& frame) {
        soundSeconds_ = sound_.SecondsOf(frame);
        // Some streams tell only how many channels they have, while the resampler needs a layout,
        // so the usual one for that number is taken.
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
        }
        const Frame converted(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = IAudioStream::kSampleRate;
        av_channel_layout_default(&converted->ch_layout, IAudioStream::kChannels);
        // The first call also sets the resampler up from the two frames. A frame that cannot be
        // converted is left out.
        if (swr_convert_frame(resampler_.get(), converted.get(), &frame) < 0) return;
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        samples_.insert(samples_.end(), first, first + std::ptrdiff_t{converted->nb_samples} * IAudioStream::kChannels);
    }

    Bitmap ToBitmap(const AVFrame& frame) {
        scaler_ = sws_getCachedContext(scaler_, frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                                       frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) return {};
        const int strides[4] = {frame.width * 4};
        const std::size_t size = std::size_t(strides[0]) * frame.height;
        Bitmap bitmap{frame.width, frame.height, PixelBytes(size + kScalerSlack)};
        std::uint8_t* const planes[4] = {bitmap.rgba.data()};
        sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, strides);
        // Cuts off the slack: 640 by 480 pixels keep 1,228,800 bytes.
        bitmap.rgba.resize(size);
        return bitmap;
    }

    // Declared before the tracks so that it closes after them, as their stream_ points into it.
    LibavOwned<AVFormatContext, avformat_close_input> file_;
    Track pictures_, sound_;
    LibavOwned<SwrContext, swr_free> resampler_{swr_alloc()};
    SwsContext* scaler_ = nullptr;
    std::deque<Frame> waiting_;
    std::vector<std::int16_t> samples_;
    double soundSeconds_ = 0;
    bool ended_ = false;
};

class LibavDecoder final : public IVideoDecoder {
public:
    LibavDecoder() { av_log_set_level(AV_LOG_QUIET); }

    Result<std::unique_ptr<IVideo>> Open(const std::string& path) override {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", kContainers, 0);
        AVFormatContext* file = nullptr;
        // The prefix keeps a path with a colon in it from being read as the name of another
        // protocol.
        const int opened = avformat_open_input(&file, ("file:" + path).c_str(), nullptr, &options);
        av_dict_free(&options);
        if (opened < 0) return Failure{"it is no video file of a known kind"};

        avformat_find_stream_info(file, nullptr);
        auto video = std::make_unique<LibavVideo>(file);
        // The video owns the file by now, so leaving here closes it.
        if (!video->Prime()) return Failure{"it has no picture that can be decoded"};
        return std::unique_ptr<IVideo>(std::move(video));
    }
};

}  // namespace

// The decoder is made at the first call and belongs to this module, so the caller must not delete
// it.
IVideoDecoder* DwellmixVideoDecoder() {
    static LibavDecoder decoder;
    return &decoder;
}

}  // namespace dwellmix
