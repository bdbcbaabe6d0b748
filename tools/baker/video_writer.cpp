/*
 * Feeds pictures and sound through two libav encoders into one MP4 file. The constructor opens
 * both encoders and writes the header; each AddFrame converts and encodes one picture, then adds
 * sound until it has caught up. The pictures thus set the length of the film. Finish must come
 * once, after the last picture: it drains the encoders and writes the trailer, without which the
 * MP4 has no index.
 */
#include "tools/baker/video_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/desktop/video/libav_owned.h"

namespace dwellmix::baker {
namespace {

/// From 2, the best, to 31.
constexpr int kQuantiser = 4;
constexpr int kSoundBitsPerSecond = 96000;

using Frame = LibavOwned<AVFrame, av_frame_free>;

void CloseOutput(AVFormatContext** file) {
    // avio_closep clears the pointer and ignores a null one, so this also works after Finish or
    // when the output was never opened.
    avio_closep(&(*file)->pb);
    avformat_free_context(*file);
}

void FreeScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

struct Track {
    explicit Track(AVCodecID id) : codec(avcodec_alloc_context3(avcodec_find_encoder(id))) {}

    LibavOwned<AVCodecContext, avcodec_free_context> codec;
    // Belongs to the format context, which frees it.
    AVStream* stream = nullptr;
    /// In the codec's unit of time: pictures or samples.
    std::int64_t written = 0;
};

}  // namespace

class VideoWriter::Encoder {
public:
    Encoder(const Path& path, int width, int height, Samples samples)
        : path_(path),
          samples_(std::move(samples)),
          scaler_(sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                 nullptr, nullptr, nullptr)) {
        av_log_set_level(AV_LOG_ERROR);
        AVFormatContext* file = nullptr;
        Check(avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr));
        // Owned at once, so that an exception from a later step still frees it.
        file_.reset(file);

        AVCodecContext& pictures = *pictures_.codec;
        pictures.width = width;
        pictures.height = height;
        pictures.pix_fmt = AV_PIX_FMT_YUV420P;
        pictures.time_base = {1, kFramesPerSecond};
        // At least one key frame a second, which keeps seeking quick.
        pictures.gop_size = kFramesPerSecond;
        // Equal limits pin the quantiser, so quality stays constant and the bit rate varies.
        pictures.qmin = pictures.qmax = kQuantiser;
        Open(pictures_);

        AVCodecContext& sound = *sound_.codec;
        sound.sample_fmt = AV_SAMPLE_FMT_FLTP;
        sound.sample_rate = kSampleRate;
        sound.time_base = {1, kSampleRate};
        sound.bit_rate = kSoundBitsPerSecond;
        av_channel_layout_default(&sound.ch_layout, kChannels);
        Open(sound_);

        Check(avio_open(&file_->pb, path.c_str(), AVIO_FLAG_WRITE));
        // The header describes both streams, so both encoders must be open by now.
        Check(avformat_write_header(file_.get(), nullptr));
    }

    void AddFrame(const std::uint8_t* pixels, int stride) {
        const Frame frame(av_frame_alloc());
        frame->format = pictures_.codec->pix_fmt;
        frame->width = pictures_.codec->width;
        frame->height = pictures_.codec->height;
        frame->pts = pictures_.written++;
        // Allocates by the format and size set above, so those must come first.
        Check(av_frame_get_buffer(frame.get(), 0));
        // Packed RGB has a single plane; the other pointers stay null.
        const std::uint8_t* const planes[4] = {pixels};
        const int strides[4] = {stride};
        sws_scale(scaler_.get(), planes, strides, 0, frame->height, frame->data, frame->linesize);
        // Sound follows in whole encoder frames. One picture lasts 1764 samples, so with AAC's
        // 1024 a frame the first picture draws two frames, 2048 samples. The loop compares
        // products of integers, so no rounding drift builds up.
        Write(pictures_, frame.get());
        while (sound_.written * kFramesPerSecond < pictures_.written * kSampleRate) AddSound();
    }

    void Finish() {
        // The encoders hold packets back, so both are flushed before the trailer closes the index.
        Write(pictures_, nullptr);
        Write(sound_, nullptr);
        Check(av_write_trailer(file_.get()));
        // Closing here lets a failed last write be reported, which the destructor could not do.
        Check(avio_closep(&file_->pb));
    }

private:
    void Check(int status) const {
        if (status >= 0) return;
        char reason[AV_ERROR_MAX_STRING_SIZE];
        throw BakeError(path_, av_make_error_string(reason, sizeof reason, status));
    }

    void Open(Track& track) {
        // MP4 keeps the codec's setup in the file's header and not in the packets. The flag must
        // be set before opening, and the parameters are copied afterwards, when that setup exists.
        track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(track.codec.get(), nullptr, nullptr));
        track.stream = avformat_new_stream(file_.get(), nullptr);
        Check(avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()));
    }

    void AddSound() {
        const Frame frame(av_frame_alloc());
        frame->format = sound_.codec->sample_fmt;
        // The encoder dictates how many samples a frame takes.
        frame->nb_samples = sound_.codec->frame_size;
        frame->pts = sound_.written;
        av_channel_layout_default(&frame->ch_layout, kChannels);
        Check(av_frame_get_buffer(frame.get(), 0));
        for (int i = 0; i < frame->nb_samples; ++i, ++sound_.written) {
            for (int channel = 0; channel < kChannels; ++channel) {
                // Goes from interleaved to one plane per channel: frame 10 of the right channel is
                // sample 21. Past the end of the sound it yields silence.
                const auto at = std::size_t(sound_.written * kChannels + channel);
                reinterpret_cast<float*>(frame->data[channel])[i] = at < samples_.size() ? samples_[at] : 0;
            }
        }
        Write(sound_, frame.get());
    }

    /// Null flushes the track.
    void Write(Track& track, const AVFrame* frame) {
        Check(avcodec_send_frame(track.codec.get(), frame));
        const LibavOwned<AVPacket, av_packet_free> packet(av_packet_alloc());
        // One frame may yield no packet or several. The loop ends when the encoder wants more
        // input or, after a flush, has nothing left.
        while (avcodec_receive_packet(track.codec.get(), packet.get()) >= 0) {
            // Writing the header may have changed the stream's time base, so it is read afresh for
            // each packet.
            av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
            packet->stream_index = track.stream->index;
            // Orders the packets of both tracks by time and takes over the packet's data, leaving
            // it blank for the next round.
            Check(av_interleaved_write_frame(file_.get(), packet.get()));
        }
    }

    Path path_;
    Samples samples_;
    LibavOwned<SwsContext, FreeScaler> scaler_;
    LibavOwned<AVFormatContext, CloseOutput> file_;
    Track pictures_{AV_CODEC_ID_MPEG4};
    Track sound_{AV_CODEC_ID_AAC};
};

VideoWriter::VideoWriter(const Path& file, int width, int height, Samples sound)
    : encoder_(std::make_unique<Encoder>(file, width, height, std::move(sound))) {}

// Defined here because unique_ptr needs the complete Encoder to delete it.
VideoWriter::~VideoWriter() = default;

void VideoWriter::AddFrame(const std::uint8_t* pixels, int stride) {
    encoder_->AddFrame(pixels, stride);
}

void VideoWriter::Finish() {
    encoder_->Finish();
}

}  // namespace dwellmix::baker
