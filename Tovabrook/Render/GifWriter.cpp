/*
 * Encodes images as a looping GIF through giflib, which hands its bytes to a QSaveFile. Each frame
 * is flattened to sRGB, reduced to palette indices and written with its own delay and palette; the
 * screen descriptor and the loop block go out once, ahead of the first frame. An early return
 * closes the encoder and then drops the uncommitted file, so the target path keeps what it had.
 */
#include "Render/GifWriter.h"

#include <array>
#include <cmath>
#include <memory>

#include <gif_lib.h>

#include <QSaveFile>

#include "Render/SrgbImage.h"

namespace {

constexpr int paletteSize = 256;

struct GifFileCloser {
  // Closing also frees the encoder, and it may still write, so the file behind it must outlive it.
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifFileCloser>;

struct ColourMapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, ColourMapFree>;

// giflib's output callback. It returns the number of bytes taken; giflib treats any count other
// than `length` as a failed write.
int writeToSaveFile(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* file = static_cast<QSaveFile*>(gif->UserData);
  return int(file->write(reinterpret_cast<const char*>(bytes), length));
}

// One frame's pixels as palette indices with the palette they index.
struct IndexedFrame {
  int width = 0;
  int height = 0;
  std::vector<GifByteType> indices;
  ColourMap palette;
};

// giflib's quantizer picks its entries from 5-bit colours, so white would come out as 248;
// each entry becomes the mean of the pixels mapped to it instead, which keeps flat colours exact.
void setEntriesToTheirPixelsMean(const std::vector<GifByteType>& red,
                                 const std::vector<GifByteType>& green,
                                 const std::vector<GifByteType>& blue, IndexedFrame& frame) {
  std::array<std::array<unsigned long, 3>, paletteSize> sums{};
  std::array<unsigned long, paletteSize> counts{};
  for (std::size_t i = 0; i < frame.indices.size(); ++i) {
    auto& sum = sums[frame.indices[i]];
    sum[0] += red[i];
    sum[1] += green[i];
    sum[2] += blue[i];
    ++counts[frame.indices[i]];
  }
  for (int entry = 0; entry < paletteSize; ++entry) {
    // An entry that no pixel uses has no mean: dividing by its zero count must be avoided, and its
    // colour never shows.
    if (counts[entry] == 0) continue;
    const auto mean = [&](int channel) {
      // Rounds to the nearest value: pixels of 254, 255 and 255 average 254.67 and give 255.
      return GifByteType(std::lround(double(sums[entry][channel]) / double(counts[entry])));
    };
    frame.palette->Colors[entry] = {mean(0), mean(1), mean(2)};
  }
}

// Splits the image into the three colour planes the quantizer takes, then has it fill the indices
// and the palette. The image must hold 32-bit pixels, since its lines are read as QRgb; alpha is
// ignored. None when quantizing or making the palette fails.
std::optional<IndexedFrame> indexed(const QImage& opaque) {
  IndexedFrame frame;
  frame.width = opaque.width();
  frame.height = opaque.height();
  const std::size_t pixels = std::size_t(frame.width) * frame.height;
  std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
  for (int y = 0; y < frame.height; ++y) {
    // Lines are fetched one by one because a QImage line may be followed by padding, while the
    // planes are packed without gaps.
    const auto* line = reinterpret_cast<const QRgb*>(opaque.constScanLine(y));
    for (int x = 0; x < frame.width; ++x) {
      const std::size_t i = std::size_t(y) * frame.width + x;
      red[i] = GifByteType(qRed(line[x]));
      green[i] = GifByteType(qGreen(line[x]));
      blue[i] = GifByteType(qBlue(line[x]));
    }
  }
  frame.indices.resize(pixels);
  std::array<GifColorType, paletteSize> entries{};
  int size = paletteSize;
  if (GifQuantizeBuffer(unsigned(frame.width), unsigned(frame.height), &size, red.data(),
                        green.data(), blue.data(), frame.indices.data(), entries.data()) != GIF_OK)
    return std::nullopt;
  // The map keeps all 256 entries even if the quantizer lowered `size`, as giflib accepts only
  // powers of two; the spare ones stay black.
  frame.palette.reset(GifMakeMapObject(paletteSize, entries.data()));
  if (!frame.palette) return std::nullopt;
  setEntriesToTheirPixelsMean(red, green, blue, frame);
  return frame;
}

bool putLoopForever(GifFileType* gif) {
  static constexpr char application[] = "NETSCAPE2.0";
  // Sub-block 1 holds the loop count, little-endian; 0 repeats forever.
  static constexpr GifByteType loop[] = {1, 0, 0};
  // An application extension is a leader, the identifier block, the data block and a trailer, in
  // that order. The identifier is 11 bytes, so the string's closing zero is left out.
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof application - 1, application) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

// Writes the graphics control extension first, since it applies to the image that follows it, then
// the image descriptor with the frame's palette, then the pixels line by line.
bool putFrame(GifFileType* gif, IndexedFrame& frame, int delayHundredths) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  control.UserInputFlag = false;
  control.DelayTime = delayHundredths;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const std::size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK) return false;
  if (EGifPutImageDesc(gif, 0, 0, frame.width, frame.height, false, frame.palette.get()) != GIF_OK)
    return false;
  for (int y = 0; y < frame.height; ++y)
    if (EGifPutLine(gif, frame.indices.data() + std::size_t(y) * frame.width, frame.width) !=
        GIF_OK)
      return false;
  return true;
}

}  // namespace

namespace Marketing {

std::optional<WriteError> writeGIF(const std::vector<QImage>& frames, double delay,
                                   const std::filesystem::path& path) {
  const WriteError failed = WriteError::write(path.string());
  if (frames.empty()) return failed;
  // Declared before the encoder so that it is destroyed after it: closing the encoder on an early
  // return still writes here.
  QSaveFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return failed;
  int error = 0;
  GifFile gif(EGifOpen(&file, writeToSaveFile, &error));
  if (!gif) return failed;
  // Asks for GIF89a, the version that has the delay and loop extensions.
  EGifSetGifVersion(gif.get(), true);
  // A delay of 0.04 s becomes 4 hundredths.
  const int delayHundredths = int(std::lround(delay * 100));
  bool screenPut = false;
  for (const QImage& frame : frames) {
    const std::optional<QImage> opaque = srgb(frame, frame.width());
    if (!opaque) return WriteError::render(path.filename().string());
    std::optional<IndexedFrame> pixels = indexed(*opaque);
    if (!pixels) return failed;
    // The screen takes its size from the first converted frame, so this waits until one is ready.
    if (!screenPut) {
      if (EGifPutScreenDesc(gif.get(), pixels->width, pixels->height, 8, 0, nullptr) != GIF_OK ||
          !putLoopForever(gif.get()))
        return failed;
      screenPut = true;
    }
    if (!putFrame(gif.get(), *pixels, delayHundredths)) return failed;
  }
  // Closing writes the GIF's trailer, so it must come before the commit. `release` gives up
  // ownership first, as the call frees the encoder and the deleter would otherwise close it again.
  const int closed = EGifCloseFile(gif.release(), &error);
  if (closed != GIF_OK || !file.commit()) return failed;
  return std::nullopt;
}

}  // namespace Marketing
