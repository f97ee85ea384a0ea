// The one file that knows the FFmpeg libraries. It is a library of its own, which the engine loads when it
// first opens a video (video_file.cpp).

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/video/video_file.h"

namespace starpath {
namespace {

// A decoder of its own for each file; more threads would only compete with the game's. They share the
// picture being decoded (slices) rather than each holding pictures of its own, which a film of 1664x768
// pays for in megabytes.
constexpr int kDecoderThreads = 2;

std::string Describe(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

// FFmpeg reports errors as negative numbers. Zero and positive results, such as a count of
// samples, pass.
void Check(int result, std::string_view what) {
  if (result < 0) throw std::runtime_error(fmt::format("{}: {}", what, Describe(result)));
}

// The libraries would print their complaints; ours go into the log instead.
void QuietLibraries() {
  // The log level belongs to the whole process, so setting it once serves every file opened later.
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

// FFmpeg's closing functions take the address of a pointer and set it to null; here that is the
// deleter's own copy, which the unique_ptr no longer needs.
struct FormatDeleter {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecDeleter {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerDeleter {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerDeleter {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using Format = std::unique_ptr<AVFormatContext, FormatDeleter>;
using Codec = std::unique_ptr<AVCodecContext, CodecDeleter>;
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;

Format OpenFormat(const fs::path& path) {
  AVFormatContext* context = nullptr;
  // When opening fails, FFmpeg frees the context itself, so it gets an owner only after this
  // check. From then on a throw closes the file.
  Check(avformat_open_input(&context, path.c_str(), nullptr, nullptr), "cannot open it");
  Format format(context);
  Check(avformat_find_stream_info(context, nullptr), "cannot read its streams");
  return format;
}

// Makes an opened decoder from the stream's parameters, which are copied into its context. The
// thread settings have to be in place before avcodec_open2, which reads them as it starts the
// decoder.
Codec OpenCodec(const AVStream& stream) {
  const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!decoder)
    throw std::runtime_error(fmt::format("no decoder for {}", avcodec_get_name(stream.codecpar->codec_id)));
  Codec codec(avcodec_alloc_context3(decoder));
  Check(avcodec_parameters_to_context(codec.get(), stream.codecpar), "cannot set up its decoder");
  codec->thread_count = kDecoderThreads;
  codec->thread_type = FF_THREAD_SLICE;
  // Tells the decoder the unit of the packets' time stamps.
  codec->pkt_timebase = stream.time_base;
  Check(avcodec_open2(codec.get(), decoder, nullptr), "cannot open its decoder");
  return codec;
}

// Of the file's start, in seconds. Every stream is counted from it.
double StartOf(const AVFormatContext& format) {
  // The container counts its start in millionths of a second: 1400000 gives 1.4.
  return format.start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(format.start_time) / AV_TIME_BASE;
}

double SecondsOf(const AVFrame& frame, const AVStream& stream) {
  // The decoder's best estimate comes first, since a frame may lack a time stamp of its own.
  // Stamps count in the stream's time base: with 1/90000, a stamp of 180000 gives 2 seconds. A
  // frame with neither stamp gives 0.
  const int64_t stamp =
      frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : frame.pts;
  return stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp) * av_q2d(stream.time_base);
}

// Feeds the decoder the packets of one stream, and hands on what it decodes, through the final flush.
class StreamReader {
 public:
  StreamReader(AVFormatContext& format, int stream, AVCodecContext& codec)
      : format_(format),
        stream_(stream),
        codec_(codec),
        packet_(av_packet_alloc()),
        frame_(av_frame_alloc()) {}

  // Null at the end.
  AVFrame* Next() {
    // Asks for a frame first and feeds a packet only when the decoder wants more, because one
    // packet may yield several frames or none. The frame returned belongs to the reader and is
    // overwritten by the next call, so a caller must use it up before that.
    for (;;) {
      const int received = avcodec_receive_frame(&codec_, frame_.get());
      if (received == 0) return frame_.get();
      if (received == AVERROR_EOF) return nullptr;
      if (received != AVERROR(EAGAIN)) Check(received, "cannot decode it");
      // Nothing is left to feed after the flush, so a decoder that still asks for input counts as
      // finished.
      if (flushed_) return nullptr;
      Feed();
    }
  }

 private:
  // Reads on until the decoder has taken one packet of this stream, or the file ends. Packets of
  // other streams are dropped on the way.
  void Feed() {
    for (;;) {
      const int read = av_read_frame(&format_, packet_.get());
      if (read == AVERROR_EOF) {
        // A null packet starts the flush: the decoder then gives out the frames it was holding
        // back, and after them AVERROR_EOF. It may be sent once, which the flag ensures through
        // Next.
        flushed_ = true;
        Check(avcodec_send_packet(&codec_, nullptr), "cannot finish decoding it");
        return;
      }
      Check(read, "cannot read it");
      const bool ours = packet_->stream_index == stream_;
      const int sent = ours ? avcodec_send_packet(&codec_, packet_.get()) : 0;
      // The decoder keeps its own reference to what it needs. Letting go here, ahead of the check,
      // also covers the path that throws.
      av_packet_unref(packet_.get());
      // A damaged packet costs a picture, not the rest of the video.
      if (ours && sent != AVERROR_INVALIDDATA) {
        Check(sent, "cannot decode it");
        return;
      }
    }
  }

  AVFormatContext& format_;
  int stream_;
  AVCodecContext& codec_;
  Packet packet_;
  Frame frame_;
  bool flushed_ = false;
};

// Holds the file open for its pictures, which NextPicture decodes one by one in file order.
// DecodeAudio opens the path a second time, so it can run between pictures without moving the
// place of the first reader. The facts are settled in the constructor and do not change
// afterwards.
class FfmpegFile : public VideoFile {
 public:
  explicit FfmpegFile(const fs::path& path) : path_(path), format_(OpenFormat(path)) {
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
      // A track number is a place in this list, not a stream index. With pictures in stream 0 and
      // sound in 1 and 2, track 1 is stream 2.
      if (format_->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) audioStreams_.push_back(i);
    }
    const int best = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (best < 0) throw std::runtime_error("it holds no pictures");
    stream_ = best;
    const AVStream& stream = *format_->streams[stream_];
    codec_ = OpenCodec(stream);
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
      // The demuxer then drops the other streams' packets itself, rather than handing them over to
      // be thrown away.
      if (static_cast<int>(i) != stream_) format_->streams[i]->discard = AVDISCARD_ALL;
    }
    reader_.emplace(*format_, stream_, *codec_);

    facts_.width = codec_->width;
    facts_.height = codec_->height;
    if (facts_.width <= 0 || facts_.height <= 0) throw std::runtime_error("its pictures have no size");
    facts_.audioTracks = static_cast<int>(audioStreams_.size());
    // The container's length goes before the stream's, and each has its own unit. With neither
    // known, the length stays 0.
    if (format_->duration != AV_NOPTS_VALUE) {
      facts_.length = static_cast<double>(format_->duration) / AV_TIME_BASE;
    } else if (stream.duration != AV_NOPTS_VALUE) {
      facts_.length = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    }
  }

  const Facts& Describe() const override { return facts_; }

  std::optional<VideoPicture> NextPicture() override {
    AVFrame* frame = reader_->Next();
    if (!frame) return std::nullopt;
    // Times are counted from the file's start: a frame stamped 1.5 in a file that starts at 1.4
    // shows at 0.1.
    VideoPicture picture{.seconds = SecondsOf(*frame, *format_->streams[stream_]) - StartOf(*format_),
                         .texels = Bitmap(facts_.width, facts_.height)};
    Convert(*frame, picture.texels);
    return picture;
  }

  Samples DecodeAudio(int track) override {
    if (track < 0 || track >= facts_.audioTracks) return {};
    // A reader of its own, so that the pictures keep their place.
    const Format format = OpenFormat(path_);
    const int index = audioStreams_[track];
    for (unsigned i = 0; i < format->nb_streams; ++i) {
      if (static_cast<int>(i) != index) format->streams[i]->discard = AVDISCARD_ALL;
    }
    const AVStream& stream = *format->streams[index];
    const Codec codec = OpenCodec(stream);
    StreamReader reader(*format, index, *codec);

    // The resampler turns whatever layout, format and rate the track has into one channel of
    // 16-bit samples at kMixRate.
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* made = nullptr;
    Check(swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_S16, kMixRate, &codec->ch_layout, codec->sample_fmt,
                              codec->sample_rate, 0, nullptr),
          "cannot convert its sound");
    // Owned before it is set up, so that a failure in swr_init frees it.
    const std::unique_ptr<SwrContext, ResamplerDeleter> resampler(made);
    Check(swr_init(resampler.get()), "cannot convert its sound");

    // The whole track, without the spare room that growing by halves would leave: a song is megabytes.
    Samples samples;
    // The extra second leaves room for a track that outlasts the stated length: 180 seconds
    // reserve 181. An unknown length reserves one second, and the samples grow from there.
    samples.reserve(static_cast<size_t>((facts_.length + 1) * kMixRate));
    bool placed = false;
    while (AVFrame* frame = reader.Next()) {
      // True for the first frame alone, while the samples are still empty. A lead of 0.5 puts half
      // a second ahead of the sound.
      if (!std::exchange(placed, true)) {
        // Sound that begins after the pictures waits for them in silence; sound before them is cut.
        const double lead = SecondsOf(*frame, stream) - StartOf(*format);
        if (lead > 0) samples.resize(static_cast<size_t>(lead * kMixRate));
      }
      Resample(*resampler, frame->data, frame->nb_samples, samples);
    }
    // Changing the rate holds some samples back until later ones arrive. Null input brings out
    // that rest, without which the end of the track would be missing.
    Resample(*resampler, nullptr, 0, samples);
    return samples;
  }

 private:
  static void Resample(SwrContext& resampler, uint8_t** in, int count, Samples& out) {
    // An upper bound, not the exact count. The output grows by it and is then cut to what was
    // made: from 1000 samples, with room for 1130 and 1115 made, it goes to 2130 and back to 2115.
    const int room = swr_get_out_samples(&resampler, count);
    if (room <= 0) return;
    const size_t at = out.size();
    out.resize(at + room);
    // Taken after the resize, which may move the samples to other memory.
    auto* into = reinterpret_cast<uint8_t*>(out.data() + at);
    const int made = swr_convert(&resampler, &into, room, const_cast<const uint8_t**>(in), count);
    Check(made, "cannot convert its sound");
    out.resize(at + made);
  }

  void Convert(const AVFrame& frame, Bitmap& into) {
    const auto format = static_cast<AVPixelFormat>(frame.format);
    // The bitmap was made in the size of the facts, so a frame of another size would not fit its
    // rows.
    if (frame.width != facts_.width || frame.height != facts_.height) {
      throw std::runtime_error("its pictures change their size");
    }
    // The call takes over the old scaler: it returns the same one while size and format stay as
    // they were, or frees it and makes another. Hence release rather than get, which would leave
    // two owners. Source and target sizes are equal, so nothing is scaled; the pixel format alone
    // changes.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height, format, frame.width,
                                       frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr));
    if (!scaler_) throw std::runtime_error("cannot convert its pictures");
    const bool full = frame.color_range == AVCOL_RANGE_JPEG;
    const int space = frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    const int* coefficients = sws_getCoefficients(space);
    // Video usually keeps its brightness within a narrower range than 0 to 255, and the source's
    // flag says whether this frame does. The output uses the full range. The last three values
    // leave brightness, contrast and saturation as they are, 1 << 16 being 1.0 in fixed point.
    sws_setColorspaceDetails(scaler_.get(), coefficients, full, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0,
                             1 << 16, 1 << 16);

    const int stride = frame.width * static_cast<int>(sizeof(Texel));
    // RGBA lies in one plane, so the other three pointers and strides stay empty. The rows have no
    // padding: a width of 1664 at four bytes a texel makes 6656 bytes.
    uint8_t* rows[4] = {reinterpret_cast<uint8_t*>(into.texels.data()), nullptr, nullptr, nullptr};
    const int strides[4] = {stride, 0, 0, 0};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, rows, strides);
    // A bitmap's rows go from the bottom up.
    for (int top = 0, bottom = frame.height - 1; top < bottom; ++top, --bottom) {
      // Swaps rows in pairs from the outside in. Of five rows, 0 goes with 4 and 1 with 3, and row
      // 2 stays in place.
      std::swap_ranges(&into.At(0, top), &into.At(0, top) + frame.width, &into.At(0, bottom));
    }
  }

  fs::path path_;
  Format format_;
  int stream_ = -1;
  std::vector<int> audioStreams_;
  Codec codec_;
  // Optional because it needs the codec, which the constructor's body makes. It refers to the
  // format and the codec, so it stands after both and is destroyed before them.
  std::optional<StreamReader> reader_;
  std::unique_ptr<SwsContext, ScalerDeleter> scaler_;
  Facts facts_;
};

}  // namespace

}  // namespace starpath

// What the engine finds by name in this library. Throws as VideoFile::Open does.
extern "C" [[gnu::visibility("default")]] void StarpathOpenVideo(
    const starpath::fs::path* path, std::unique_ptr<starpath::VideoFile>* opened) {
  starpath::QuietLibraries();
  *opened = std::make_unique<starpath::FfmpegFile>(*path);
}
